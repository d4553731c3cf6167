// The library's one static initialiser. Every object below is constructed at
// load in the order written and destroyed at unload in the reverse order, so
// each registration is undone after everything registered after it.
#include "compiledunitregistry.h"
#include "translationloader.h"

#include <QtCore/qcoreapplication.h>
#include <QtQml/qqml.h>
#include <QtQml/qqmlmoduleregistration.h>

// Resource trees compiled by rcc without their self-registration.
int qInitResources_searchfield_tree();
int qCleanupResources_searchfield_tree();
int qInitResources_document_tree();
int qCleanupResources_document_tree();
int qInitResources_qmldir_tree();
int qCleanupResources_qmldir_tree();

Q_DECL_EXPORT void qml_register_types_org_zorvan_desktop()
{
    // All types come from the qmldir and the documents.
    qmlRegisterModule("org.zorvan.desktop", 1, 0);
}

namespace {

struct ResourceTree
{
    int (*cleanup)();
    ResourceTree(int (*init)(), int (*cleanup)()) : cleanup(cleanup) { init(); }
    ~ResourceTree() { cleanup(); }
    Q_DISABLE_COPY_MOVE(ResourceTree)
};

struct CatalogueRoutine
{
    CatalogueRoutine() { qAddPreRoutine(scheduleCatalogueLoading); }
};

// 1. The search field's document.
const ResourceTree searchFieldTree(qInitResources_searchfield_tree, qCleanupResources_searchfield_tree);
// 2. The other 50 documents.
const ResourceTree documentTree(qInitResources_document_tree, qCleanupResources_document_tree);
// 3. The compiled-unit registry; its creation registers its own teardown.
const bool registryReady = CompiledUnitRegistry::ensure();
// 4. Catalogue loading when the application object starts (no undo).
const CatalogueRoutine catalogueRoutine;
// 5. The qmldir.
const ResourceTree qmldirTree(qInitResources_qmldir_tree, qCleanupResources_qmldir_tree);
// 6. The module itself.
const QQmlModuleRegistration moduleRegistration("org.zorvan.desktop", qml_register_types_org_zorvan_desktop);

} // namespace
