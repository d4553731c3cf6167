// An application window as desktop applications build one: a menu bar of
// five menus, a tool bar with icon tool buttons, a combo box and a search
// field, a split view with a tree, three tabs over a list of item rows, a
// form, a text area and a table with a header, and a status bar; about a
// hundred controls.  Each child process (`bench_appwindow --child STYLE SPELL`) loads
// it and prints the milliseconds from main() to the first swapped frame and
// the resident memory then; the parent takes the runs alternately, ours with
// and without spell checking and Fusion, and prints the medians.
#include "harness.h"

#include <processcensus.h>

#include <QtCore/qelapsedtimer.h>
#include <QtCore/qprocess.h>
#include <QtGui/qstandarditemmodel.h>
#include <QtQml/qqmlapplicationengine.h>
#include <QtQml/qqmlcontext.h>
#include <QtQuick/qquickwindow.h>
#include <QtWidgets/qapplication.h>

#include <cstdio>
#include <cstdlib>

using namespace bench;

namespace {

// Nine samples for each of the three columns, after one discarded run, make 28 child processes. An
// odd number leaves one middle sample.
constexpr int runs = 9;

// The document names no style, so the import of QtQuick.Controls resolves to whatever
// selectStyle() chose and both styles load identical text. It takes folderModel and tableModel
// from the root context, so those names must match the ones child() sets.
const char *const window = R"(
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

ApplicationWindow {
    width: 1200
    height: 800
    visible: true
    title: "Files"

    menuBar: MenuBar {
        Menu {
            title: "&File"
            Action { text: "&New"; icon.name: "document-new"; shortcut: StandardKey.New }
            Action { text: "&Open..."; icon.name: "document-open"; shortcut: StandardKey.Open }
            Action { text: "&Save"; icon.name: "document-save"; shortcut: StandardKey.Save }
            MenuSeparator {}
            Action { text: "&Quit"; icon.name: "application-exit"; shortcut: StandardKey.Quit }
        }
        Menu {
            title: "&Edit"
            Action { text: "&Undo"; icon.name: "edit-undo"; shortcut: StandardKey.Undo }
            Action { text: "&Redo"; icon.name: "edit-redo"; shortcut: StandardKey.Redo }
            MenuSeparator {}
            Action { text: "Cu&t"; icon.name: "edit-cut"; shortcut: StandardKey.Cut }
            Action { text: "&Copy"; icon.name: "edit-copy"; shortcut: StandardKey.Copy }
            Action { text: "&Paste"; icon.name: "edit-paste"; shortcut: StandardKey.Paste }
        }
        Menu {
            title: "&View"
            Action { text: "Show &tool bar"; checkable: true; checked: true }
            Action { text: "Show &status bar"; checkable: true; checked: true }
            Action { text: "&Full screen"; checkable: true }
        }
        Menu {
            title: "&Go"
            Action { text: "&Back"; icon.name: "go-previous" }
            Action { text: "&Forward"; icon.name: "go-next" }
            Action { text: "&Home"; icon.name: "go-home" }
        }
        Menu {
            title: "&Help"
            Action { text: "&About"; icon.name: "help-about" }
        }
    }

    header: ToolBar {
        RowLayout {
            anchors.fill: parent
            ToolButton { icon.name: "document-new"; display: AbstractButton.IconOnly; text: "New" }
            ToolButton { icon.name: "document-open"; display: AbstractButton.IconOnly; text: "Open" }
            ToolButton { icon.name: "document-save"; display: AbstractButton.IconOnly; text: "Save" }
            ToolSeparator {}
            ToolButton { icon.name: "edit-undo"; display: AbstractButton.IconOnly; text: "Undo" }
            ToolButton { icon.name: "edit-redo"; display: AbstractButton.IconOnly; text: "Redo" }
            ToolButton { icon.name: "edit-delete"; display: AbstractButton.IconOnly; text: "Delete" }
            ToolSeparator {}
            ComboBox { model: ["All files", "Documents", "Pictures", "Music"] }
            Item { Layout.fillWidth: true }
            SearchField { Layout.preferredWidth: 240 }
            ToolButton { icon.name: "help-about"; display: AbstractButton.IconOnly; text: "About" }
        }
    }

    footer: ToolBar {
        RowLayout {
            anchors.fill: parent
            Label { text: "Ready"; Layout.fillWidth: true }
            ProgressBar { value: 0.4 }
            Label { text: "40 items" }
        }
    }

    SplitView {
        anchors.fill: parent

        TreeView {
            id: tree
            SplitView.preferredWidth: 260
            clip: true
            model: folderModel
            delegate: TreeViewDelegate {}
            Component.onCompleted: expandRecursively()
        }

        ColumnLayout {
            SplitView.preferredWidth: 380
            spacing: 0

            TabBar {
                Layout.fillWidth: true
                TabButton { text: "Items" }
                TabButton { text: "Recent" }
                TabButton { text: "Shared" }
            }

            ListView {
                Layout.fillWidth: true
                Layout.fillHeight: true
                clip: true
                model: 40
                ScrollBar.vertical: ScrollBar {}
                delegate: ItemDelegate {
                    required property int index
                    width: ListView.view.width
                    text: "Item " + (index + 1)
                    icon.name: "text-x-generic"
                }
            }
        }

        ColumnLayout {
            SplitView.fillWidth: true

            GridLayout {
                columns: 2
                Layout.margins: 8
                Label { text: "Name:" }
                TextField { text: "report.odt"; Layout.fillWidth: true }
                Label { text: "Kind:" }
                ComboBox { model: ["Document", "Spreadsheet", "Drawing"]; Layout.fillWidth: true }
                Label { text: "Copies:" }
                SpinBox { value: 1 }
                Label { text: "Quality:" }
                Slider { value: 0.7; Layout.fillWidth: true }
                Label { text: "Options:" }
                RowLayout {
                    CheckBox { text: "Read only"; checked: true }
                    CheckBox { text: "Hidden" }
                    Switch { text: "Shared" }
                }
                Label { text: "Order:" }
                RowLayout {
                    RadioButton { text: "By name"; checked: true }
                    RadioButton { text: "By date" }
                }
                Item { width: 1; height: 1 }
                RowLayout {
                    Button { text: "Apply"; icon.name: "dialog-ok" }
                    Button { text: "Reset" }
                    Button { text: "Delete"; icon.name: "edit-delete" }
                }
            }

            ScrollView {
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.margins: 8
                TextArea {
                    text: "Notes on the quarterly report.\nThe figures for the second quarter are due on Friday; "
                          + "the summary needs a last read before it goes out.\nRemember to attach the charts."
                    wrapMode: TextEdit.Wrap
                }
            }

            HorizontalHeaderView {
                syncView: table
                Layout.fillWidth: true
                clip: true
            }
            TableView {
                id: table
                Layout.fillWidth: true
                Layout.preferredHeight: 160
                clip: true
                model: tableModel
                columnWidthProvider: () => 120
                delegate: Label {
                    required property string display
                    text: display
                    padding: 4
                }
            }
        }
    }
}
)";

