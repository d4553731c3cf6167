// The gallery, every page shown, when the application font changes under
// it: every control and text follows the new font, and every painted face is
// sized in the font it paints with, so that no text on it is cut. A page
// made after the change does the same.
#include "gallerymodels.h"
#include "styleitem.h"

#include <QtCore/qregularexpression.h>
#include <QtCore/qscopeguard.h>
#include <QtQml/qqmlapplicationengine.h>
#include <QtQml/qqmlcomponent.h>
#include <QtQuick/qquickitem.h>
#include <QtQuick/qquickwindow.h>
#include <QtQuickControls2/qquickstyle.h>
#include <QtTest/qtest.h>
#include <QtWidgets/qapplication.h>

#include <cmath>
#include <functional>
#include <memory>

namespace {

// The box of the pixels in which two pictures of one size differ.
QRect differing(const QImage &a, const QImage &b)
{
    QRect box;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                box |= QRect(x, y, 1, 1);
    return box;
}

// What a face shows of its text at the given size: the face painted with
// its inputs, less the same face painted without the text.
QRect textInk(const StyleItem *face, const QSize &size)
{
    StyleItem copy;
    const QMetaObject &mo = StyleItem::staticMetaObject;
    for (int i = mo.propertyOffset(); i < mo.propertyCount(); ++i) {
        const QMetaProperty p = mo.property(i);
        if (p.isWritable())
            p.write(&copy, p.read(face));
    }
    const QImage withText = copy.renderToImage(size);
    copy.setText(QString());
    return differing(withText, copy.renderToImage(size));
}

QString describe(const QQuickItem *item)
{
    QString name = QString::fromLatin1(item->metaObject()->className());
    if (const auto *face = qobject_cast<const StyleItem *>(item))
        name += QStringLiteral(" \"%1\" \"%2\"").arg(face->elementType(), face->text());
    else if (item->property("text").isValid())
        name += QStringLiteral(" \"%1\"").arg(item->property("text").toString());
    return name;
}

// What is wrong on the visible items under root in a font of the given
// point size, and the faces whose text is cut.
struct Survey
{
    QStringList faults;
    QStringList fonts;
    QHash<const QQuickItem *, QString> cut;
};

Survey survey(QQuickItem *root, qreal pointSize)
{
    Survey out;
    QList<QQuickItem *> items{root};
    for (qsizetype n = 0; n < items.size(); ++n) {
        QQuickItem *item = items.at(n);
        if (!item->isVisible())
            continue;
        items.append(item->childItems());
        const QVariant font = item->property("font");
        if (font.metaType() == QMetaType::fromType<QFont>() && font.value<QFont>().pointSizeF() != pointSize)
            out.fonts << QStringLiteral("%1: font of %2 pt").arg(describe(item)).arg(font.value<QFont>().pointSizeF());
        const auto *face = qobject_cast<StyleItem *>(item);
        if (!face)
            continue;
        if (QQuickItem *control = face->control()) {
            const QVariant own = control->property("font");
            if (own.isValid() && own.value<QFont>() != face->font())
                out.faults << describe(face) + QStringLiteral(": not in its control's font");
        }
        const QSize size(int(std::ceil(face->width())), int(std::ceil(face->height())));
        if (size.isEmpty())
            continue;
        if (face->height() < face->implicitHeight())
            out.faults << QStringLiteral("%1: %2 high, sized for %3").arg(describe(face)).arg(face->height()).arg(face->implicitHeight());
        if (face->text().isEmpty())
            continue;
        // With room to spare the whole text shows; the face shows as much.
        const QRect shown = textInk(face, size);
        const QRect whole = textInk(face, size + QSize(400, 200));
        if (std::abs(shown.width() - whole.width()) > 1 || std::abs(shown.height() - whole.height()) > 1)
            out.cut.insert(face, QStringLiteral("%1: shows %2x%3 of its %4x%5 text").arg(describe(face))
                                         .arg(shown.width()).arg(shown.height()).arg(whole.width()).arg(whole.height()));
    }
    return out;
}

// What is wrong after the change: a face whose text was cut already before
// it (an icon-only button whose icon this system lacks shows its text cut
// whatever the font) is no fault of the change.
QString faultsAfter(QQuickItem *root, qreal pointSize, const QSet<const QQuickItem *> &cutBefore)
{
    const Survey s = survey(root, pointSize);
    QStringList out;
    for (auto it = s.cut.cbegin(); it != s.cut.cend(); ++it) {
        if (!cutBefore.contains(it.key()))
            out << it.value();
    }
    out << s.faults << s.fonts;
    if (out.size() > 12)
        out = out.mid(0, 12) << QStringLiteral("... %1 in all").arg(out.size());
    return out.join(QStringLiteral("\n  "));
}

void settle(QQuickWindow *window)
{
    QTest::qWait(50);
    // Polishes, lays out and paints.
    window->grabWindow();
    QTest::qWait(50);
}

} // namespace

