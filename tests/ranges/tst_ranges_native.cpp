// What the QML test runner cannot reach: the busy indicator's rotation
// animator (its phase and whether it runs in a hidden window) and wheel
// events with inverted scrolling.
#include <QtCore/qdatetime.h>
#include <QtCore/qregularexpression.h>
#include <QtGui/qevent.h>
#include <QtQml/qqmlcomponent.h>
#include <QtQml/qqmlengine.h>
#include <QtQuick/qquickitem.h>
#include <QtQuick/qquickwindow.h>
#include <QtTest/qsignalspy.h>
#include <QtTest/qtest.h>
#include <QtWidgets/qapplication.h>

#include <memory>

// Builds single controls from QML snippets, places them in a real window and reads the properties
// and inner objects that QML tests cannot see. init() makes a fresh engine and a window that stays
// hidden, so each test decides itself when the window appears. create() returns an item with no
// parent, and the tests then give it the window as owner and the content item as visual parent.
// cleanup() deletes the window, and the items it owns, while their engine still exists.
class tst_RangesNative : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void busyPhaseFollowsTheClock();
    void busyStopsInHiddenWindow();
    void busyTurnsWhileFading();
    void sliderInvertedWheel_data();
    void sliderInvertedWheel();

private:
    QQuickItem *create(const QByteArray &qml);
    static QObject *rotationAnimator(QQuickItem *busy);

    std::unique_ptr<QQmlEngine> engine;
    std::unique_ptr<QQuickWindow> window;
};

void tst_RangesNative::initTestCase()
{
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
}

void tst_RangesNative::init()
{
    engine = std::make_unique<QQmlEngine>();
    engine->addImportPath(QStringLiteral(ZORVAN_QML_IMPORT_PATH));
    window = std::make_unique<QQuickWindow>();
    window->resize(400, 300);
}

void tst_RangesNative::cleanup()
{
    window.reset();
    engine.reset();
}

QQuickItem *tst_RangesNative::create(const QByteArray &qml)
{
    QQmlComponent component(engine.get());
    component.setData("import QtQuick\nimport org.zorvan.desktop\n" + qml, QUrl());
    // The cast gives null both when creation fails and when the root is no item.
    auto *item = qobject_cast<QQuickItem *>(component.create());
    if (!item)
        qWarning() << component.errors();
    return item;
}

QObject *tst_RangesNative::rotationAnimator(QQuickItem *busy)
{
    // Searches the whole QObject tree below the control, not just its direct children.
    const auto objects = busy->findChildren<QObject *>();
    for (QObject *object : objects) {
        // The animator's class is private to Qt Quick, so it is matched by its class name.
        if (object->inherits("QQuickRotationAnimator"))
            return object;
    }
    return nullptr;
}

// The angle a busy indicator started at the given wall-clock time shows.
static bool startedWithin(qreal from, qint64 before, qint64 after)
{
    // One turn takes 2000 ms, so a millisecond is 0.18 degrees: a start at 10500 ms leaves 500,
    // which gives 90 degrees. Each whole millisecond between the two readings is tried, as the
    // exact start is unknown.
    for (qint64 ms = before; ms <= after; ++ms) {
        if (qAbs(qreal(ms % 2000) / 2000 * 360 - from) < 1e-6)
            return true;
    }
    return false;
}

void tst_RangesNative::busyPhaseFollowsTheClock()
{
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));

    // Two indicators started at different times turn in step: each starts
    // at the clock's angle of its own start.
    for (int i = 0; i < 2; ++i) {
        // Read before the item exists, and again once the animator runs, so the start lies between
        // the two readings.
        const qint64 before = QDateTime::currentMSecsSinceEpoch();
        QQuickItem *busy = create("BusyIndicator {}");
        QVERIFY(busy);
        busy->setParent(window.get());
        busy->setParentItem(window->contentItem());
        QObject *animator = rotationAnimator(busy);
        QVERIFY(animator);
        QTRY_VERIFY(animator->property("running").toBool());
        const qint64 after = QDateTime::currentMSecsSinceEpoch();
        const qreal from = animator->property("from").toReal();
        QVERIFY2(startedWithin(from, before, after), qPrintable(QString::number(from)));
        // Same span and same duration for both indicators: with matching start angles they stay in
        // step.
        QCOMPARE(animator->property("to").toReal(), from + 360);
        QCOMPARE(animator->property("duration").toInt(), 2000);
        // Moves the second start on by at least 317 ms, about 57 degrees, so a fixed start angle
        // would not pass twice.
        QTest::qWait(317);
    }
}

