// The table through which the QML engine finds the ahead-of-time compiled
// unit of each of the module's documents.
#pragma once

#include <QtQml/qqmlprivate.h>

class QUrl;

namespace CompiledUnitRegistry {

// Creates the registry on first use (thread-safe, once) and answers whether it
// is live. After teardown it stays destroyed and is never rebuilt.
bool ensure();

// The compiled-unit lookup hook registered with the QML type registry.
const QQmlPrivate::CachedQmlUnit *unitForUrl(const QUrl &url);

} // namespace CompiledUnitRegistry
