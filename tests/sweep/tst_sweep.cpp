// The warning-free sweep.
//
// Every type the module's qmldir lists is created in a shown window (offscreen,
// and once more on a virtual X display through OpenGL with the threaded render
// loop), in the context it needs (popups opened, delegates in a list or tree view,
// tabs in a tab bar, menu rows in an open menu), once per starting state
// (enabled or disabled, mirrored, tablet mode and transient touch input on and
// off, each colour set, and with its replaceable parts set to null).  Each instance is then driven through what a user
// does to it: hovered, pressed (by mouse, or by touch in the touch rows),
// focused, checked, given empty and long texts, icons, other values and
// orientations, and the starting states are flipped at run time.  A frame is
// rendered after every step.  Everything the engine prints, of any kind, from
// creation to destruction, is recorded; a row passes only if nothing was.
// Beside the sweep, long lists are scrolled and closed as a user does.
#include "sweepharness.h"

#include <QtCore/qscopeguard.h>
#include <QtCore/qthread.h>
#include <QtGui/qevent.h>
#include <QtGui/qstylehints.h>
#include <QtQml/qqmlcomponent.h>
#include <QtQml/qqmlcontext.h>
#include <QtQml/qqmlengine.h>
#include <QtQml/qqmlproperty.h>
#include <QtQuick/qquickitem.h>
#include <QtQuick/qquickwindow.h>
#include <QtQuick/qsgrendererinterface.h>
#include <QtQuickControls2/qquickstyle.h>
#include <QtTest/qtest.h>

#include <atomic>
#include <memory>

using namespace sweep;

namespace {

const QString longText = QStringLiteral(
    "&Open the rather long name of a file that fits in no small control and has to be elided or "
    "wrapped, with an ampersand && and a second line\nthat follows it");

const char *const colorSets[] = {"View", "Button", "Window", "Header", "Selection", "Tooltip", "Complementary"};

} // namespace

class tst_Sweep : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void sweep_data();
    void sweep();
    void longLists_data();
    void longLists();

private:
    void setSettings(bool tablet, bool touch);
    void write(QObject *object, const char *name, const QVariant &value);
    void walkProperties(QObject *subject);

    QQmlEngine *engine = nullptr;
    QObject *settings = nullptr;
    // Qt registers the device but leaves deleting it to the test.
    std::unique_ptr<QPointingDevice> touchDevice;
    Models models;
    QStringList types;
    QQuickWindow *window = nullptr;
};

void tst_Sweep::initTestCase()
{
    QQuickStyle::setStyle(QStringLiteral("org.zorvan.desktop"));
    types = moduleTypes();
    QCOMPARE(types.size(), 51);

    // The run on the threaded render loop covers something the plain one
    // does not only if its frames really are drawn through OpenGL on a
    // thread of their own.
    if (qEnvironmentVariableIsSet("SWEEP_EXPECT_RENDER_THREAD")) {
        QQuickWindow probe;
        std::atomic<QThread *> renderThread{nullptr};
        connect(&probe, &QQuickWindow::beforeRendering, &probe,
                [&] { renderThread = QThread::currentThread(); }, Qt::DirectConnection);
        probe.resize(64, 64);
        probe.show();
        QVERIFY(QTest::qWaitForWindowExposed(&probe));
        probe.grabWindow();
        QCOMPARE(probe.rendererInterface()->graphicsApi(), QSGRendererInterface::OpenGL);
        QVERIFY(renderThread.load());
        QVERIFY(renderThread.load() != QThread::currentThread());
    }

    engine = newEngine(models, this);
    touchDevice.reset(QTest::createTouchDevice());

    messages::install();
    settings = engine->singletonInstance<QObject *>("org.zorvan.tessaro", "Settings");
    QVERIFY2(settings, qPrintable(messages::recorded().join(QLatin1Char('\n'))));
    // Tool tips, also the delegates' truncation tips, show at once on hover.
    QObject *units = engine->singletonInstance<QObject *>("org.zorvan.tessaro", "Units");
    QVERIFY(units);
    units->setProperty("toolTipDelay", 0);
    messages::recorded().clear();
}

void tst_Sweep::cleanupTestCase()
{
    messages::uninstall();
}

void tst_Sweep::setSettings(bool tablet, bool touch)
{
    settings->setProperty("tabletMode", tablet);
    settings->setProperty("hasTransientTouchInput", touch);
}

