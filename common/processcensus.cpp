/*
 * Keeps a roll of the QObjects created while a census exists, by way of Qt's object hooks, and
 * reads the process's resident memory. The hooks carry no context, so the static callbacks find
 * the census through one global pointer, update the roll under its mutex and pass the object on to
 * the hook installed before.
 */
#include "processcensus.h"

#include <QtCore/private/qhooks_p.h>
#include <QtCore/qfile.h>
#include <QtCore/qmap.h>
#include <QtCore/qobject.h>

#include <unistd.h>

#include <algorithm>
#include <atomic>

namespace zorvan {

namespace {
std::atomic<ObjectCensus *> running = nullptr;
}

ObjectCensus::ObjectCensus()
{
    // The single global pointer allows one census at a time.
    Q_ASSERT(!running);
    previousAdd = qtHookData[QHooks::AddQObject];
    previousRemove = qtHookData[QHooks::RemoveQObject];
    // Set before the hooks are installed, so that the first callback already finds the census.
    running = this;
    qtHookData[QHooks::AddQObject] = reinterpret_cast<quintptr>(&added);
    qtHookData[QHooks::RemoveQObject] = reinterpret_cast<quintptr>(&removed);
}

ObjectCensus::~ObjectCensus()
{
    // Puts back what the constructor found, so hooks installed after it have to be taken out
    // first.
    qtHookData[QHooks::AddQObject] = previousAdd;
    qtHookData[QHooks::RemoveQObject] = previousRemove;
    running = nullptr;
}

void ObjectCensus::added(QObject *object)
{
    ObjectCensus *census = running;
    if (!census)
        return;
    {
        QMutexLocker lock(&census->mutex);
        census->roll.insert(object);
    }
    // Called after the lock is released, so the earlier hook never runs while the mutex is held.
    if (census->previousAdd)
        reinterpret_cast<QHooks::AddQObjectCallback>(census->previousAdd)(object);
}

void ObjectCensus::removed(QObject *object)
{
    ObjectCensus *census = running;
    if (!census)
        return;
    {
        QMutexLocker lock(&census->mutex);
        // An object older than the census or the last clear() is not on the roll, and removing it
        // changes nothing.
        census->roll.remove(object);
    }
    if (census->previousRemove)
        reinterpret_cast<QHooks::RemoveQObjectCallback>(census->previousRemove)(object);
}

QSet<QObject *> ObjectCensus::alive() const
{
    QMutexLocker lock(&mutex);
    return roll;
}

qsizetype ObjectCensus::count() const
{
    QMutexLocker lock(&mutex);
    return roll.size();
}

void ObjectCensus::clear()
{
    QMutexLocker lock(&mutex);
    roll.clear();
}

// Reads each object's class, so all of them must still be alive.
QString ObjectCensus::describe(const QList<QObject *> &objects)
{
    QMap<QString, int> classes;
    for (const QObject *o : objects)
        ++classes[QString::fromLatin1(o->metaObject()->className())];
    QList<std::pair<int, QString>> byCount;
    for (auto it = classes.cbegin(); it != classes.cend(); ++it)
        byCount.append({it.value(), it.key()});
    // The map yields names in order and the stable sort keeps that order for equal counts, as in
    // "5 QObject, 3 QAction, 3 QTimer".
    std::stable_sort(byCount.begin(), byCount.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
    QStringList parts;
    for (const auto &[n, name] : std::as_const(byCount))
        parts << QStringLiteral("%1 %2").arg(n).arg(name);
    return parts.join(QLatin1String(", "));
}

qint64 residentBytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    // The second field counts resident pages: 2560 pages of 4096 bytes are 10485760 bytes. 0 means
    // the figure could not be read.
    return fields.size() > 1 ? fields.at(1).toLongLong() * sysconf(_SC_PAGESIZE) : 0;
}

} // namespace zorvan