class tst_FontChange : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
        // The widget style the environment names would also pick the
        // controls' style.
        QQuickStyle::setStyle(QStringLiteral("org.zorvan.desktop"));
        qmlRegisterType<GalleryTreeModel>("Gallery", 1, 0, "GalleryTreeModel");
        qmlRegisterType<GalleryTableModel>("Gallery", 1, 0, "GalleryTableModel");
    }

    void galleryFollowsWhole()
    {
        QQmlApplicationEngine engine;
        engine.addImportPath(QStringLiteral(ZORVAN_QML_IMPORT_PATH));
        engine.setInitialProperties({{QStringLiteral("offscreen"), true}});
        engine.load(QUrl::fromLocalFile(QStringLiteral(GALLERY_SOURCE_DIR "/Main.qml")));
        QCOMPARE(engine.rootObjects().size(), 1);
        auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst());
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        const QStringList pages = window->property("pageNames").toStringList();
        QVERIFY(pages.size() >= 8);
        // The gallery's window and the other windows its pages keep open.
        QList<QQuickWindow *> windows{window};
        for (QWindow *shown : QGuiApplication::allWindows()) {
            auto *other = qobject_cast<QQuickWindow *>(shown);
            if (other && other != window && other->isVisible())
                windows << other;
        }
        QVERIFY(windows.size() > 1);
        // Each page in turn, then the other windows.
        const auto eachView = [&](const std::function<void(QQuickItem *, const QString &)> &check) {
            for (int i = 0; i < pages.size(); ++i) {
                window->setProperty("currentPage", i);
                settle(window);
                check(window->contentItem(), pages.at(i));
            }
            for (QQuickWindow *other : std::as_const(windows).mid(1)) {
                settle(other);
                check(other->contentItem(), other->title());
            }
        };

        QSet<const QQuickItem *> cutBefore;
        const qreal oldSize = QApplication::font().pointSizeF();
        eachView([&](QQuickItem *root, const QString &name) {
            const Survey before = survey(root, oldSize);
            QVERIFY2(before.faults.isEmpty() && before.fonts.isEmpty(),
                     qPrintable(name + QStringLiteral(":\n  ") + (before.faults + before.fonts).join(QStringLiteral("\n  "))));
            for (auto it = before.cut.cbegin(); it != before.cut.cend(); ++it)
                cutBefore.insert(it.key());
        });
        if (QTest::currentTestFailed())
            return;

        const QFont old = QApplication::font();
        const auto restore = qScopeGuard([old] { QApplication::setFont(old); });
        QFont larger = old;
        larger.setPointSizeF(old.pointSizeF() * 1.6);
        QApplication::setFont(larger);
        eachView([&](QQuickItem *root, const QString &name) {
            const QString found = faultsAfter(root, larger.pointSizeF(), cutBefore);
            QVERIFY2(found.isEmpty(), qPrintable(name + QStringLiteral(":\n  ") + found));
        });
        if (QTest::currentTestFailed())
            return;

        // A page made after the change, over the current one.
        QQmlComponent component(&engine, QUrl::fromLocalFile(QStringLiteral(GALLERY_SOURCE_DIR "/pages/ButtonsPage.qml")));
        std::unique_ptr<QObject> made(component.create());
        auto *page = qobject_cast<QQuickItem *>(made.get());
        QVERIFY2(page, qPrintable(component.errorString()));
        page->setParentItem(window->contentItem());
        page->setSize(window->contentItem()->size());
        page->setZ(1);
        settle(window);
        const QString found = faultsAfter(page, larger.pointSizeF(), {});
        QVERIFY2(found.isEmpty(), qPrintable(QStringLiteral("made later:\n  ") + found));
    }
};

QTEST_MAIN(tst_FontChange)
#include "tst_fontchange.moc"
