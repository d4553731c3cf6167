// Spacings, icon sizes and durations for the whole application.
#pragma once

#include <QtCore/qobject.h>
#include <optional>
#include <QtQml/qqml.h>

// Offers the application's measures to QML and C++ through one shared Units object: C++ calls
// instance(), and the QML engine calls create(), which returns the same object. Spacings and the
// label icon size follow the font, while the other icon sizes and the corner radius are fixed.
// Each duration is an optional override over a default worked out when it is read.
class QQmlEngine;
class QJSEngine;

class IconSizes : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int small READ small CONSTANT FINAL)
    Q_PROPERTY(int smallMedium READ smallMedium CONSTANT FINAL)
    Q_PROPERTY(int medium READ medium CONSTANT FINAL)
    Q_PROPERTY(int large READ large CONSTANT FINAL)
    Q_PROPERTY(int sizeForLabels READ sizeForLabels NOTIFY sizeForLabelsChanged FINAL)
    QML_ANONYMOUS

public:
    explicit IconSizes(QObject *parent = nullptr) : QObject(parent) {}

    // Units::updateFromFont() relies on the four sizes growing from small to large.
    int small() const { return 16; }
    int smallMedium() const { return 22; }
    int medium() const { return 32; }
    int large() const { return 48; }
    int sizeForLabels() const { return m_sizeForLabels; }
    // Not a WRITE method of the property, so QML can't set the size; Units calls it after
    // measuring the font.
    void setSizeForLabels(int size);

signals:
    void sizeForLabelsChanged();

private:
    int m_sizeForLabels = 16;
};

class Units : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int gridUnit READ gridUnit NOTIFY gridUnitChanged FINAL)
    Q_PROPERTY(int smallSpacing READ smallSpacing NOTIFY spacingChanged FINAL)
    Q_PROPERTY(int mediumSpacing READ mediumSpacing NOTIFY spacingChanged FINAL)
    Q_PROPERTY(int largeSpacing READ largeSpacing NOTIFY spacingChanged FINAL)
    Q_PROPERTY(IconSizes *iconSizes READ iconSizes CONSTANT FINAL)
    // Writable so tests (or an application) can turn animations off; the
    // reset returns to the platform's value.
    Q_PROPERTY(int shortDuration READ shortDuration WRITE setShortDuration RESET resetShortDuration NOTIFY shortDurationChanged FINAL)
    Q_PROPERTY(int longDuration READ longDuration WRITE setLongDuration RESET resetLongDuration NOTIFY longDurationChanged FINAL)
    Q_PROPERTY(int toolTipDelay READ toolTipDelay WRITE setToolTipDelay RESET resetToolTipDelay NOTIFY toolTipDelayChanged FINAL)
    Q_PROPERTY(qreal cornerRadius READ cornerRadius CONSTANT FINAL)
    QML_ELEMENT
    QML_SINGLETON

public:
    static Units *instance();
    // The engine uses this factory to get the singleton, as the constructor is private.
    static Units *create(QQmlEngine *, QJSEngine *);

    int gridUnit() const { return m_gridUnit; }
    int smallSpacing() const { return m_smallSpacing; }
    int mediumSpacing() const { return m_mediumSpacing; }
    int largeSpacing() const { return m_largeSpacing; }
    IconSizes *iconSizes() const { return m_iconSizes; }

    // An override wins even when it is 0. Without one the result is 150, or 0 with animations off.
    // The argument of value_or() is evaluated on each read, override or not.
    int shortDuration() const { return m_shortDuration.value_or(animationsEnabled() ? 150 : 0); }
    void setShortDuration(int duration);
    void resetShortDuration();
    int longDuration() const { return m_longDuration.value_or(animationsEnabled() ? 250 : 0); }
    void setLongDuration(int duration);
    void resetLongDuration();
    // A waiting time and not an animation, so it stays at 700 with animations off.
    int toolTipDelay() const { return m_toolTipDelay.value_or(700); }
    void setToolTipDelay(int delay);
    void resetToolTipDelay();

    qreal cornerRadius() const { return 4.0; }

    // False when the platform reports its user interface effects turned off,
    // or TESSARO_ANIMATIONS is 0.
    static bool animationsEnabled();

signals:
    void gridUnitChanged();
    // Sent once for a change in one or more of the three spacings.
    void spacingChanged();
    void shortDurationChanged();
    void longDurationChanged();
    void toolTipDelayChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Private, so that instance() stays the one place that creates the object.
    Units();
    void updateFromFont();

    // Child of this object and deleted with it.
    IconSizes *m_iconSizes;
    // These four defaults are what a font 18 pixels high gives (18 / 4 is 4, then 6 and 8), so
    // with such a font the first update emits none of their signals.
    int m_gridUnit = 18;
    int m_smallSpacing = 4;
    int m_mediumSpacing = 6;
    int m_largeSpacing = 8;
    // Empty means no override; the reset methods empty it again.
    std::optional<int> m_shortDuration;
    std::optional<int> m_longDuration;
    std::optional<int> m_toolTipDelay;
};