// Three folders of six files beside three loose files: 21 rows, all shown.
QStandardItemModel *folderModel(QObject *parent)
{
    // The model belongs to the parent, and each item belongs to the model once it is appended, so
    // nothing here is deleted by hand.
    auto *model = new QStandardItemModel(parent);
    for (const char *folder : {"Documents", "Pictures", "Music"}) {
        auto *item = new QStandardItem(QString::fromLatin1(folder));
        for (int i = 1; i <= 6; ++i)
            item->appendRow(new QStandardItem(QStringLiteral("File %1").arg(i)));
        model->appendRow(item);
    }
    // These rows sit at the top level beside the folders and have no children, so the tree shows
    // leaves at both depths.
    for (const char *file : {"notes.txt", "todo.txt", "report.odt"})
        model->appendRow(new QStandardItem(QString::fromLatin1(file)));
    return model;
}

// Builds eight rows of four columns, each cell holding its own position counted from one: r = 0, c
// = 0 gives "1,1" and the last cell reads "8,4".
QStandardItemModel *tableModel(QObject *parent)
{
    auto *model = new QStandardItemModel(8, 4, parent);
    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 4; ++c)
            model->setItem(r, c, new QStandardItem(QStringLiteral("%1,%2").arg(r + 1).arg(c + 1)));
    // The header view takes its captions from here, since its syncView is the table that shows
    // this model. There is one label for each of the four columns.
    model->setHorizontalHeaderLabels(
        {QStringLiteral("Name"), QStringLiteral("Size"), QStringLiteral("Type"), QStringLiteral("Modified")});
    return model;
}

// The one clock of the process, built on the first call and shared by main(), which starts it, and
// the frame handler, which reads it. It must be started before any reading means anything.
QElapsedTimer &sinceMain()
{
    static QElapsedTimer timer;
    return timer;
}

// Runs in the child process: loads the window and enters the event loop. The normal way out is the
// frame handler, which ends the process with code 0; returning 1 means that no window came of the
// document.
int child(const Style &style)
{
    // The style has to be chosen before the engine loads QtQuick.Controls, because the import is
    // bound to a style at that point.
    selectStyle(style);
    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral(ZORVAN_QML_IMPORT_PATH));
    // Both models must be in the context before loadData(), which creates the objects and
    // evaluates their bindings. Parented to the engine, they live as long as it does.
    engine.rootContext()->setContextProperty(QStringLiteral("folderModel"), folderModel(&engine));
    engine.rootContext()->setContextProperty(QStringLiteral("tableModel"), tableModel(&engine));
    engine.loadData(window, documentUrl(QStringLiteral("appwindow.qml")));
    // A document that fails to load leaves no root objects, and a root that is not a window casts
    // to null; both end in the check below.
    auto *w = engine.rootObjects().isEmpty() ? nullptr : qobject_cast<QQuickWindow *>(engine.rootObjects().first());
    if (!w)
        return 1;
    // With a threaded render loop this signal comes from the render thread. The direct connection
    // runs the handler there at once, so the time does not include a wait for the main thread's
    // event loop.
    QObject::connect(w, &QQuickWindow::frameSwapped, w, [] {
        // Prints three words separated by single spaces, the form run() parses: 412,345,678 ns
        // becomes "frame 412.346" followed by the resident bytes. Changing the format means
        // changing the parser too.
        std::printf("frame %.3f %lld\n", sinceMain().nsecsElapsed() / 1e6,
                    static_cast<long long>(zorvan::residentBytes()));
        // _Exit() does not flush stdio, and output to a pipe is buffered, so without this the
        // parent would read nothing.
        std::fflush(stdout);
        // Ending here keeps later frames from printing a second line and leaves out the teardown
        // of engine and window.
        std::_Exit(0);
    }, Qt::DirectConnection);
    return QCoreApplication::exec();
}