void tst_Sweep::sweep_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("mirrored");
    QTest::addColumn<bool>("tablet");
    QTest::addColumn<bool>("touch");
    QTest::addColumn<QString>("colorSet");
    QTest::addColumn<bool>("partsRemoved");

    for (const QString &type : std::as_const(types)) {
        const QByteArray t = type.toUtf8();
        QTest::addRow("%s:default", t.constData()) << type << true << false << false << false << QString() << false;
        QTest::addRow("%s:disabled", t.constData()) << type << false << false << false << false << QString() << false;
        QTest::addRow("%s:mirrored", t.constData()) << type << true << true << false << false << QString() << false;
        QTest::addRow("%s:tablet", t.constData()) << type << true << false << true << false << QString() << false;
        QTest::addRow("%s:touch", t.constData()) << type << true << false << false << true << QString() << false;
        QTest::addRow("%s:tablet+touch", t.constData()) << type << true << false << true << true << QString() << false;
        // An application that replaces the look sets the parts to null: no
        // binding may read a part that is not there.
        QTest::addRow("%s:parts-removed", t.constData()) << type << true << false << false << false << QString() << true;
        for (const char *set : colorSets)
            QTest::addRow("%s:%s", t.constData(), set) << type << true << false << false << false << QString::fromLatin1(set) << false;
    }
}

void tst_Sweep::write(QObject *object, const char *name, const QVariant &value)
{
    sweep::write(window, object, name, value);
}

// The states a user gives a control through its own properties, for whichever
// of them the control has.
void tst_Sweep::walkProperties(QObject *subject)
{
    const QVariant reset;
    write(subject, "text", QString());
    write(subject, "text", longText);
    write(subject, "placeholderText", longText);
    write(subject, "title", longText);
    write(subject, "icon.name", QStringLiteral("document-open"));
    for (int display = 0; display < 4; ++display)
        write(subject, "display", display);
    write(subject, "icon.name", QString());
    write(subject, "text", QStringLiteral("&Normal text"));
    write(subject, "checkable", true);
    write(subject, "tristate", true);
    write(subject, "checkState", int(Qt::PartiallyChecked));
    write(subject, "checked", true);
    write(subject, "checked", false);
    write(subject, "highlighted", true);
    write(subject, "highlighted", false);
    write(subject, "flat", true);
    write(subject, "flat", false);
    write(subject, "down", true);
    write(subject, "down", reset);
    write(subject, "orientation", int(Qt::Vertical));
    write(subject, "orientation", int(Qt::Horizontal));
    const QVariant from = subject->property("from");
    const QVariant to = subject->property("to");
    if (from.isValid() && to.isValid()) {
        write(subject, "value", to);
        write(subject, "value", from);
        write(subject, "value", (from.toDouble() + to.toDouble()) / 2);
    }
    write(subject, "first.value", 0.25);
    write(subject, "second.value", 0.75);
    write(subject, "indeterminate", true);
    write(subject, "indeterminate", false);
    write(subject, "running", false);
    write(subject, "running", true);
    write(subject, "size", 0.3);
    write(subject, "position", 0.7);
    write(subject, "policy", 2); // ScrollBar.AlwaysOn
    write(subject, "active", true);
    write(subject, "policy", 0);
    write(subject, "editable", true);
    write(subject, "editable", false);
    write(subject, "readOnly", true);
    write(subject, "readOnly", false);
    write(subject, "count", 5);
    write(subject, "currentIndex", 1);
    write(subject, "currentIndex", 0);
}

