// What the sweeps share: the context each type of the module is shown in, the
// models those contexts read, and the record of everything the engine prints.
#pragma once

#include <QtCore/qbytearray.h>
#include <QtCore/qstringlist.h>
#include <QtCore/qvariant.h>
#include <QtGui/qstandarditemmodel.h>

#include <QtCore/qspan.h>

class QObject;
class QQmlEngine;
class QQuickItem;
class QQuickWindow;

namespace sweep {

// The context a type needs.  The control under test has the id "target", or
// a delegate hands itself to root.subject.  A case may declare sweepOpen()
// (called after creation) and sweepExtra() (called once more near the end).
struct Context
{
    const char *type;
    const char *qml;
};

QSpan<const Context> contexts();

// The document that shows one type in its context, under the root item
// "root" (480 by 360).  rootExtra is declared on the root; styleModule names
// the module the controls come from.
QByteArray documentFor(const QString &type, const QString &rootExtra,
                       const QByteArray &styleModule = QByteArrayLiteral("org.zorvan.desktop"));

// The 51 types the module's qmldir lists.
QStringList moduleTypes();

// The models the contexts read by name: "treeModel" (three levels) and
// "tableModel" (four rows, three columns, with header titles).
struct Models
{
    QStandardItemModel tree;
    QStandardItemModel table;
    Models() { fill(); }
    // Back to the rows above, for a case that changed them.
    void fill();
};

// An engine with the build's import path and the models set as context
// properties.
QQmlEngine *newEngine(Models &models, QObject *parent);

// Everything the engine prints, of any kind, while installed.
namespace messages {
void install();
void uninstall();
QStringList &recorded();
} // namespace messages

// A rendered frame: paint code runs too.
void frame(QQuickWindow *window);

// The item a user points at: the control, or a popup's item.
QQuickItem *itemOf(QObject *subject);

// Writes name ("first.value": a property of a grouped object; "icon.name": of
// a value type) where object has it, through QML's own conversions, then
// renders a frame.  An invalid value resets a resettable property.  Answers
// whether the property was there to write.
bool write(QQuickWindow *window, QObject *object, const char *name, const QVariant &value);

// A message that a row may print, with why.  The row fails on any other
// message, and turns into an unexpected pass (a failure) once the message is
// gone, so the entry has to go with it.
struct Known
{
    const char *type; // nullptr: every type
    const char *row; // nullptr: every row of the type
    const char *message;
};

// Fails the current test on any recorded message that no entry of known for
// type and row explains, or on an entry whose message was not printed.
void verifyMessages(const QString &type, const QString &row, QSpan<const Known> known);

} // namespace sweep
