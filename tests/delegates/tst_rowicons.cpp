// The icons of the six list rows under a dark palette switched while they are
// shown: a monochrome theme icon takes the colour of the row's text, an
// icon.color of the application's own is passed on, and a picture of its own
// keeps its colours.
#include <QtCore/qregularexpression.h>
#include <QtGui/qpalette.h>
#include <QtQml/qqmlcomponent.h>
#include <QtQml/qqmlengine.h>
#include <QtQuick/qquickitem.h>
#include <QtQuick/qquickwindow.h>
#include <QtTest/qtest.h>
#include <QtWidgets/qapplication.h>

#include <memory>

namespace {

QPalette darkPalette()
{
    QPalette pal;
    const std::pair<QPalette::ColorRole, QColor> roles[] = {
        {QPalette::Window, QColor(0x20, 0x23, 0x26)},      {QPalette::WindowText, QColor(0xee, 0xf0, 0xf1)},
        {QPalette::Base, QColor(0x14, 0x16, 0x18)},        {QPalette::AlternateBase, QColor(0x1d, 0x1f, 0x22)},
        {QPalette::Text, QColor(0xfc, 0xfc, 0xfc)},        {QPalette::Button, QColor(0x29, 0x2c, 0x30)},
        {QPalette::ButtonText, QColor(0xfc, 0xfc, 0xfc)},  {QPalette::Highlight, QColor(0x3d, 0xae, 0xe9)},
        {QPalette::HighlightedText, QColor(0x10, 0x10, 0x10)}, {QPalette::ToolTipBase, QColor(0x29, 0x2c, 0x30)},
        {QPalette::ToolTipText, QColor(0xfc, 0xfc, 0xfc)}, {QPalette::Link, QColor(0x1d, 0x99, 0xf3)},
    };
    for (const auto &[role, colour] : roles) {
        pal.setColor(QPalette::All, role, colour);
        // QPalette::All writes every colour group, Disabled among them, so the dimmed shade has to
        // come second; in the other order the full colour would overwrite it. darker(150) divides
        // the brightness by 1.5: the 0x26 (38) of Window becomes about 25.
        pal.setColor(QPalette::Disabled, role, colour.darker(150));
    }
    return pal;
}

// The largest difference of the three channels, not their sum; alpha plays no part. (0xff, 0x80,
// 0x00) against (0xf5, 0x84, 0x00) gives max(10, 4, 0) = 10, which the limit of 12 used below
// still accepts.
int distance(const QColor &a, const QColor &b)
{
    return qMax(qAbs(a.red() - b.red()), qMax(qAbs(a.green() - b.green()), qAbs(a.blue() - b.blue())));
}

// The icon's pixels within a few steps of the colour, and the colour most of
// its pixels that are not the background have.
struct Count
{
    int matching = 0;
    QColor commonest;
};

// Keeps two separate tallies: pixels near the wanted colour, and a histogram of exact colours
// without transparent pixels and those near the background. The flat inside of an icon gathers on
// one key while blended edge pixels scatter over many. If nothing but background is found,
// commonest stays the invalid default QColor.
Count countPixels(const QImage &image, const QRect &area, const QColor &colour, const QColor &background)
{
    Count out;
    QHash<QRgb, int> seen;
    const QRect r = area.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (distance(c, colour) <= 12)
                ++out.matching;
            if (c.alpha() > 0 && distance(c, background) > 8)
                ++seen[c.rgb()];
        }
    }
    int most = 0;
    for (auto it = seen.cbegin(); it != seen.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            out.commonest = QColor(it.key());
        }
    }
    return out;
}

} // namespace

class tst_RowIcons : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void iconColour_data();
    void iconColour();

private:
    QQmlEngine m_engine;
    QPalette m_palette;
};

void tst_RowIcons::initTestCase()
{
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
    m_engine.addImportPath(QStringLiteral(ZORVAN_QML_IMPORT_PATH));
    // Taken before a test row switches the palette. cleanup() puts it back after each row, a
    // failed one too, so the next row starts light again and sees a real change.
    m_palette = QApplication::palette();
}

void tst_RowIcons::cleanup()
{
    QApplication::setPalette(m_palette);
}

enum class Expect { TextColour, Orange, Picture };

