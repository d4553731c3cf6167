/*
 * Holds application-wide input flags in one object, made on first use and shared by C++ and QML.
 * Two flags start from environment variables and later change only through their setters; the
 * touch flag also follows the events seen by a filter on the application object. The setters
 * signal only real changes, so a run of mouse moves notifies at most once.
 */
#include "settings.h"

#include <QtCore/qcoreapplication.h>
#include <QtCore/qpointer.h>
#include <QtGui/qevent.h>
#include <QtGui/qinputdevice.h>
#include <QtQml/qjsengine.h>

namespace {
bool envFlag(const char *name, bool fallback)
{
    // Unset or blank gives the fallback; other text is false unless it is one of the four words,
    // so "0" turns a flag off even where the fallback is true.
    const QByteArray value = qgetenv(name).trimmed().toLower();
    if (value.isEmpty())
        return fallback;
    return value == "1" || value == "true" || value == "on" || value == "yes";
}
} // namespace

Settings *Settings::instance()
{
    // The application deletes its child; the QPointer then reads null instead of dangling.
    static QPointer<Settings> settings;
    if (!settings) {
        settings = new Settings;
        if (QCoreApplication::instance())
            settings->setParent(QCoreApplication::instance());
    }
    return settings;
}

Settings *Settings::create(QQmlEngine *, QJSEngine *)
{
    Settings *settings = instance();
    // The QML engine would otherwise own the singleton and delete it while C++ still uses it.
    QJSEngine::setObjectOwnership(settings, QJSEngine::CppOwnership);
    return settings;
}

Settings::Settings()
{
#if defined(Q_OS_ANDROID) || defined(Q_OS_IOS)
    constexpr bool mobilePlatform = true;
#else
    constexpr bool mobilePlatform = false;
#endif
    m_isMobile = envFlag("TESSARO_MOBILE", mobilePlatform);
    // Must follow the line above, whose result is the fallback: TESSARO_MOBILE=1 alone turns on
    // both flags.
    m_tabletMode = envFlag("TESSARO_TABLET_MODE", m_isMobile);
    if (QCoreApplication::instance())
        QCoreApplication::instance()->installEventFilter(this);
}

void Settings::setTabletMode(bool on)
{
    if (on != m_tabletMode) {
        m_tabletMode = on;
        emit tabletModeChanged();
    }
}

void Settings::setIsMobile(bool on)
{
    if (on != m_isMobile) {
        m_isMobile = on;
        emit isMobileChanged();
    }
}

void Settings::setHasTransientTouchInput(bool on)
{
    if (on != m_touch) {
        m_touch = on;
        emit hasTransientTouchInputChanged();
    }
}

bool Settings::eventFilter(QObject *watched, QEvent *event)
{
    // Every event passes here; look only at the few that tell the input kind,
    // and only at those sent to windows (each reaches the window first).
    switch (event->type()) {
    case QEvent::TouchBegin:
        if (watched->isWindowType())
            setHasTransientTouchInput(true);
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::TabletPress:
        if (watched->isWindowType()) {
            const auto *pointerEvent = static_cast<QPointerEvent *>(event);
            const QInputDevice *device = pointerEvent->device();
            // Mouse events synthesized from touch come from the touch screen.
            if (!device || device->type() != QInputDevice::DeviceType::TouchScreen)
                setHasTransientTouchInput(false);
        }
        break;
    case QEvent::KeyPress:
        if (watched->isWindowType())
            setHasTransientTouchInput(false);
        break;
    default:
        break;
    }
    // Only observes: returning true would swallow the event for the whole application.
    return false;
}
