// The spell checker's cost while typing: milliseconds per keystroke in a
// scrolled text edit of 500 and of 8 000 paragraphs (two misspelt words in
// each), with and without a highlighter, the wavy-line items that are kept,
// and the cost of making one highlighter.
#include "../controls/harness.h"
#include "spellcheckhighlighter.h"

#include <QtCore/qelapsedtimer.h>
#include <QtGui/qevent.h>
#include <QtGui/qguiapplication.h>
#include <QtGui/qtextdocument.h>
#include <QtQml/qqmlcomponent.h>
#include <QtQml/qqmlengine.h>
#include <QtQuick/private/qquickwindow_p.h>
#include <QtQuick/qquickitem.h>
#include <QtQuick/qquickwindow.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

constexpr int keystrokes = 60;
constexpr int rounds = 9;

const char *const editorQml = R"(
import QtQuick
import QtQml.Models
import org.zorvan.scrivle as Scrivle
Flickable {
    id: flickable
    width: 600; height: 400
    clip: true
    contentWidth: width
    contentHeight: edit.height
    property bool checking: false
    property alias edit: edit
    TextEdit {
        id: edit
        width: flickable.width
        wrapMode: TextEdit.Wrap
        font.pixelSize: 14
        focus: true
        onCursorRectangleChanged: {
            if (cursorRectangle.y < flickable.contentY)
                flickable.contentY = cursorRectangle.y
            else if (cursorRectangle.bottom > flickable.contentY + flickable.height)
                flickable.contentY = cursorRectangle.bottom - flickable.height
        }
    }
    Instantiator {
        active: flickable.checking
        delegate: Scrivle.SpellcheckHighlighter {
            active: true
            document: edit.textDocument
            cursorPosition: edit.cursorPosition
            selectionStart: edit.selectionStart
            selectionEnd: edit.selectionEnd
        }
    }
}
)";

int itemsBelow(QQuickItem *item)
{
    int count = 0;
    for (QQuickItem *child : item->childItems())
        count += 1 + itemsBelow(child);
    return count;
}

// One text edit of a number of paragraphs in a window of its own, the
// cursor after "quick" in the middle paragraph, scrolled into view.
class Editor
{
public:
    Editor(QQmlEngine &engine, int paragraphs, bool checking)
    {
        m_window.resize(600, 400);
        m_window.show();
        QQmlComponent component(&engine);
        component.setData(editorQml, QUrl(QStringLiteral("qrc:/bench/editor.qml")));
        m_root.reset(qobject_cast<QQuickItem *>(component.create()));
        if (!m_root || !component.errors().isEmpty()) {
            std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
            std::exit(1);
        }
        m_root->setParentItem(m_window.contentItem());
        m_root->setProperty("checking", checking);
        m_edit = m_root->property("edit").value<QQuickItem *>();
        QStringList lines;
        for (int i = 0; i < paragraphs; ++i)
            lines << QStringLiteral("Paragraph %1: the quick brown fox jumps over teh lazy dog while the wrold turns.").arg(i);
        m_edit->setProperty("text", lines.join(QLatin1Char('\n')));
        const int middle = int(lines.mid(0, paragraphs / 2).join(QLatin1Char('\n')).size()) + 1;
        m_edit->setProperty("cursorPosition", middle + int(lines.at(paragraphs / 2).indexOf(QLatin1String("quick"))) + 5);
        m_edit->forceActiveFocus();
        for (int i = 0; i < 10; ++i)
            settle();
    }

    // Milliseconds per keystroke: typing a letter and taking it back leaves
    // the document as it was.
    double type()
    {
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < keystrokes / 2; ++i) {
            key(Qt::Key_X, QStringLiteral("x"));
            key(Qt::Key_Backspace, QString());
        }
        return double(timer.nsecsElapsed()) / 1e6 / keystrokes;
    }

    int items() const { return itemsBelow(m_edit); }

private:
    // Everything a keystroke sets off: timers, posted events and the polish
    // that comes before the next frame.
    void settle()
    {
        QQuickWindowPrivate *wd = QQuickWindowPrivate::get(&m_window);
        for (int i = 0; i < 2; ++i) {
            QCoreApplication::processEvents();
            wd->polishItems();
        }
    }
    void key(int code, const QString &text)
    {
        // Straight to the text edit: of the two windows only one is active.
        QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier, text);
        QCoreApplication::sendEvent(m_edit, &press);
        QKeyEvent release(QEvent::KeyRelease, code, Qt::NoModifier, text);
        QCoreApplication::sendEvent(m_edit, &release);
        settle();
    }

    QQuickWindow m_window;
    std::unique_ptr<QQuickItem> m_root;
    QQuickItem *m_edit = nullptr;
};

double creationMicroseconds()
{
    constexpr int count = 200;
    QList<double> runs;
    for (int round = 0; round < rounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < count; ++i)
            delete new SpellcheckHighlighter;
        runs << double(timer.nsecsElapsed()) / 1e3 / count;
    }
    return bench::median(runs);
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral(ZORVAN_QML_IMPORT_PATH));

    std::printf("%s\n", qPrintable(bench::machineLine()));
    std::printf("%-12s %14s %14s %12s\n", "paragraphs", "ms/key plain", "ms/key spell", "wave items");
    for (int paragraphs : {500, 8000}) {
        Editor plain(engine, paragraphs, false);
        Editor spell(engine, paragraphs, true);
        // Taking turns, so that a busy moment on the machine falls on both.
        QList<double> plainRuns, spellRuns;
        for (int round = 0; round < rounds; ++round) {
            plainRuns << plain.type();
            spellRuns << spell.type();
        }
        std::printf("%-12d %14.2f %14.2f %12d\n", paragraphs, bench::median(plainRuns), bench::median(spellRuns),
                    spell.items() - plain.items());
    }
    std::printf("making a highlighter: %.1f us\n", creationMicroseconds());
    return 0;
}
