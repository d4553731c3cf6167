#pragma once

#include <QtCore/qobject.h>
#include <QtGui/qcolor.h>
#include <QtQml/qqml.h>

// Empty: as the singleton's extension it lets qmlcachegen compile calls of
// the singleton's methods to native code (they are not taken as shadowable).
namespace ColorUtilsExtension {
Q_NAMESPACE
}

class ColorUtils : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    QML_EXTENDED_NAMESPACE(ColorUtilsExtension)

public:
    explicit ColorUtils(QObject *parent = nullptr) : QObject(parent) {}

    // The colour `ratio` (clamped to 0..1) of the way from `from` to `to`,
    // channel by channel including alpha. A fully transparent end takes the
    // other end's hue, so fading from or to transparent does not pass grey.
    Q_INVOKABLE QColor linearInterpolation(const QColor &from, const QColor &to, double ratio) const
    {
        return interpolate(from, to, ratio);
    }

    static QColor interpolate(const QColor &from, const QColor &to, double ratio);
};