// The figures of one child: milliseconds to its first frame and resident memory in MiB.
struct Run
{
    double ms = 0;
    double mib = 0;
};

// Starts this same program as a child, waits for it and turns its line of output into a Run. The
// style goes on the command line, the spell checking setting in the environment.
Run run(const Style &style, bool spellChecking)
{
    QProcess process;
    // Setting an environment replaces the inherited one, so it starts as a copy; the child still
    // finds its display and library settings.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Written for both cases, so that a value already set in the caller's shell cannot decide the
    // outcome.
    env.insert(QStringLiteral("SCRIVLE_SPELLCHECK"), spellChecking ? QStringLiteral("1") : QStringLiteral("0"));
    process.setProcessEnvironment(env);
    process.start(selfPath(), {QStringLiteral("--child"), style.name});
    // Blocks for up to a minute. The result is not looked at: a child that fails to start, exits
    // early or hangs without a frame is caught by the missing line below.
    process.waitForFinished(60'000);
    const QList<QByteArray> words = process.readAllStandardOutput().trimmed().split(' ');
    // Empty output splits into one empty word and so fails here, as does anything else the child
    // writes to standard output beside its frame line.
    if (words.size() != 3 || words.at(0) != "frame") {
        std::fprintf(stderr, "the %s child showed no frame:\n%s\n", qPrintable(style.name),
                     process.readAllStandardError().constData());
        // One failed child ends the whole benchmark, so no median is ever taken over an incomplete
        // set.
        std::exit(1);
    }
    // Bytes become MiB: 157286400 gives 150.
    return {words.at(1).toDouble(), words.at(2).toLongLong() / (1024.0 * 1024.0)};
}

} // namespace

int main(int argc, char **argv)
{
    // Must stay the first statement: whatever ran before it, such as creating the application
    // object, would be missing from the child's figure.
    sinceMain().start();
    // In a child this runs child() and leaves with its code; only the parent goes on. It comes
    // before the parent's own application object because a process may have just one, and the
    // child's is a QApplication.
    if (int code = 0; runAsChild(argc, argv, child, &code))
        return code;
    QCoreApplication app(argc, argv);
    // One row of the printed table: what to run, and the samples gathered so far. The two lists
    // grow together, one entry each per run.
    struct Column
    {
        QString name;
        const Style *style;
        bool spell;
        QList<double> ms, mib;
    };
    // Fusion has to stay last, since the ratios below take their base from columns.last().
    QList<Column> columns{{QStringLiteral("ours, spell checking"), &ours(), true, {}, {}},
                          {QStringLiteral("ours, no spell checking"), &ours(), false, {}, {}},
                          {QStringLiteral("Fusion"), &fusion(), false, {}, {}}};
    run(ours(), true); // the first run fills the file-system caches
    for (int i = 0; i < runs; ++i) {
        // Each round runs every column once, so a machine that slows down midway affects all three
        // rather than the one being measured. The reference is needed for the samples to land in
        // the column itself.
        for (Column &c : columns) {
            const Run r = run(*c.style, c.spell);
            c.ms << r.ms;
            c.mib << r.mib;
        }
    }
    std::printf("An application window of about 100 controls: first frame from main() and resident memory then, "
                "median of %d runs (%s)\n", runs, qPrintable(machineLine()));
    // Fusion's medians divide every row, its own included, so its ratios print as 1.00.
    const double fusionMs = median(columns.last().ms);
    const double fusionMib = median(columns.last().mib);
    QList<QStringList> table{{QStringLiteral("style"), QStringLiteral("ms"), QStringLiteral("MiB"),
                              QStringLiteral("ms/Fusion"), QStringLiteral("MiB/Fusion")}};
    for (const Column &c : std::as_const(columns)) {
        // Time and memory are reduced separately, so the two medians of a row may come from
        // different runs.
        const double ms = median(c.ms), mib = median(c.mib);
        // A ratio above 1 means slower or larger than Fusion: 300 ms against 200 ms prints 1.50.
        table << QStringList{c.name, QString::number(ms, 'f', 1), QString::number(mib, 'f', 1),
                             QString::number(ms / fusionMs, 'f', 2), QString::number(mib / fusionMib, 'f', 2)};
    }
    printTable(table);
    return 0;
}
