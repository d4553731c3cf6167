// Whether text areas check spelling unless an application says otherwise.
#pragma once

#include <QtCore/qobject.h>
#include <QtQml/qqml.h>

class GlobalScrivleSettings : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // True unless the user turned spell checking off with the environment
    // setting SCRIVLE_SPELLCHECK (0, false, no or off); writable so that an
    // application can follow a setting of its own.
    Q_PROPERTY(bool checkerEnabledByDefault READ checkerEnabledByDefault WRITE setCheckerEnabledByDefault
                   NOTIFY checkerEnabledByDefaultChanged FINAL)

public:
    explicit GlobalScrivleSettings(QObject *parent = nullptr);

    bool checkerEnabledByDefault() const { return m_checkerEnabledByDefault; }
    void setCheckerEnabledByDefault(bool enabled);

    // The user's default as the environment gives it.
    static bool defaultFromEnvironment();

signals:
    void checkerEnabledByDefaultChanged();

private:
    bool m_checkerEnabledByDefault;
};
