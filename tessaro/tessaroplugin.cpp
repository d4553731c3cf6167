// The framework's engine-extension plugin. The engine initialises it once for
// each engine that imports the framework, on that engine's thread, while it
// loads the documents that import it: before the first icon is made.
#include "icon.h"

#include <QtQml/qqmlextensionplugin.h>

void qml_register_types_org_zorvan_tessaro();

class org_zorvan_tessaroPlugin : public QQmlEngineExtensionPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QQmlEngineExtensionInterface_iid)

public:
    explicit org_zorvan_tessaroPlugin(QObject *parent = nullptr) : QQmlEngineExtensionPlugin(parent)
    {
        // Keeps the registration function in the library.
        volatile auto registration = &qml_register_types_org_zorvan_tessaro;
        Q_UNUSED(registration)
    }

    void initializeEngine(QQmlEngine *, const char *) override { Icon::prepareThemeLookups(); }
};

#include "tessaroplugin.moc"