void tst_Sweep::sweep()
{
    QFETCH(QString, type);
    QFETCH(bool, enabled);
    QFETCH(bool, mirrored);
    QFETCH(bool, tablet);
    QFETCH(bool, touch);
    QFETCH(QString, colorSet);
    QFETCH(bool, partsRemoved);

    setSettings(tablet, touch);
    // Mirrored: layout mirroring on the items and a right-to-left locale,
    // which also mirrors the popups in the window's overlay.
    const QLocale defaultLocale;
    if (mirrored)
        QLocale::setDefault(QLocale(QLocale::Arabic, QLocale::Egypt));
    const auto restoreLocale = qScopeGuard([&] { QLocale::setDefault(defaultLocale); });
    const QString rootExtra = colorSet.isEmpty()
        ? QString()
        : QStringLiteral("    property int colorSet: Tessaro.Theme.%1\n"
                         "    Tessaro.Theme.inherit: false\n"
                         "    Tessaro.Theme.colorSet: colorSet").arg(colorSet);
    messages::recorded().clear();
    {
        QQuickWindow view;
        window = &view;
        view.resize(480, 360);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));

        QQmlComponent component(engine);
        component.setData(documentFor(type, rootExtra), QUrl(QStringLiteral("qrc:/sweep/%1.qml").arg(type)));
        QVariantMap initial{{QStringLiteral("controlsEnabled"), enabled}, {QStringLiteral("mirrored"), mirrored}};
        std::unique_ptr<QObject> root(component.createWithInitialProperties(initial));
        QVERIFY2(root, qPrintable(component.errorString()));
        auto *rootItem = qobject_cast<QQuickItem *>(root.get());
        rootItem->setParentItem(view.contentItem());
        if (root->metaObject()->indexOfMethod("sweepOpen()") >= 0)
            QMetaObject::invokeMethod(root.get(), "sweepOpen");
        frame(&view);

        QObject *subject = qmlContext(root.get())->objectForName(QStringLiteral("target"));
        if (!subject)
            subject = root->property("subject").value<QObject *>();
        QVERIFY2(subject, "the case names no control under test");
        QCOMPARE(QString::fromUtf8(subject->metaObject()->className()).section(QLatin1Char('_'), 0, 0), type);
        if (partsRemoved) {
            const QVariant none = QVariant::fromValue(static_cast<QQuickItem *>(nullptr));
            // Not the range slider's handles: Qt's template dereferences them.
            for (const char *part : {"handle", "up.indicator", "down.indicator", "searchIndicator.indicator",
                                     "clearIndicator.indicator", "indicator", "background", "contentItem"})
                write(subject, part, none);
        }

        // Hover, press, release, focus and a key, as a user would.
        QQuickItem *item = itemOf(subject);
        const QPoint centre = item ? item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint()
                                   : QPoint(40, 40);
        QTest::mouseMove(&view, centre);
        frame(&view);
        if (touch) {
            QTest::touchEvent(&view, touchDevice.get()).press(0, centre, &view);
            frame(&view);
            QTest::touchEvent(&view, touchDevice.get()).release(0, centre, &view);
            // Press and hold: an editor selects the word under the finger.
            if (tablet && subject->property("selectByMouse").isValid()) {
                QTest::touchEvent(&view, touchDevice.get()).press(0, centre, &view);
                QTest::qWait(QGuiApplication::styleHints()->mousePressAndHoldInterval() + 50);
                frame(&view);
                QTest::touchEvent(&view, touchDevice.get()).release(0, centre, &view);
            }
        } else {
            QTest::mousePress(&view, Qt::LeftButton, {}, centre);
            frame(&view);
            QTest::mouseRelease(&view, Qt::LeftButton, {}, centre);
            frame(&view);
            // A context menu, where the control has one.
            QTest::mouseClick(&view, Qt::RightButton, {}, centre);
            frame(&view);
            QTest::keyClick(&view, Qt::Key_Escape);
        }
        frame(&view);
        if (item) {
            item->forceActiveFocus(Qt::TabFocusReason);
            frame(&view);
            // Qt's range slider template dereferences its handles on key
            // presses; a document without them would crash the sweep.
            const auto *first = subject->property("first").value<QObject *>();
            if (!first || first->property("handle").value<QQuickItem *>()) {
                QTest::keyClick(&view, Qt::Key_Space);
                frame(&view);
            }
        }
        QTest::mouseMove(&view, QPoint(view.width() - 2, view.height() - 2));
        frame(&view);

        walkProperties(subject);
        // Hovered again with the long text: elided labels show their tool tip.
        write(subject, "text", longText);
        QTest::mouseMove(&view, centre);
        frame(&view);
        if (subject->metaObject()->indexOfMethod("selectAll()") >= 0) {
            QMetaObject::invokeMethod(subject, "selectAll");
            frame(&view);
        }
        QTest::mouseMove(&view, QPoint(view.width() - 2, view.height() - 2));
        frame(&view);

        // The starting states, flipped at run time and back.
        root->setProperty("controlsEnabled", !enabled);
        frame(&view);
        root->setProperty("controlsEnabled", enabled);
        root->setProperty("mirrored", !mirrored);
        frame(&view);
        root->setProperty("mirrored", mirrored);
        setSettings(!tablet, touch);
        frame(&view);
        setSettings(tablet, !touch);
        frame(&view);
        setSettings(tablet, touch);
        if (!colorSet.isEmpty()) {
            for (int set = 0; set < int(std::size(colorSets)); ++set) {
                root->setProperty("colorSet", set);
                frame(&view);
            }
        }
        if (root->metaObject()->indexOfMethod("sweepExtra()") >= 0) {
            QMetaObject::invokeMethod(root.get(), "sweepExtra");
            frame(&view);
        }
        root.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        window = nullptr;
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    setSettings(false, false);

    // Known findings in documents still to be written.
    static const Known known[] = {
        // With the content item set to null, the template no longer gives
        // the dots of the replaced row their "pressed" context property, and
        // the dot delegate reads it unqualified when the count changes.
        {"PageIndicator", "parts-removed", "PageIndicator.qml:26: ReferenceError: pressed is not defined"},
    };
    verifyMessages(type, QString::fromLatin1(QTest::currentDataTag()).section(QLatin1Char(':'), 1), known);
}

