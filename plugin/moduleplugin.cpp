// The module's engine-extension plugin. The engine initialises it once for
// each engine that imports the module, on that engine's thread, before any of
// the module's documents is created there.
#include "translationloader.h"

#include <QtQml/qqmlextensionplugin.h>

void qml_register_types_org_zorvan_desktop();

class org_zorvan_desktopPlugin : public QQmlEngineExtensionPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QQmlEngineExtensionInterface_iid)

public:
    explicit org_zorvan_desktopPlugin(QObject *parent = nullptr) : QQmlEngineExtensionPlugin(parent)
    {
        // Keeps the registration function in the library.
        volatile auto registration = &qml_register_types_org_zorvan_desktop;
        Q_UNUSED(registration)
    }

    // An engine loads the library from its loading thread, so the start-up
    // routine could only queue the catalogues to the event loop; a first
    // scene created before the loop runs would keep its source texts. The
    // queued loading runs here instead when this is the application's thread.
    void initializeEngine(QQmlEngine *, const char *) override { loadPendingCatalogues(); }
};

#include "moduleplugin.moc"
