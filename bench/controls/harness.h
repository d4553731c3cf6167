// Shared pieces of the benchmarks: the styles compared, the module's types,
// the document that creates one instance of a type in the context it needs,
// and small helpers for timing and tables.
#pragma once

#include <QtCore/qlist.h>
#include <QtCore/qstring.h>
#include <QtCore/qstringlist.h>

class QQmlComponent;
class QQmlEngine;
class QUrl;
class QQuickWindow;

namespace bench {

struct Style
{
    QString name;   // as printed: "ours", "Fusion", "Basic"
    QString module; // the import that selects it
};

const Style &ours();
const Style &fusion();
const Style &basic();
const Style &styleNamed(const QString &name);

// The module's types, in qmldir order.
QStringList moduleTypes();

// Whether the module's document for the type is written: anything beyond a
// bare template (its root object holding nothing but an id).
bool isWritten(const QString &type);

// How many instances of the type one document creates (rows of a list or
// tree view; 1 for everything else), for per-instance figures.
int instancesPerDocument(const QString &type);

// A document creating one instance of `type` (or one list or tree view of
// them) with the given style, its top object an Item or a Popup that takes the
// window's content item as its parent.
QByteArray document(const Style &style, const QString &type);

// A document of a window's content: one of each of `types`.
QByteArray allControlsDocument(const Style &style, const QStringList &types);

// An engine set up alike for every style: the build's import tree, the models
// the tree and header views show, and, as in an application, the window's
// incubation controller for asynchronous loading.
QQmlEngine *newEngine(QQuickWindow *window, QObject *parent = nullptr);

// The address a benchmark gives a document it makes: under qrc:, where the
// engine looks for the folder's qmldir at once. With a scheme of its own it
// would ask the network stack for it, which first loads the system's TLS
// certificates: tens of milliseconds in every start-up, and memory in every
// process, alike for every style.
QUrl documentUrl(const QString &name);

// Gives the component its data and waits until it has loaded; false (and the
// errors printed) when it cannot be created.
bool load(QQmlComponent &component, const QByteArray &data, const QUrl &url, bool quiet = false);

// Prints each distinct message once, so that a warning repeated for every
// instance does not drown the tables.
void printMessagesOnce();

// Selects the style that QtQuick.Controls means for the process.
void selectStyle(const Style &style);

double median(QList<double> values);

// The command line of this program's own child runs: argv[0] with arguments.
QString selfPath();

// A child run is started as "--child STYLE". When this process is one, runs
// child(STYLE) on a QApplication, stores its exit code and answers true.
bool runAsChild(int argc, char **argv, int (*child)(const Style &), int *exitCode);

// Prints an aligned table; the first row is the header.
void printTable(const QList<QStringList> &rows);

QString machineLine();

} // namespace bench
