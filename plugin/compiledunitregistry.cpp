/*
 * Answers the QML engine's lookups for precompiled documents, from a hash that maps resource paths
 * to unit records. ensure() builds the hash once and registers unitForUrl() as the engine's lookup
 * hook; unitForUrl() in turn calls ensure() before it reads the hash. An atomic state moves from
 * NotCreated to Live to Destroyed and tells callers whether the hash may be used. At exit or
 * unload the hook is withdrawn and the hash freed.
 */
#include "compiledunitregistry.h"
#include "documents.h"

#include <QtCore/qdir.h>
#include <QtCore/qhash.h>
#include <QtCore/qstring.h>
#include <QtCore/qurl.h>

#include <atomic>
#include <cstdlib>
#include <mutex>

// qmlcachegen emits each document's compiled data and its table of native
// functions; the cached-unit records that tie the two together live here.
#define ZORVAN_DECLARE_UNIT(name)                                                            \
    namespace QmlCacheGeneratedCode { namespace _qt_qml_org_zorvan_desktop_##name##_qml {   \
        extern const unsigned char qmlData[];                                                \
        extern const QQmlPrivate::AOTCompiledFunction aotBuiltFunctions[];                   \
        const QQmlPrivate::CachedQmlUnit unit = {                                            \
            reinterpret_cast<const QV4::CompiledData::Unit *>(&qmlData), &aotBuiltFunctions[0], \
            nullptr};                                                                        \
    } }
// The same list is expanded again in create(), so a document added to it gets both its record and
// its table entry.
ZORVAN_DESKTOP_DOCUMENTS(ZORVAN_DECLARE_UNIT)
#undef ZORVAN_DECLARE_UNIT

namespace CompiledUnitRegistry {
namespace {

enum State { NotCreated, Live, Destroyed };

using Table = QHash<QString, const QQmlPrivate::CachedQmlUnit *>;

// Constant-initialised: valid before any static constructor of the library runs.
std::atomic<int> state{NotCreated};
Table *table = nullptr;
std::once_flag created;

void teardown()
{
    // The hook is identified by its function address and goes first, so the engine no longer holds
    // it when the table is deleted.
    QQmlPrivate::qmlunregister(QQmlPrivate::QmlUnitCacheHookRegistration, quintptr(&unitForUrl));
    delete table;
    table = nullptr;
    state.store(Destroyed, std::memory_order_release);
}

void create()
{
    auto *entries = new Table;
    // 50 tree documents plus SearchField. This only preallocates; the hash would still grow for a
    // longer list.
    entries->reserve(51);
#define ZORVAN_INSERT_UNIT(name)                                                      \
    entries->insert(QStringLiteral("/qt/qml/org/zorvan/desktop/" #name ".qml"),      \
                    &QmlCacheGeneratedCode::_qt_qml_org_zorvan_desktop_##name##_qml::unit);
    ZORVAN_DESKTOP_DOCUMENTS(ZORVAN_INSERT_UNIT)
#undef ZORVAN_INSERT_UNIT
    table = entries;

    QQmlPrivate::RegisterQmlUnitCacheHook hook;
    hook.structVersion = 0;
    hook.lookupCachedQmlUnit = &unitForUrl;
    QQmlPrivate::qmlregister(QQmlPrivate::QmlUnitCacheHookRegistration, &hook);

    // Release pairs with the acquire loads in ensure(): a thread that reads Live also sees the
    // filled table.
    state.store(Live, std::memory_order_release);
    // Runs when the library is unloaded (or the process exits), in reverse
    // order of the other registrations the initialiser made.
    std::atexit(teardown);
}

} // namespace

bool ensure()
{
    switch (state.load(std::memory_order_acquire)) {
    case Live:
        return true;
    case Destroyed:
        return false;
    default:
        // Threads arriving together wait here until create() has finished, then read the state it
        // left.
        std::call_once(created, create);
        return state.load(std::memory_order_acquire) == Live;
    }
}

const QQmlPrivate::CachedQmlUnit *unitForUrl(const QUrl &url)
{
    if (url.scheme() != QLatin1String("qrc"))
        return nullptr;
    QString path = QDir::cleanPath(url.path(QUrl::FullyDecoded));
    if (path.isEmpty())
        return nullptr;
    // The keys start with a slash, so "qrc:qt/qml/x.qml" is looked up as "/qt/qml/x.qml".
    if (!path.startsWith(QLatin1Char('/')))
        path.prepend(QLatin1Char('/'));
    if (!ensure())
        return nullptr;
    return table->value(path, nullptr);
}

} // namespace CompiledUnitRegistry
