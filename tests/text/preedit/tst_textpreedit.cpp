// Input-method composition hides an editor's placeholder, whatever its alignment.
#include <QtCore/qregularexpression.h>
#include <QtGui/qevent.h>
#include <QtGui/qguiapplication.h>
#include <QtQml/qqmlcomponent.h>
#include <QtQml/qqmlengine.h>
#include <QtQuick/qquickitem.h>
#include <QtQuick/qquickwindow.h>
#include <QtTest/qtest.h>
#include <QtWidgets/qapplication.h>

using namespace Qt::StringLiterals;

// Builds a window around one text editor, finds the editor's placeholder child and checks its
// visibility through three states: focused, composing and composition cancelled. The data function
// supplies the control type and alignment, which are substituted into the QML source. The steps
// build on one another, since the editor must have focus before composition events go to it, and
// cancelling checks the return to the focused state.
class tst_TextPreedit : public QObject
{
    Q_OBJECT
private slots:
    // Runs before each data row because Qt Test drops these patterns when a test function ends.
    // The pattern matches any text, so a single QML warning fails the row.
    void init() { QTest::failOnWarning(QRegularExpression(u".*"_s)); }

    void placeholderHidesWhilePreediting_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("alignment");
        for (const char *type : {"TextField", "TextArea"}) {
            for (const char *alignment : {"Qt.AlignLeft", "Qt.AlignHCenter"})
                QTest::addRow("%s, %s", type, alignment) << QString::fromLatin1(type) << QString::fromLatin1(alignment);
        }
    }

    void placeholderHidesWhilePreediting()
    {
        QFETCH(QString, type);
        QFETCH(QString, alignment);
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral(ZORVAN_QML_IMPORT_PATH));
        QQmlComponent component(&engine);
        component.setData(uR"(
            import QtQuick
            import org.zorvan.desktop
            Window {
                width: 300; height: 200; visible: true
                property Item editor: editor
                %1 { id: editor; width: 250; placeholderText: "Type here"; horizontalAlignment: %2 }
            })"_s.arg(type, alignment).toUtf8(), QUrl());
        // Declared after the engine, so the window is destroyed first.
        std::unique_ptr<QObject> root(component.create());
        QVERIFY2(root, qPrintable(component.errorString()));
        auto *window = qobject_cast<QQuickWindow *>(root.get());
        QVERIFY(QTest::qWaitForWindowExposed(window));
        auto *editor = root->property("editor").value<QQuickItem *>();
        QQuickItem *placeholder = nullptr;
        // The class is matched by name, which also accepts subclasses of QQuickText and needs no
        // private header. The text check rules out other text children.
        for (QQuickItem *child : editor->childItems()) {
            if (child->inherits("QQuickText") && child->property("text").toString() == u"Type here"_s)
                placeholder = child;
        }
        QVERIFY(placeholder);

        editor->forceActiveFocus();
        QVERIFY(editor->hasActiveFocus());
        // A left-aligned editor keeps its placeholder while focused; a centred one hides it.
        QCOMPARE(placeholder->isVisible(), alignment == u"Qt.AlignLeft"_s);

        QInputMethodEvent compose(u"ab"_s, {});
        QCoreApplication::sendEvent(editor, &compose);
        QCOMPARE(editor->property("preeditText").toString(), u"ab"_s);
        // Preedit text is not part of the content, so a hidden placeholder here cannot be
        // explained by a non-empty editor.
        QCOMPARE(editor->property("length").toInt(), 0);
        QVERIFY(!placeholder->isVisible());

        // An empty preedit with no commit string ends composition without inserting anything.
        QInputMethodEvent cancel(QString(), {});
        QCoreApplication::sendEvent(editor, &cancel);
        QCOMPARE(placeholder->isVisible(), alignment == u"Qt.AlignLeft"_s);
    }
};

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    tst_TextPreedit test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_textpreedit.moc"
