// What the QML test runner cannot reach: the slide and fades on a manual
// animation clock (their lengths and curves without waiting on real time),
// the dialog buttons' icons under a widget style that asks for them, and the
// menu rows' icons under a dark application palette.
#include <QtCore/qabstractanimation.h>
#include <QtCore/qregularexpression.h>
#include <QtCore/qscopeguard.h>
#include <QtCore/qtemporarydir.h>
#include <QtGui/qimage.h>
#include <QtGui/qpalette.h>
#include <QtQml/qqmlcomponent.h>
#include <QtQml/qqmlcontext.h>
#include <QtQml/qqmlengine.h>
#include <QtQuick/qquickitem.h>
#include <QtQuick/qquickwindow.h>
#include <QtQuickControls2/qquickstyle.h>
#include <QtTest/qtest.h>
#include <QtWidgets/qapplication.h>
#include <QtWidgets/qproxystyle.h>
#include <QtWidgets/qstylefactory.h>

#include <cmath>
#include <memory>

namespace {

// Animation time that moves only when the test says so.
class ManualClock : public QAnimationDriver
{
public:
    qint64 elapsed() const override { return now; }
    void step(int ms)
    {
        // Animations join the clock through queued calls.
        QCoreApplication::processEvents();
        now += ms;
        advance();
    }

private:
    qint64 now = 0;
};

// A widget style that puts icons on dialog buttons.
class IconButtonsStyle : public QProxyStyle
{
public:
    IconButtonsStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override
    {
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

} // namespace

class tst_PopupsNative : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void motion_data();
    void motion();
    void dialogButtonIcons_data();
    void dialogButtonIcons();
    void darkMenuIcons_data();
    void darkMenuIcons();

private:
    QObject *create(const QByteArray &qml);

