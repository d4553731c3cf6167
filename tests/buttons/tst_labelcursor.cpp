// The label's link cursor in a real window: a pointing hand over a link, and
// over the rest of the label the cursor of the item below it.
#include <QtGui/qcursor.h>
#include <QtQml/qqmlcomponent.h>
#include <QtQml/qqmlengine.h>
#include <QtQuick/qquickitem.h>
#include <QtQuick/qquickwindow.h>
#include <QtTest/qtest.h>
#include <QtWidgets/qapplication.h>

#include <memory>

// Loads a small QML window whose Label lies over a MouseArea with an I-beam cursor, then moves the
// mouse between the label's link and its plain text and reads the cursor back from the window.
// Both targets are points in the label's own coordinates, mapped to the scene before each move.
// Each check polls, because the cursor follows a mouse event that still has to be handled.
class tst_LabelCursor : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QTest::failOnWarning(QRegularExpression(QStringLiteral(".*"))); }
    // failOnWarning holds for one test function at a time.
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral(".*"))); }

    void linkCursor()
    {
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral(ZORVAN_QML_IMPORT_PATH));
        QQmlComponent component(&engine);
        component.setData("import QtQuick\n"
                          "import org.zorvan.desktop\n"
                          "Window {\n"
                          "    width: 320; height: 80; visible: true\n"
                          "    MouseArea { anchors.fill: parent; hoverEnabled: true; cursorShape: Qt.IBeamCursor }\n"
                          "    Label {\n"
                          "        objectName: 'label'; x: 10; y: 10\n"
                          "        textFormat: Text.RichText\n"
                          "        text: '<a href=\"https://example.org\">link</a> and plain text after it'\n"
                          "    }\n"
                          "}\n",
                          QUrl(QStringLiteral("file:///labelcursor.qml")));
        // create() returns null when the QML doesn't load, and errorString() then tells why.
        // Declared after the engine and the component, the window is destroyed before them.
        std::unique_ptr<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
        auto *window = qobject_cast<QQuickWindow *>(object.get());
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        auto *label = window->findChild<QQuickItem *>(QStringLiteral("label"));
        QVERIFY(label);
        const qreal middle = label->height() / 2;
        // Five pixels inside the end of the painted text, well past the link: a content width of
        // 200 gives 195.
        const qreal plainX = label->property("contentWidth").toReal() - 5;

        // Plain text comes first, so the hand has to appear on entering the link; the third move
        // shows that it goes away again.
        QTest::mouseMove(window, label->mapToScene(QPointF(plainX, middle)).toPoint());
        QTRY_COMPARE(window->cursor().shape(), Qt::IBeamCursor);
        QTest::mouseMove(window, label->mapToScene(QPointF(5, middle)).toPoint());
        QTRY_COMPARE(window->cursor().shape(), Qt::PointingHandCursor);
        QTest::mouseMove(window, label->mapToScene(QPointF(plainX, middle)).toPoint());
        QTRY_COMPARE(window->cursor().shape(), Qt::IBeamCursor);
    }
};

QTEST_MAIN(tst_LabelCursor)
#include "tst_labelcursor.moc"