void tst_RangesNative::busyStopsInHiddenWindow()
{
    QQuickItem *busy = create("BusyIndicator {}");
    QVERIFY(busy);
    busy->setParent(window.get());
    busy->setParentItem(window->contentItem());
    QObject *animator = rotationAnimator(busy);
    QVERIFY(animator);
    // Never shown: nothing turns.
    QVERIFY(!animator->property("running").toBool());

    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QTRY_VERIFY(animator->property("running").toBool());

    window->hide();
    QTRY_VERIFY(!animator->property("running").toBool());
    // Only the animator pauses; the control's own property still says it is running.
    QCOMPARE(busy->property("running").toBool(), true);

    // Shown again, it takes the clock's angle anew.
    const qint64 before = QDateTime::currentMSecsSinceEpoch();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QTRY_VERIFY(animator->property("running").toBool());
    const qint64 after = QDateTime::currentMSecsSinceEpoch();
    QVERIFY(startedWithin(animator->property("from").toReal(), before, after));

    // A minimised window is not hidden: it keeps turning.
    window->showMinimized();
    QTest::qWait(50);
    // Where the platform reports a minimised window as hidden, the check does not apply.
    if (window->visibility() != QWindow::Hidden)
        QVERIFY(animator->property("running").toBool());
}

void tst_RangesNative::busyTurnsWhileFading()
{
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QQuickItem *busy = create("BusyIndicator {}");
    QVERIFY(busy);
    busy->setParent(window.get());
    busy->setParentItem(window->contentItem());
    QObject *animator = rotationAnimator(busy);
    QVERIFY(animator);
    QTRY_VERIFY(animator->property("running").toBool());

    // Fading out keeps it turning; once the fade is over it stops.
    QTest::qWait(100);
    busy->setProperty("running", false);
    QQuickItem *content = busy->property("contentItem").value<QQuickItem *>();
    QVERIFY(content);
    // Lets the change of "running" take effect before the state during the fade is read.
    QCoreApplication::processEvents();
    QObject *units = engine->singletonInstance<QObject *>("org.zorvan.tessaro", "Units");
    QVERIFY(units);
    // With a duration of zero there is no fade to observe, only its end.
    if (units->property("shortDuration").toInt() > 0) {
        QVERIFY(content->isVisible());
        QVERIFY(animator->property("running").toBool());
    }
    QTRY_VERIFY_WITH_TIMEOUT(!content->isVisible(), 5000);
    // Checked without a retry: the animator must already have stopped when the content disappears.
    QVERIFY(!animator->property("running").toBool());
}

void tst_RangesNative::sliderInvertedWheel_data()
{
    QTest::addColumn<QPoint>("angleDelta");
    QTest::addColumn<bool>("inverted");
    QTest::addColumn<double>("value");

    // An angle of 120 is one step of 1 from 50. Inversion flips the sign, so -240 inverted gives
    // 52.
    QTest::newRow("up") << QPoint(0, 120) << false << 51.0;
    QTest::newRow("up, inverted") << QPoint(0, 120) << true << 49.0;
    QTest::newRow("right, inverted") << QPoint(-120, 0) << true << 49.0;
    QTest::newRow("down, inverted") << QPoint(0, -240) << true << 52.0;
}

void tst_RangesNative::sliderInvertedWheel()
{
    QFETCH(QPoint, angleDelta);
    QFETCH(bool, inverted);
    QFETCH(double, value);

    QQuickItem *slider = create("Slider { width: 200; from: 0; to: 100; stepSize: 1; value: 50 }");
    QVERIFY(slider);
    slider->setParent(window.get());
    slider->setParentItem(window->contentItem());
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));

    QSignalSpy moved(slider, SIGNAL(moved()));

    const QPointF pos = slider->mapToScene(QPointF(slider->width() / 2, slider->height() / 2));
    QWheelEvent event(pos, window->mapToGlobal(pos), QPoint(), angleDelta, Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, inverted);
    // Delivered before the call returns, so the value can be compared at once.
    QGuiApplication::sendEvent(window.get(), &event);
    QCOMPARE(slider->property("value").toDouble(), value);
    // One event gives one signal, even when it moves the value by two steps.
    QCOMPARE(moved.count(), 1);
    QVERIFY(event.isAccepted());
}

QTEST_MAIN(tst_RangesNative)

#include "tst_ranges_native.moc"
