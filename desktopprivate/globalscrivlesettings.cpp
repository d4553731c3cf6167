/*
 * Holds the spell checking default, read from the environment at construction and changed
 * afterwards through a setter that signals real changes only.
 */
#include "globalscrivlesettings.h"

GlobalScrivleSettings::GlobalScrivleSettings(QObject *parent)
    : QObject(parent)
    , m_checkerEnabledByDefault(defaultFromEnvironment())
{
}

bool GlobalScrivleSettings::defaultFromEnvironment()
{
    const QString value = qEnvironmentVariable("SCRIVLE_SPELLCHECK").trimmed().toLower();
    // Only these four words turn it off: " OFF " becomes "off" and gives false, while an unset or
    // empty variable gives true.
    return !(value == QLatin1String("0") || value == QLatin1String("false") || value == QLatin1String("no")
             || value == QLatin1String("off"));
}

void GlobalScrivleSettings::setCheckerEnabledByDefault(bool enabled)
{
    if (m_checkerEnabledByDefault == enabled)
        return;
    m_checkerEnabledByDefault = enabled;
    emit checkerEnabledByDefaultChanged();
}
