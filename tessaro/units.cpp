/*
 * Derives the spacings and the label icon size from the application font, and works out whether
 * animations run. instance() makes the one object, whose constructor measures the font and then
 * watches the application, so a later font change runs the same calculation again. Values are
 * stored before their signals go out, and a signal is sent just when a value differs.
 */
#include "units.h"

#include <QtCore/qcoreapplication.h>
#include <QtCore/qpointer.h>
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qfontmetrics.h>
#include <QtGui/qguiapplication.h>
#include <QtGui/qpa/qplatformtheme.h>
#include <QtQml/qjsengine.h>

void IconSizes::setSizeForLabels(int size)
{
    if (size != m_sizeForLabels) {
        m_sizeForLabels = size;
        emit sizeForLabelsChanged();
    }
}

Units *Units::instance()
{
    // The application deletes the object as its child. The QPointer then turns null, so a later
    // call makes a new one instead of returning a dangling pointer.
    static QPointer<Units> units;
    if (!units) {
        units = new Units;
        if (QCoreApplication::instance())
            units->setParent(QCoreApplication::instance());
    }
    return units;
}

Units *Units::create(QQmlEngine *, QJSEngine *)
{
    Units *units = instance();
    // Without this the QML engine would own the singleton and delete it with itself, while C++
    // code and other engines still use it.
    QJSEngine::setObjectOwnership(units, QJSEngine::CppOwnership);
    return units;
}

Units::Units()
    : m_iconSizes(new IconSizes(this))
{
    // Uses m_iconSizes, so the initialiser must have created it by now.
    updateFromFont();
    if (QCoreApplication::instance())
        QCoreApplication::instance()->installEventFilter(this);
}

bool Units::animationsEnabled()
{
    // A non-empty variable overrides the platform: 0, false and off, the words in any case, turn
    // animations off, and any other text turns them on.
    const QByteArray env = qgetenv("TESSARO_ANIMATIONS");
    if (!env.isEmpty())
        return env != "0" && env.compare("false", Qt::CaseInsensitive) != 0 && env.compare("off", Qt::CaseInsensitive) != 0;
    // A theme that reports no animation effects at all (generic themes give
    // at most the hover effect) has not said anything; one that reports some
    // animation effects but not the general one has turned animations off.
    if (const QPlatformTheme *theme = QGuiApplicationPrivate::platformTheme()) {
        const int effects = theme->themeHint(QPlatformTheme::UiEffects).toInt();
        // With just the hover bit set, the mask leaves 0 and animations stay on. With a menu
        // animation bit but no general bit, the result is false.
        if ((effects & ~int(QPlatformTheme::HoverEffect)) != 0 && !(effects & QPlatformTheme::GeneralUiEffect))
            return false;
    }
    return true;
}

void Units::updateFromFont()
{
    const QFontMetrics metrics(QGuiApplication::font());
    // A font 20 pixels high gives grid 20, small 5, medium 8 (7.5 rounded up) and large 10. The
    // lower limit of 8 keeps small at 2 or more for tiny fonts.
    const int grid = qMax(8, metrics.height());
    const int small = qMax(2, grid / 4);
    const int medium = qRound(small * 1.5);
    const int large = small * 2;
    if (grid != m_gridUnit) {
        m_gridUnit = grid;
        emit gridUnitChanged();
    }
    // One signal covers the three spacings, so all are stored first and a handler never sees a mix
    // of old and new.
    if (small != m_smallSpacing || medium != m_mediumSpacing || large != m_largeSpacing) {
        m_smallSpacing = small;
        m_mediumSpacing = medium;
        m_largeSpacing = large;
        emit spacingChanged();
    }
    // The largest standard icon size that still fits a line of text.
    int forLabels = m_iconSizes->small();
    // The sizes must run upwards, because the last one that fits wins: a height of 24 takes 22 and
    // refuses 32. Below 22 the result stays at small, even if the line is lower than 16.
    for (int size : {m_iconSizes->smallMedium(), m_iconSizes->medium(), m_iconSizes->large()}) {
        if (size <= metrics.height())
            forLabels = size;
    }
    m_iconSizes->setSizeForLabels(forLabels);
}

bool Units::eventFilter(QObject *watched, QEvent *event)
{
    // A filter on the application object sees the events of other objects too, hence the check on
    // watched.
    if (watched == QCoreApplication::instance() && event->type() == QEvent::ApplicationFontChange)
        updateFromFont();
    // The event is never consumed, so the application still handles the font change itself.
    return false;
}

// Both methods compare what the getter returns before and after, not the stored optional. Setting
// 150 where the platform value is already 150 emits nothing, yet fixes the value until the reset.
// Negative values become 0.
#define TESSARO_DURATION(Name, name, member)                                                                     \
    void Units::set##Name(int value)                                                                              \
    {                                                                                                             \
        const int old = name();                                                                                   \
        member = qMax(0, value);                                                                                  \
        if (name() != old)                                                                                        \
            emit name##Changed();                                                                                 \
    }                                                                                                             \
    void Units::reset##Name()                                                                                     \
    {                                                                                                             \
        const int old = name();                                                                                   \
        member.reset();                                                                                           \
        if (name() != old)                                                                                        \
            emit name##Changed();                                                                                 \
    }

// The first argument forms the set and reset names, the second names the getter and, with Changed
// added, the signal. All four must be declared in the class.
TESSARO_DURATION(ShortDuration, shortDuration, m_shortDuration)
TESSARO_DURATION(LongDuration, longDuration, m_longDuration)
TESSARO_DURATION(ToolTipDelay, toolTipDelay, m_toolTipDelay)
