// QML registrations of types that live in the platform module, and the small
// attached types applications set on controls.
#pragma once

#include <QtCore/qobject.h>
#include <QtCore/qurl.h>
#include <QtQml/qqml.h>

#include <platformtheme.h>

// Registers the platform theme under the QML name Theme and defines two attached types that hold
// values set in QML. The engine calls qmlAttachedProperties() when an object first uses the
// attached type, and the new object becomes a child of that object. From then on each setter
// stores a value and signals it, and a reader gets it through the getter or a binding. Nothing in
// these classes acts on the values.
struct ThemeForeign
{
    // Gives the struct the meta-object the registration macros need, without making it a QObject.
    Q_GADGET
    QML_FOREIGN(Tessaro::Platform::PlatformTheme)
    QML_NAMED_ELEMENT(Theme)
    QML_UNCREATABLE("Theme is only available as an attached property.")
    QML_ATTACHED(Tessaro::Platform::PlatformTheme)
};

// Hints an application sets on a control for the style to read.
class StyleHints : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int tickMarkStepSize READ tickMarkStepSize WRITE setTickMarkStepSize NOTIFY tickMarkStepSizeChanged FINAL)
    Q_PROPERTY(bool showFramedBackground READ showFramedBackground WRITE setShowFramedBackground NOTIFY showFramedBackgroundChanged FINAL)
    Q_PROPERTY(QString iconName READ iconName WRITE setIconName NOTIFY iconNameChanged FINAL)
    Q_PROPERTY(QUrl iconSource READ iconSource WRITE setIconSource NOTIFY iconSourceChanged FINAL)
    QML_ELEMENT
    QML_UNCREATABLE("StyleHints is only available as an attached property.")
    QML_ATTACHED(StyleHints)

public:
    explicit StyleHints(QObject *parent = nullptr) : QObject(parent) {}
    // The object the hints are attached to becomes the parent, so it deletes them with itself.
    static StyleHints *qmlAttachedProperties(QObject *object) { return new StyleHints(object); }

    int tickMarkStepSize() const { return m_tickMarkStepSize; }
    void setTickMarkStepSize(int size)
    {
        // Setting an equal value emits nothing, which keeps bindings that write back from running
        // in circles.
        if (size != m_tickMarkStepSize) {
            m_tickMarkStepSize = size;
            emit tickMarkStepSizeChanged();
        }
    }
    bool showFramedBackground() const { return m_showFramedBackground; }
    void setShowFramedBackground(bool show)
    {
        if (show != m_showFramedBackground) {
            // Stored before the signal, so a handler that reads the property gets the new value.
            m_showFramedBackground = show;
            emit showFramedBackgroundChanged();
        }
    }
    QString iconName() const { return m_iconName; }
    void setIconName(const QString &name)
    {
        // A null and an empty QString compare equal, so setting an empty name on a new object
        // emits nothing.
        if (name != m_iconName) {
            m_iconName = name;
            emit iconNameChanged();
        }
    }
    QUrl iconSource() const { return m_iconSource; }
    void setIconSource(const QUrl &source)
    {
        // The URL is compared and kept as given; nothing is loaded here.
        if (source != m_iconSource) {
            m_iconSource = source;
            emit iconSourceChanged();
        }
    }

signals:
    void tickMarkStepSizeChanged();
    void showFramedBackgroundChanged();
    void iconNameChanged();
    void iconSourceChanged();

private:
    // Starts at -1 rather than 0, so setting 0 counts as a change and is signalled.
    int m_tickMarkStepSize = -1;
    bool m_showFramedBackground = false;
    QString m_iconName;
    QUrl m_iconSource;
};

// Whether a text editor checks its spelling.
class SpellCheck : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged FINAL)
    QML_ELEMENT
    QML_UNCREATABLE("SpellCheck is only available as an attached property.")
    QML_ATTACHED(SpellCheck)

public:
    explicit SpellCheck(QObject *parent = nullptr) : QObject(parent) {}
    // As for StyleHints, the object attached to owns the result.
    static SpellCheck *qmlAttachedProperties(QObject *object) { return new SpellCheck(object); }

    bool enabled() const { return m_enabled; }
    void setEnabled(bool enabled)
    {
        if (enabled != m_enabled) {
            m_enabled = enabled;
            emit enabledChanged();
        }
    }

signals:
    void enabledChanged();

private:
    // Off until set; setting false on a new object emits nothing.
    bool m_enabled = false;
};
