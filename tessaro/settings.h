// Input-mode flags for the whole application.
#pragma once

#include <QtCore/qobject.h>
#include <QtQml/qqml.h>

class QQmlEngine;
class QJSEngine;

class Settings : public QObject
{
    Q_OBJECT
    // From TESSARO_TABLET_MODE and TESSARO_MOBILE at start; writable so tests
    // and applications can switch them at run time.
    Q_PROPERTY(bool tabletMode READ tabletMode WRITE setTabletMode NOTIFY tabletModeChanged FINAL)
    Q_PROPERTY(bool isMobile READ isMobile WRITE setIsMobile NOTIFY isMobileChanged FINAL)
    // Follows the input the user last used: true after touch, false after a
    // mouse, touchpad, stylus or keyboard. Writable for tests; the next input
    // event decides again.
    Q_PROPERTY(bool hasTransientTouchInput READ hasTransientTouchInput WRITE setHasTransientTouchInput NOTIFY hasTransientTouchInputChanged FINAL)
    QML_ELEMENT
    QML_SINGLETON

public:
    static Settings *instance();
    static Settings *create(QQmlEngine *, QJSEngine *);

    bool tabletMode() const { return m_tabletMode; }
    void setTabletMode(bool on);
    bool isMobile() const { return m_isMobile; }
    void setIsMobile(bool on);
    bool hasTransientTouchInput() const { return m_touch; }
    void setHasTransientTouchInput(bool on);

signals:
    void tabletModeChanged();
    void isMobileChanged();
    void hasTransientTouchInputChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Settings();

    bool m_tabletMode = false;
    bool m_isMobile = false;
    bool m_touch = false;
};