void tst_RowIcons::iconColour_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("props");
    QTest::addColumn<Expect>("expect");

    // The props strings are pasted into a QML document as source text, so they carry their own
    // quotes and the picture goes in as a URL string. Six kinds with four rows each make 24 tests.
    const QString picture = QUrl::fromLocalFile(QFINDTESTDATA("square.png")).toString();
    for (const char *kind : {"ItemDelegate", "SwipeDelegate", "CheckDelegate", "RadioDelegate", "SwitchDelegate",
                             "TreeViewDelegate"}) {
        const QString k = QString::fromLatin1(kind);
        QTest::addRow("%s, theme symbol", kind) << k << QStringLiteral("icon.name: \"network-wireless\"") << Expect::TextColour;
        QTest::addRow("%s, theme symbol, highlighted", kind)
            << k << QStringLiteral("icon.name: \"network-wireless\"; highlighted: true") << Expect::TextColour;
        QTest::addRow("%s, own colour", kind)
            << k << QStringLiteral("icon.name: \"network-wireless\"; icon.color: \"#ff8000\"") << Expect::Orange;
        QTest::addRow("%s, picture", kind) << k << QStringLiteral("icon.source: \"%1\"").arg(picture) << Expect::Picture;
    }
}

void tst_RowIcons::iconColour()
{
    QFETCH(QString, kind);
    QFETCH(QString, props);
    QFETCH(Expect, expect);
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));

    // A tree view fills these required properties for its delegates. Here the delegate stands
    // alone, and create() would fail if they were not given in the document.
    const QString tree = kind == QLatin1String("TreeViewDelegate")
        ? QStringLiteral("row: 0; column: 0; model: ({ display: \"Row\" }); treeView: null; isTreeNode: false; "
                         "expanded: false; hasChildren: false; depth: 0; selected: false; current: false; editing: false; ")
        : QString();
    QQmlComponent component(&m_engine);
    component.setData(QStringLiteral("import QtQuick\nimport org.zorvan.desktop\n%1 { width: 300; text: \"Row\"; %2%3 }")
                          .arg(kind, tree, props).toUtf8(),
                      QUrl());
    std::unique_ptr<QQuickItem> row(qobject_cast<QQuickItem *>(component.create()));
    QVERIFY2(row, qPrintable(component.errorString()));
    QQuickWindow window;
    window.resize(320, 80);
    // A visual parent only, no ownership: the window is declared later and so destroyed first, and
    // the unique_ptr deletes the row afterwards.
    row->setParentItem(window.contentItem());
    row->setY(10);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // Switched while shown, as a desktop's colour scheme is.
    QApplication::setPalette(darkPalette());
    window.setColor(darkPalette().color(QPalette::Window));
    QQuickItem *content = row->property("contentItem").value<QQuickItem *>();
    QVERIFY(content);
    QQuickItem *icon = content->childItems().value(0);
    QQuickItem *label = content->childItems().value(1);
    QVERIFY(icon && label);
    QVERIFY(icon->isVisible());
    // A light label shows that the new palette has reached the row. A highlighted row takes the
    // dark HighlightedText, whose lightness of 16 cannot tell that, so it passes by its property.
    QTRY_VERIFY(label->property("color").value<QColor>().lightness() > 128 || row->property("highlighted").toBool());

    const QColor text = label->property("color").value<QColor>();
    QColor expected = text;
    if (expect == Expect::Orange)
        expected = QColor(0xff, 0x80, 0x00);
    else if (expect == Expect::Picture)
        expected = QImage(QFINDTESTDATA("square.png")).pixelColor(8, 8);
    // The area is in scene units and serves as image pixels unchanged, which fits a device pixel
    // ratio of 1.
    const QRect area = icon->mapRectToScene(QRectF(0, 0, icon->width(), icon->height())).toAlignedRect();
    QVERIFY(area.width() >= 16);
    // What lies under the icon: the row's background, read beside the icon.
    Count count;
    // Grabs again until the colours fit, since the repaint comes with a later frame. count is
    // written through the reference, so the failure message tells of the last grab. Both
    // conditions are needed: 20 matching pixels could be a mere part of a wrongly coloured icon,
    // and the commonest colour alone could rest on very few pixels.
    QTRY_VERIFY2([&] {
        const QImage image = window.grabWindow();
        const QColor background = image.pixelColor(area.right() + 2, area.center().y());
        count = countPixels(image, area, expected, background);
        return count.matching >= 20 && distance(count.commonest, expected) <= 12;
    }(),
                 qPrintable(QStringLiteral("%1 pixels of %2 (the label is %3), most are %4")
                                .arg(count.matching)
                                .arg(expected.name(), text.name(), count.commonest.name())));
}

QTEST_MAIN(tst_RowIcons)
#include "tst_rowicons.moc"