    std::unique_ptr<QQmlEngine> engine;
    std::unique_ptr<QQuickWindow> window;
    std::unique_ptr<QObject> root;
};

void tst_PopupsNative::initTestCase()
{
    QQuickStyle::setStyle(QStringLiteral("org.zorvan.desktop"));
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
}

void tst_PopupsNative::init()
{
    engine = std::make_unique<QQmlEngine>();
    engine->addImportPath(QStringLiteral(ZORVAN_QML_IMPORT_PATH));
    window = std::make_unique<QQuickWindow>();
    window->resize(400, 300);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
}

void tst_PopupsNative::cleanup()
{
    root.reset();
    window.reset();
    engine.reset();
}

// Creates an Item holding the given declarations in the window; returns the
// object with the id "target".
QObject *tst_PopupsNative::create(const QByteArray &qml)
{
    QQmlComponent component(engine.get());
    component.setData("import QtQuick\nimport QtQuick.Templates as T\nimport org.zorvan.desktop\n"
                      "Item { width: 400; height: 300\n" + qml + "\n}", QUrl());
    root.reset(component.create());
    if (!root) {
        qWarning() << component.errors();
        return nullptr;
    }
    qobject_cast<QQuickItem *>(root.get())->setParentItem(window->contentItem());
    return qmlContext(root.get())->objectForName(QStringLiteral("target"));
}

void tst_PopupsNative::motion_data()
{
    QTest::addColumn<QByteArray>("qml");
    QTest::addColumn<QByteArray>("property");
    // What the property reads halfway through the opening and at its end.
    QTest::addColumn<int>("length");
    QTest::addColumn<qreal>("halfway");

    // The drawer slides at 5 positions a second, easing in and out.
    QTest::newRow("drawer") << QByteArray("Drawer { id: target; width: 100; height: 300 }")
                            << QByteArray("position") << 200 << 0.5;
    // The fades: in-out quadratic over the long duration (250 ms), the menu's
    // over the short one (150 ms), the tool tip's out-cubic.
    QTest::newRow("popup") << QByteArray("Popup { id: target }") << QByteArray("opacity") << 250 << 0.5;
    QTest::newRow("dialog") << QByteArray("Dialog { id: target }") << QByteArray("opacity") << 250 << 0.5;
    QTest::newRow("menu") << QByteArray("Menu { id: target; MenuItem { text: \"Row\" } }")
                          << QByteArray("opacity") << 150 << 0.5;
    QTest::newRow("tool tip") << QByteArray("ToolTip { id: target; text: \"Tip\"; delay: 0 }")
                              << QByteArray("opacity") << 250 << 1 - 0.5 * 0.5 * 0.5;
}

void tst_PopupsNative::motion()
{
    QFETCH(QByteArray, qml);
    QFETCH(QByteArray, property);
    QFETCH(int, length);
    QFETCH(qreal, halfway);

    ManualClock clock;
    clock.install();
    const auto uninstall = qScopeGuard([&] { clock.uninstall(); });
    QObject *popup = create(qml);
    QVERIFY(popup);
    QVERIFY(QMetaObject::invokeMethod(popup, "open"));
    clock.step(0);
    QCOMPARE(popup->property(property).toReal(), 0.0);
    // Steps of 5 ms, as frames would come.
    int t = 0;
    for (; t < length / 2; t += 5)
        clock.step(5);
    QVERIFY2(qAbs(popup->property(property).toReal() - halfway) < 0.02,
             qPrintable(QString::number(popup->property(property).toReal())));
    for (; t < length - 10; t += 5)
        clock.step(5);
    QVERIFY(popup->property(property).toReal() < 1.0);
    QVERIFY(!popup->property("opened").toBool());
    for (; t < length + 20; t += 5)
        clock.step(5);
    QCOMPARE(popup->property(property).toReal(), 1.0);
    // A smoothed animation reports its end on a timer of its own, in real
    // time: the drawer's opened state is checked in the QML tests.
    if (property != "position")
        QVERIFY(popup->property("opened").toBool());
}

void tst_PopupsNative::dialogButtonIcons_data()
{
    QTest::addColumn<bool>("styleAsks");
    QTest::addColumn<QByteArray>("delegate");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("sources");

    QTest::newRow("style asks") << true << QByteArray() << QStringList{"dialog-ok", "dialog-cancel"}
                                << QStringList{"", ""};
    QTest::newRow("style does not ask") << false << QByteArray() << QStringList{"", ""} << QStringList{"", ""};
    // A button that already shows an icon keeps it.
    QTest::newRow("own icon source") << true << QByteArray("delegate: Button { icon.source: \"file:///own.png\" }")
                                     << QStringList{"", ""} << QStringList{"file:///own.png", "file:///own.png"};
}

void tst_PopupsNative::dialogButtonIcons()
{
    QFETCH(bool, styleAsks);
    QFETCH(QByteArray, delegate);
    QFETCH(QStringList, names);
    QFETCH(QStringList, sources);

    const QString previous = QApplication::style()->name();
    if (styleAsks)
        QApplication::setStyle(new IconButtonsStyle);
    const auto restore = qScopeGuard([&] { QApplication::setStyle(previous); });

    QObject *box = create("DialogButtonBox { id: target; " + delegate + " }\n"
                          "function iconOf(type) { const b = target.standardButton(type)\n"
                          "    return b ? [b.icon.name, String(b.icon.source)] : null }");
    QVERIFY(box);
    box->setProperty("standardButtons", 0x00000400 | 0x00400000); // Ok | Cancel
    QCOMPARE(box->property("count").toInt(), 2);
    const QList<int> types{0x00000400, 0x00400000};
    for (int i = 0; i < types.size(); ++i) {
        QVariant icon;
        QVERIFY(QMetaObject::invokeMethod(root.get(), "iconOf", Q_RETURN_ARG(QVariant, icon), Q_ARG(QVariant, types.at(i))));
        const QStringList nameAndSource = icon.toStringList();
        QCOMPARE(nameAndSource.size(), 2);
        QCOMPARE(nameAndSource.at(0), names.at(i));
        QCOMPARE(nameAndSource.at(1), sources.at(i));
    }
}

void tst_PopupsNative::darkMenuIcons_data()
{
    QTest::addColumn<QByteArray>("rows");
    QTest::addColumn<bool>("arrow");
    // The colour the icon is drawn in; invalid: the row's text colour.
    QTest::addColumn<QColor>("expected");

    // A theme's monochrome icon and the sub-menu arrow take the text's
    // colour, as the tool button's icon does; an icon's own colour and a
    // picture's colours stay.
    QTest::newRow("theme icon") << QByteArray("MenuItem { text: \"Row\"; icon.name: \"document-open\" }") << false
                                << QColor();
    QTest::newRow("own colour") << QByteArray("MenuItem { text: \"Row\"; icon.name: \"document-open\"; icon.color: \"#e01010\" }")
                                << false << QColor(0xe0, 0x10, 0x10);
    QTest::newRow("picture") << QByteArray("MenuItem { text: \"Row\"; icon.source: picture }") << false
                             << QColor(0x10, 0xa0, 0x10);
    QTest::newRow("sub-menu arrow") << QByteArray("Menu { title: \"Row\"; MenuItem { text: \"Inner\" } }") << true
                                    << QColor();
}

void tst_PopupsNative::darkMenuIcons()
{
    QFETCH(QByteArray, rows);
    QFETCH(bool, arrow);
    QFETCH(QColor, expected);

    const QPalette previous = QGuiApplication::palette();
    QPalette dark;
    for (QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Button, QPalette::AlternateBase})
        dark.setColor(role, QColor(0x23, 0x26, 0x29));
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::HighlightedText})
        dark.setColor(role, QColor(0xf0, 0xf0, 0xf0));
    dark.setColor(QPalette::Highlight, QColor(0x30, 0x80, 0xd0));
    QGuiApplication::setPalette(dark);
    const auto restore = qScopeGuard([&] { QGuiApplication::setPalette(previous); });

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QImage picture(16, 16, QImage::Format_ARGB32);
    picture.fill(QColor(0x10, 0xa0, 0x10));
    const QString path = dir.filePath(QStringLiteral("picture.png"));
    QVERIFY(picture.save(path));

    QObject *menu = create("property url picture: \"" + QUrl::fromLocalFile(path).toEncoded() + "\"\n"
                           "Menu { id: target; x: 20; y: 20; " + rows + " }\n"
                           "function icon() { const row = target.itemAt(0)\n"
                           "    return " + (arrow ? "row.arrow" : "row.contentItem.children[1]") + " }\n"
                           "function area() { const p = icon().mapToItem(null, 0, 0)\n"
                           "    return Qt.rect(p.x, p.y, icon().width, icon().height) }\n"
                           "function textColour() { return target.itemAt(0).contentItem.children[2].color }\n"
                           "function backgroundColour() { return target.background.color }");
    QVERIFY(menu);
    QTest::mouseMove(window.get(), QPoint(399, 299));
    QVERIFY(QMetaObject::invokeMethod(menu, "open"));
    QTRY_VERIFY(menu->property("opened").toBool());

    const auto call = [this](const char *name) {
        QVariant out;
        QMetaObject::invokeMethod(root.get(), name, Q_RETURN_ARG(QVariant, out));
        return out;
    };
    if (!expected.isValid())
        expected = call("textColour").value<QColor>();
    const QColor background = call("backgroundColour").value<QColor>();
    QVERIFY(qGray(background.rgb()) < 80);
    const QRect area = call("area").toRectF().toAlignedRect();
    QVERIFY(!area.isEmpty());
    // The icon's colour is that of its pixel farthest from the menu's
    // background: a pixel the picture covers whole.
    const auto distance = [](QColor a, QColor b) {
        return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
    };
    const auto ink = [&] {
        const QImage image = window->grabWindow();
        QColor out = background;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (distance(image.pixelColor(x, y), background) > distance(out, background))
                    out = image.pixelColor(x, y);
        return out;
    };
    QTRY_VERIFY2(distance(ink(), expected) < 24,
                 qPrintable(ink().name() + QStringLiteral(" instead of ") + expected.name()));
}

QTEST_MAIN(tst_PopupsNative)
#include "tst_popups_native.moc"
