// The spell checker's cost while typing: milliseconds per keystroke in a
// scrolled text edit of 500 and of 8 000 paragraphs (two misspelt words in
// each), with and without a highlighter, the wavy-line items that are kept,
// and the cost of making one highlighter.
#include "spellcheckhighlighter.h"

#include <QtCore/qelapsedtimer.h>
#include <QtCore/qfile.h>
#include <QtCore/qthread.h>
#include <QtGui/qevent.h>
#include <QtGui/qguiapplication.h>
#include <QtGui/qtextdocument.h>
#include <QtQml/qqmlcomponent.h>
#include <QtQml/qqmlengine.h>
#include <QtQuick/private/qquickwindow_p.h>
#include <QtQuick/qquickitem.h>
#include <QtQuick/qquickwindow.h>

#include <cstdio>

namespace {

constexpr int keystrokes = 60;
constexpr int rounds = 5;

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

QString machineLine()
{
    QFile loadavg(QStringLiteral("/proc/loadavg"));
    QString load = QStringLiteral("?");
    if (loadavg.open(QIODevice::ReadOnly))
        load = QString::fromLatin1(loadavg.readAll()).section(QLatin1Char(' '), 0, 0);
    return QStringLiteral("%1 cores, load average %2, Qt %3, QPA %4")
        .arg(QThread::idealThreadCount())
        .arg(load, QString::fromLatin1(qVersion()), qEnvironmentVariable("QT_QPA_PLATFORM", QStringLiteral("default")));
}

int itemsBelow(QQuickItem *item)
{
    int count = 0;
    for (QQuickItem *child : item->childItems())
        count += 1 + itemsBelow(child);
    return count;
}

struct Result
{
    double msPerKey;
    int items;
};

Result measure(QQuickWindow &window, QQmlEngine &engine, int paragraphs, bool checking)
{
    QQmlComponent component(&engine);
    component.setData(editorQml, QUrl(QStringLiteral("qrc:/bench/editor.qml")));
    if (component.isError()) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        std::exit(1);
    }
    std::unique_ptr<QQuickItem> root(qobject_cast<QQuickItem *>(component.create()));
    if (!root || !component.errors().isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        std::exit(1);
    }
    root->setParentItem(window.contentItem());
    root->setProperty("checking", checking);
    auto *edit = root->property("edit").value<QQuickItem *>();
    QStringList lines;
    for (int i = 0; i < paragraphs; ++i)
        lines << QStringLiteral("Paragraph %1: the quick brown fox jumps over teh lazy dog while the wrold turns.").arg(i);
    edit->setProperty("text", lines.join(QLatin1Char('\n')));
    // The cursor after "quick" in the middle paragraph, scrolled into view.
    const int middle = int(lines.mid(0, paragraphs / 2).join(QLatin1Char('\n')).size()) + 1;
    edit->setProperty("cursorPosition", middle + int(lines.at(paragraphs / 2).indexOf(QLatin1String("quick"))) + 5);
    edit->forceActiveFocus();

    QQuickWindowPrivate *wd = QQuickWindowPrivate::get(&window);
    auto settle = [&] {
        QCoreApplication::processEvents();
        wd->polishItems();
        QCoreApplication::processEvents();
        wd->polishItems();
    };
    for (int i = 0; i < 10; ++i)
        settle();

    auto key = [&](int code, const QString &text) {
        QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier, text);
        QCoreApplication::sendEvent(&window, &press);
        QKeyEvent release(QEvent::KeyRelease, code, Qt::NoModifier, text);
        QCoreApplication::sendEvent(&window, &release);
        settle();
    };
    QList<double> runs;
    for (int round = 0; round < rounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        // Typing and taking back a letter leaves the document as it was.
        for (int i = 0; i < keystrokes / 2; ++i) {
            key(Qt::Key_X, QStringLiteral("x"));
            key(Qt::Key_Backspace, QString());
        }
        runs << double(timer.nsecsElapsed()) / 1e6 / keystrokes;
    }
    std::sort(runs.begin(), runs.end());
    return {runs.at(runs.size() / 2), itemsBelow(edit)};
}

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
    std::sort(runs.begin(), runs.end());
    return runs.at(runs.size() / 2);
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    QQuickWindow window;
    window.resize(600, 400);
    window.show();
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral(ZORVAN_QML_IMPORT_PATH));
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();

    std::printf("%s\n", qPrintable(machineLine()));
    std::printf("%-12s %14s %14s %12s\n", "paragraphs", "ms/key plain", "ms/key spell", "items spell");
    for (int paragraphs : {500, 8000}) {
        const Result plain = measure(window, engine, paragraphs, false);
        const Result spell = measure(window, engine, paragraphs, true);
        std::printf("%-12d %14.2f %14.2f %12d\n", paragraphs, plain.msPerKey, spell.msPerKey, spell.items - plain.items);
    }
    std::printf("making a highlighter: %.1f us\n", creationMicroseconds());
    return 0;
}