// A menu and combo boxes of 60 rows in a 400 by 300 window, with the fades
// at their own durations: opened, scrolled with the wheel, closed or closed
// by a click on a row, once or twice.
void tst_Sweep::longLists_data()
{
    QTest::addColumn<QByteArray>("qml");
    QTest::addColumn<bool>("scroll");
    QTest::addColumn<bool>("clickRow");
    QTest::addColumn<int>("rounds");
    QTest::newRow("Menu:scrolled, closed")
        << QByteArrayLiteral("Menu { Repeater { model: 60; MenuItem { required property int index; text: \"Row \" + index } } }")
        << true << false << 1;
    QTest::newRow("ComboBox:scrolled, a row clicked") << QByteArrayLiteral("ComboBox { model: 60 }") << true << true << 1;
    QTest::newRow("ComboBox:at row 40, opened and closed twice")
        << QByteArrayLiteral("ComboBox { model: 60; currentIndex: 40 }") << false << false << 2;
}

void tst_Sweep::longLists()
{
    QFETCH(QByteArray, qml);
    QFETCH(bool, scroll);
    QFETCH(bool, clickRow);
    QFETCH(int, rounds);

    messages::recorded().clear();
    {
        QQuickWindow view;
        view.resize(400, 300);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QQmlComponent component(engine);
        component.setData("import QtQuick\nimport org.zorvan.desktop\n" + qml, QUrl(QStringLiteral("qrc:/sweep/longlist.qml")));
        std::unique_ptr<QObject> control(component.create());
        QVERIFY2(control, qPrintable(component.errorString()));
        QQmlProperty(control.get(), QStringLiteral("parent")).write(QVariant::fromValue(view.contentItem()));
        auto *popup = control->property("popup").value<QObject *>();
        if (!popup)
            popup = control.get();
        for (int round = 0; round < rounds; ++round) {
            QMetaObject::invokeMethod(popup, "open");
            QTRY_VERIFY(popup->property("opened").toBool());
            auto *list = popup->property("contentItem").value<QQuickItem *>();
            QVERIFY(list);
            const QPointF centre = list->mapToScene(QPointF(list->width() / 2, list->height() / 2));
            if (scroll) {
                QWheelEvent wheel(centre, view.mapToGlobal(centre), QPoint(), QPoint(0, -5 * 120), Qt::NoButton,
                                  Qt::NoModifier, Qt::NoScrollPhase, false);
                QGuiApplication::sendEvent(&view, &wheel);
                QTRY_VERIFY(!list->property("moving").toBool());
                QVERIFY(list->property("contentY").toReal() > 0);
            }
            frame(&view);
            if (clickRow)
                QTest::mouseClick(&view, Qt::LeftButton, {}, centre.toPoint());
            else
                QMetaObject::invokeMethod(popup, "close");
            QTRY_VERIFY(!popup->property("visible").toBool());
            frame(&view);
        }
        control.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    verifyMessages(QString(), QString(), {});
}

QTEST_MAIN(tst_Sweep)

#include "tst_sweep.moc"
