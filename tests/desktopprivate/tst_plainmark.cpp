// The plain check mark of menu rows is made once its row can be seen: a
// window whose closed menus hold checked rows loads no shapes module and
// makes no mark until a menu opens.  A process of its own, since a module
// once loaded stays.
#include <QtCore/qfile.h>
#include <QtQml/qqmlapplicationengine.h>
#include <QtQuick/qquickitem.h>
#include <QtQuick/qquickwindow.h>
#include <QtQuickControls2/qquickstyle.h>
#include <QtTest/qtest.h>
#include <QtWidgets/qapplication.h>

namespace {

const char *const fixture = R"(
import QtQuick
import QtQuick.Controls
ApplicationWindow {
    width: 300; height: 240
    visible: true
    property alias menu: menu
    menuBar: MenuBar {
        Menu {
            id: menu
            title: "View"
            Action { text: "Tool bar"; checkable: true; checked: true }
            Action { text: "Status bar"; checkable: true }
        }
    }
}
)";

bool shapesLoaded()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("QuickShapes");
}

// The drawn mark under a row's indicator, if one was made.
QQuickItem *plainMark(QObject *menu, int row)
{
    QQuickItem *item = nullptr;
    QMetaObject::invokeMethod(menu, "itemAt", qReturnArg(item), row);
    auto *indicator = item ? item->property("indicator").value<QQuickItem *>() : nullptr;
    const QList<QQuickItem *> parts = indicator ? indicator->findChildren<QQuickItem *>() : QList<QQuickItem *>();
    for (QQuickItem *part : parts) {
        if (part->inherits("QQuickShape"))
            return part;
    }
    return nullptr;
}

// Pixels of the text colour (dark on the light menu) in the mark's area.
int markPixels(const QImage &window, QQuickItem *mark)
{
    const QRect r = mark->mapRectToScene(QRectF(0, 0, mark->width(), mark->height())).toAlignedRect();
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x)
            n += qGray(window.pixel(x, y)) < 128 ? 1 : 0;
    }
    return n;
}

} // namespace

class tst_PlainMark : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
        // The style under test, as an application selects it.
        QQuickStyle::setStyle(QStringLiteral("org.zorvan.desktop"));
    }

    void madeOnceSeen()
    {
        QQmlApplicationEngine engine;
        engine.addImportPath(QStringLiteral(ZORVAN_QML_IMPORT_PATH));
        engine.loadData(fixture, QUrl(QStringLiteral("qrc:/plainmark.qml")));
        QCOMPARE(engine.rootObjects().size(), 1);
        auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().first());
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QObject *menu = window->property("menu").value<QObject *>();
        QVERIFY(!window->grabWindow().isNull());

        // A checked row of a menu never opened.
        QVERIFY(!plainMark(menu, 0));
        QVERIFY(!shapesLoaded());

        QMetaObject::invokeMethod(menu, "open");
        QTRY_VERIFY(menu->property("opened").toBool());
        QQuickItem *mark = plainMark(menu, 0);
        QVERIFY(mark);
        QVERIFY(shapesLoaded());
        QVERIFY(!plainMark(menu, 1));

        // Drawn as a mark made while its row shows: the second row checked
        // in the open menu.
        QQuickItem *second = nullptr;
        QMetaObject::invokeMethod(menu, "itemAt", qReturnArg(second), 1);
        second->setProperty("checked", true);
        QQuickItem *other = plainMark(menu, 1);
        QVERIFY(other);
        const QImage image = window->grabWindow();
        const int pixels = markPixels(image, mark);
        QVERIFY2(pixels > 4, qPrintable(QString::number(pixels)));
        const QRect a = mark->mapRectToScene(QRectF(0, 0, mark->width(), mark->height())).toAlignedRect();
        const QRect b = other->mapRectToScene(QRectF(0, 0, other->width(), other->height())).toAlignedRect();
        QCOMPARE(image.copy(a), image.copy(b));

        // Kept while checked when the menu closes and opens again.
        QMetaObject::invokeMethod(menu, "close");
        QTRY_VERIFY(!menu->property("visible").toBool());
        QMetaObject::invokeMethod(menu, "open");
        QTRY_VERIFY(menu->property("opened").toBool());
        QCOMPARE(plainMark(menu, 0), mark);
    }
};

QTEST_MAIN(tst_PlainMark)
#include "tst_plainmark.moc"
