// The delay button's progress animation: its duration for a fill from the
// current progress and for a drain, converted to whole milliseconds by
// truncation.
#include <QtCore/qeasingcurve.h>
#include <QtQml/qqmlcomponent.h>
#include <QtQml/qqmlengine.h>
#include <QtQuick/qquickitem.h>
#include <QtQuick/qquickwindow.h>
#include <QtTest/qtest.h>
#include <QtWidgets/qapplication.h>

#include <memory>

// Shows a real DelayButton with a delay of 300 in a window and reads the duration of the animation
// inside its transition. initTestCase() builds the window and clicks the button once, so that the
// animation exists and can be found. Each data row then sets a progress, presses the button or
// leaves it alone, and compares the duration. The window, button and animation are shared by all
// rows, so a pressed row must release the button and wait for progress 0.
class tst_DelayDuration : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
        m_engine.addImportPath(QStringLiteral(ZORVAN_QML_IMPORT_PATH));
        QQmlComponent component(&m_engine);
        component.setData("import QtQuick\n"
                          "import org.zorvan.desktop\n"
                          "Window {\n"
                          "    width: 200; height: 100; visible: true\n"
                          "    DelayButton { objectName: 'button'; text: 'Hold'; delay: 300 }\n"
                          "}\n",
                          QUrl(QStringLiteral("file:///delayduration.qml")));
        // The cast gives null both when creation fails and when the root is not a window; the
        // check below then prints the component's errors.
        m_window.reset(qobject_cast<QQuickWindow *>(component.create()));
        QVERIFY2(m_window, qPrintable(component.errorString()));
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        m_button = m_window->findChild<QQuickItem *>(QStringLiteral("button"));
        QVERIFY(m_button);
        auto *transition = m_button->property("transition").value<QObject *>();
        QVERIFY(transition);
        // The transition's animations are created when it first runs.
        const QPoint centre = m_button->mapToScene(QPointF(m_button->width() / 2, m_button->height() / 2)).toPoint();
        QTest::mouseClick(m_window.get(), Qt::LeftButton, {}, centre);
        // Waits for the click's progress to drain, so the rows start from a button at rest.
        QTRY_COMPARE(m_button->property("progress").toDouble(), 0.0);
        // Searches all levels, so an animation nested in a group is found too.
        const auto objects = transition->findChildren<QObject *>();
        for (QObject *child : objects) {
            // Compared by name, as the class is private to Qt Quick. The last match is kept.
            if (qstrcmp(child->metaObject()->className(), "QQuickNumberAnimation") == 0)
                m_animation = child;
        }
        QVERIFY2(m_animation, "the transition holds a NumberAnimation");
    }

    // failOnWarning holds for one test function at a time.
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral(".*"))); }

    void duration_data()
    {
        QTest::addColumn<bool>("pressed");
        QTest::addColumn<double>("progress");
        QTest::addColumn<int>("duration");
        QTest::newRow("fill from 0") << true << 0.0 << 300;
        // A fill takes the remaining share of the delay: 300 * (1 - 0.25) = 225.
        QTest::newRow("fill from 0.25") << true << 0.25 << 225;
        QTest::newRow("drain from 1") << false << 1.0 << 90;
        // A full drain takes 90, and a partial one its share: 90 * 0.25 = 22.5, cut to 22.
        QTest::newRow("drain from 0.25, 22.5 truncated") << false << 0.25 << 22;
        // The floating-point product lands just under 30, so truncation gives 29 where rounding
        // would give 30.
        QTest::newRow("drain from a third, just below 30") << false << 1.0 / 3.0 << 29;
        QTest::newRow("idle") << false << 0.0 << 0;
    }

    void duration()
    {
        QFETCH(bool, pressed);
        QFETCH(double, progress);
        QFETCH(int, duration);
        // Set before the press, because the expected fill time depends on the progress it starts
        // from.
        QVERIFY(m_button->setProperty("progress", progress));
        const QPoint centre = m_button->mapToScene(QPointF(m_button->width() / 2, m_button->height() / 2)).toPoint();
        if (pressed)
            QTest::mousePress(m_window.get(), Qt::LeftButton, {}, centre);
        QCOMPARE(m_button->property("pressed").toBool(), pressed);
        QCOMPARE(m_animation->property("duration").toInt(), duration);
        if (pressed) {
            // A button still held down would fail the pressed check of a following drain row.
            QTest::mouseRelease(m_window.get(), Qt::LeftButton, {}, centre);
            // Let the drain finish before the next row.
            QTRY_COMPARE(m_button->property("progress").toDouble(), 0.0);
        }
    }

    // Linear, on the property the template animates.
    void easing()
    {
        // Constant speed is what lets a partial fill or drain take a proportional share of the
        // time.
        QCOMPARE(m_animation->property("easing").value<QEasingCurve>().type(), QEasingCurve::Linear);
        QCOMPARE(m_animation->property("property").toString(), QString());
    }

private:
    // Declared before the window, so it is destroyed after it; the window's QML objects need their
    // engine until then.
    QQmlEngine m_engine;
    std::unique_ptr<QQuickWindow> m_window;
    // This and the animation belong to the window's object tree and are not deleted here.
    QQuickItem *m_button = nullptr;
    QObject *m_animation = nullptr;
};

// With Qt Widgets in use, this main function creates a QApplication.
QTEST_MAIN(tst_DelayDuration)
#include "tst_delayduration.moc"
