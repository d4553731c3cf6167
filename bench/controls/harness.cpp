/*
 * Turns a type name into QML source, compiles that source in a prepared engine, and reduces and
 * prints the figures a benchmark collects. A type name from the qmldir goes through body(), which
 * picks the content the type needs, and document() puts the style's import in front; load() then
 * compiles the bytes. The list and tree documents, the tree model and the per-instance divisor
 * share one row count, so they must change together. The engine has to come from newEngine(),
 * because some bodies refer to models by the names it sets in the root context. selectStyle()
 * belongs before any QML that imports the controls is loaded.
 */
#include "harness.h"

#include <QtCore/qcoreapplication.h>
#include <QtCore/qfile.h>
#include <QtCore/qregularexpression.h>
#include <QtCore/qthread.h>
#include <QtGui/qstandarditemmodel.h>
#include <QtCore/qset.h>
#include <QtQml/qqmlcomponent.h>
#include <QtQml/qqmlcontext.h>
#include <QtQml/qqmlengine.h>
#include <QtQuick/qquickwindow.h>
#include <QtQuickControls2/qquickstyle.h>
#include <QtWidgets/qapplication.h>

#include <algorithm>
#include <cstdio>

namespace bench {

// Built on the first call and the same object afterwards, so callers may keep its address and
// compare styles by pointer. The name also serves as the command-line key and as a folder in
// document URLs.
const Style &ours()
{
    static const Style s{QStringLiteral("ours"), QStringLiteral("org.zorvan.desktop")};
    return s;
}

const Style &fusion()
{
    static const Style s{QStringLiteral("Fusion"), QStringLiteral("QtQuick.Controls.Fusion")};
    return s;
}

const Style &basic()
{
    static const Style s{QStringLiteral("Basic"), QStringLiteral("QtQuick.Controls.Basic")};
    return s;
}

// The match is exact and case-sensitive: "Fusion" is found, "fusion" ends the process through
// qFatal, so a caller never gets an invalid reference.
const Style &styleNamed(const QString &name)
{
    for (const Style *s : {&ours(), &fusion(), &basic()}) {
        if (s->name == name)
            return *s;
    }
    qFatal("unknown style %s", qPrintable(name));
}

QStringList moduleTypes()
{
    QFile qmldir(QStringLiteral(ZORVAN_QML_IMPORT_PATH "/org/zorvan/desktop/qmldir"));
    if (!qmldir.open(QIODevice::ReadOnly | QIODevice::Text))
        qFatal("cannot read %s", qPrintable(qmldir.fileName()));
    // The back-reference demands that the file is named after the type: "Button 1.0 Button.qml"
    // yields Button, while lines with a prefix such as "singleton", another version or a different
    // file name are passed over.
    static const QRegularExpression typeLine(QStringLiteral("^(\\w+) 1\\.0 \\1\\.qml$"));
    QStringList types;
    for (const QByteArray &line : qmldir.readAll().split('\n')) {
        const auto match = typeLine.match(QString::fromUtf8(line.trimmed()));
        if (match.hasMatch())
            types << match.captured(1);
    }
    return types;
}

bool isWritten(const QString &type)
{
    QFile file(QStringLiteral(ZORVAN_QML_IMPORT_PATH "/org/zorvan/desktop/%1.qml").arg(type));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        qFatal("cannot read %s", qPrintable(file.fileName()));
    QString source = QString::fromUtf8(file.readAll());
    // The dot has to match newlines here so that a block comment over several lines goes as a
    // whole; the line comment uses [^\n] to stop at its own end.
    static const QRegularExpression comments(QStringLiteral("//[^\n]*|/\\*.*?\\*/"),
                                             QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression headers(QStringLiteral("^\\s*(import|pragma)\\b[^\n]*$"),
                                            QRegularExpression::MultilineOption);
    static const QRegularExpression bare(QStringLiteral("^\\s*T\\.\\w+\\s*\\{\\s*(id\\s*:\\s*\\w+\\s*;?\\s*)?\\}\\s*$"));
    // Both removals must come before the match, since the bare pattern is anchored to the whole
    // text and any leftover header or comment would make a bare template look written.
    source.remove(comments).remove(headers);
    return !bare.match(source).hasMatch();
}

// Rows in the list and tree contexts.
static constexpr int rows = 20;

static bool isListDelegate(const QString &type)
{
    static const QStringList delegates{QStringLiteral("ItemDelegate"), QStringLiteral("CheckDelegate"),
                                       QStringLiteral("RadioDelegate"), QStringLiteral("SwitchDelegate"),
                                       QStringLiteral("SwipeDelegate")};
    return delegates.contains(type);
}

// Has to agree with body(): the types it wraps in a view of `rows` rows are the ones counted as
// `rows` here, otherwise per-instance figures are off by that factor.
int instancesPerDocument(const QString &type)
{
    return isListDelegate(type) || type == QLatin1String("TreeViewDelegate") ? rows : 1;
}

static QString body(const QString &type)
{
    static const QStringList withText{
        QStringLiteral("Label"), QStringLiteral("Button"), QStringLiteral("ToolButton"),
        QStringLiteral("DelayButton"), QStringLiteral("RoundButton"), QStringLiteral("CheckBox"),
        QStringLiteral("RadioButton"), QStringLiteral("Switch"), QStringLiteral("TabButton"),
        QStringLiteral("MenuItem"), QStringLiteral("MenuBarItem"), QStringLiteral("TextField"),
        QStringLiteral("TextArea"), QStringLiteral("ToolTip")};
    // The view is 2000 high for 20 rows, so all of them are instantiated as long as a row is no
    // taller than 100. A view creates delegates just for the area it shows, and a shorter one
    // would break the division by instancesPerDocument().
    if (isListDelegate(type)) {
        return QStringLiteral("ListView { width: 300; height: 2000; model: %1\n"
                              "    delegate: %2 { required property int index; width: 300; text: \"Row \" + index } }")
            .arg(rows).arg(type);
    }
    // treeModel is the context property set by newEngine(). The tree starts collapsed, so its rows
    // are the top-level items.
    if (type == QLatin1String("TreeViewDelegate"))
        return QStringLiteral("TreeView { width: 300; height: 2000; model: treeModel; delegate: TreeViewDelegate {} }");
    if (type == QLatin1String("HorizontalHeaderView") || type == QLatin1String("VerticalHeaderView"))
        return QStringLiteral("%1 { width: 400; height: 200; model: tableModel }").arg(type);
    if (type == QLatin1String("ComboBox"))
        return QStringLiteral("ComboBox { model: [\"One\", \"Two\", \"Three\"] }");
    if (type == QLatin1String("GroupBox") || type == QLatin1String("Page") || type == QLatin1String("Dialog")
        || type == QLatin1String("Menu"))
        return QStringLiteral("%1 { title: \"Title\" }").arg(type);
    if (type == QLatin1String("DialogButtonBox"))
        return QStringLiteral("DialogButtonBox { standardButtons: DialogButtonBox.Ok | DialogButtonBox.Cancel }");
    if (withText.contains(type))
        return QStringLiteral("%1 { text: \"%1\" }").arg(type);
    return type + QStringLiteral(" {}");
}

QByteArray document(const Style &style, const QString &type)
{
    return QStringLiteral("import QtQuick\nimport %1\n%2\n").arg(style.module, body(type)).toUtf8();
}

QByteArray allControlsDocument(const Style &style, const QStringList &types)
{
    QString doc = QStringLiteral("import QtQuick\nimport %1\nFlow {\n    anchors.fill: parent\n").arg(style.module);
    for (const QString &type : types) {
        // The pattern must match the text body() writes, line break included. The tree view names
        // a model instead of a number, so this leaves it alone and the smaller height below is
        // what limits its rows.
        QString b = body(type);
        // One row is enough in the one-of-each window.
        b.replace(QStringLiteral("model: %1\n").arg(rows), QStringLiteral("model: 1\n"));
        b.replace(QStringLiteral("height: 2000"), QStringLiteral("height: 60"));
        doc += QStringLiteral("    ") + b + QLatin1Char('\n');
    }
    return (doc + QStringLiteral("}\n")).toUtf8();
}

// The child under each folder makes the row expandable, so the delegate has its indicator to show.
// The model takes ownership of the items, and the parent owns the model.
static QStandardItemModel *treeModel(QObject *parent)
{
    auto *model = new QStandardItemModel(parent);
    for (int r = 0; r < rows; ++r) {
        auto *item = new QStandardItem(QStringLiteral("Folder %1").arg(r));
        item->appendRow(new QStandardItem(QStringLiteral("Item")));
        model->appendRow(item);
    }
    return model;
}

static QStandardItemModel *tableModel(QObject *parent)
{
    auto *model = new QStandardItemModel(5, 5, parent);
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 5; ++c)
            model->setItem(r, c, new QStandardItem(QStringLiteral("%1,%2").arg(r).arg(c)));
    model->setHorizontalHeaderLabels({QStringLiteral("Name"), QStringLiteral("Size"), QStringLiteral("Type"),
                                      QStringLiteral("Date"), QStringLiteral("Owner")});
    return model;
}

// Without a parent the caller owns the engine; the two models are its children and go with it. The
// window must not be null, and its controller is handed to this engine, so engines in use together
// need a window each.
QQmlEngine *newEngine(QQuickWindow *window, QObject *parent)
{
    auto *engine = new QQmlEngine(parent);
    engine->setIncubationController(window->incubationController());
    engine->addImportPath(QStringLiteral(ZORVAN_QML_IMPORT_PATH));
    engine->rootContext()->setContextProperty(QStringLiteral("treeModel"), treeModel(engine));
    engine->rootContext()->setContextProperty(QStringLiteral("tableModel"), tableModel(engine));
    return engine;
}

QUrl documentUrl(const QString &name)
{
    return QUrl(QStringLiteral("qrc:/bench/") + name);
}

// Loading may finish asynchronously, so events are processed until the component leaves the
// loading state; an application object must exist. `quiet` silences the error text only, the
// result is still false.
bool load(QQmlComponent &component, const QByteArray &data, const QUrl &url, bool quiet)
{
    component.setData(data, url);
    while (component.isLoading())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    if (!component.isReady() && !quiet)
        std::fprintf(stderr, "%s", qPrintable(component.errorString()));
    return component.isReady();
}

// Messages are told apart by their text alone: the same words as a warning and as a debug line are
// printed once.
static void printOnce(QtMsgType, const QMessageLogContext &, const QString &message)
{
    static QSet<QString> seen;
    if (!seen.contains(message)) {
        seen.insert(message);
        std::fprintf(stderr, "%s\n", qPrintable(message));
    }
}

void printMessagesOnce()
{
    qInstallMessageHandler(printOnce);
}

void selectStyle(const Style &style)
{
    // A style outside Qt is selected by its module name, the built-in ones by their short name,
    // such as "Fusion".
    QQuickStyle::setStyle(style.module == ours().module ? style.module : style.name);
}

// Sorts its own copy, leaving the caller's list in order. {4, 1, 3} gives 3, {4, 1, 3, 2} gives (2
// + 3) / 2 = 2.5, and an empty list gives 0.
double median(QList<double> values)
{
    if (values.isEmpty())
        return 0;
    std::sort(values.begin(), values.end());
    const qsizetype n = values.size();
    return n % 2 ? values.at(n / 2) : (values.at(n / 2 - 1) + values.at(n / 2)) / 2;
}

// Gives the path of the executable without arguments, which the caller passes separately. Needs an
// application object.
QString selfPath()
{
    return QCoreApplication::applicationFilePath();
}

bool runAsChild(int argc, char **argv, int (*child)(const Style &), int *exitCode)
{
    // Tested before an application is created: a process may hold one at a time, and after a false
    // answer the caller makes its own. exitCode is then left untouched.
    if (argc != 3 || qstrcmp(argv[1], "--child") != 0)
        return false;
    QApplication app(argc, argv);
    printMessagesOnce();
    *exitCode = child(styleNamed(QString::fromLocal8Bit(argv[2])));
    return true;
}

// Two passes: the first finds the widest cell of each column, the second pads to it. Rows may
// differ in length, as the width list grows with the longest one.
void printTable(const QList<QStringList> &rows)
{
    QList<qsizetype> widths;
    for (const QStringList &row : rows) {
        for (qsizetype i = 0; i < row.size(); ++i) {
            if (widths.size() <= i)
                widths << 0;
            widths[i] = std::max(widths[i], row.at(i).size());
        }
    }
    for (const QStringList &row : rows) {
        QString line;
        for (qsizetype i = 0; i < row.size(); ++i) {
            // Names left, figures right.
            line += i == 0 ? row.at(i).leftJustified(widths[i]) : row.at(i).rightJustified(widths[i]);
            line += QStringLiteral("  ");
        }
        std::printf("%s\n", qPrintable(line.trimmed()));
    }
    std::fflush(stdout);
}

QString machineLine()
{
    // The load average tells how busy the machine was while measuring.
    QFile loadavg(QStringLiteral("/proc/loadavg"));
    // Stays "?" where the file cannot be read; otherwise the first field, the one-minute average,
    // is taken.
    QString load = QStringLiteral("?");
    if (loadavg.open(QIODevice::ReadOnly))
        load = QString::fromLatin1(loadavg.readAll()).section(QLatin1Char(' '), 0, 0);
    return QStringLiteral("%1 cores, load average %2, Qt %3, QPA %4")
        .arg(QThread::idealThreadCount())
        .arg(load, QString::fromLatin1(qVersion()), qEnvironmentVariable("QT_QPA_PLATFORM", QStringLiteral("default")));
}

} // namespace bench
