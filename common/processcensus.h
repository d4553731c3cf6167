// What the process holds, for the benchmarks and the soak test: the QObjects
// alive, counted with QtCore's object hooks, and its resident memory.
#pragma once

#include <QtCore/qlist.h>
#include <QtCore/qmutex.h>
#include <QtCore/qset.h>
#include <QtCore/qstring.h>

class QObject;

namespace zorvan {

// Each object created while a census runs, on any thread, is on its roll
// until it is destroyed.
class ObjectCensus
{
public:
    // One census at a time: it chains to hooks installed before it.
    ObjectCensus();
    ~ObjectCensus();
    ObjectCensus(const ObjectCensus &) = delete;
    ObjectCensus &operator=(const ObjectCensus &) = delete;

    // The objects created since the census started, or was cleared, and
    // still alive.
    QSet<QObject *> alive() const;
    qsizetype count() const;
    void clear();

    // "3 QQuickText, 1 QQuickRectangle": the classes of objects, most
    // frequent first, for a report.
    static QString describe(const QList<QObject *> &objects);

private:
    static void added(QObject *object);
    static void removed(QObject *object);

    mutable QMutex mutex;
    QSet<QObject *> roll;
    quintptr previousAdd = 0;
    quintptr previousRemove = 0;
};

// The resident memory of the process in bytes, from /proc/self/statm.
qint64 residentBytes();

} // namespace zorvan
