// The platform's texts for its standard editing shortcuts.
#pragma once

#include <QtCore/qobject.h>
#include <QtQml/qqml.h>

class StandardKeys : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit StandardKeys(QObject *parent = nullptr);

    // The first key binding of a StandardKey value, as the platform writes
    // it ("Ctrl+Z"), or "" when there is none.
    Q_INVOKABLE QString nativeText(int standardKey) const;
};
