#pragma once

#include <QtCore/qobject.h>
#include <QtGui/qcolor.h>
#include <QtQml/qqml.h>

class ColorUtils : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit ColorUtils(QObject *parent = nullptr) : QObject(parent) {}

    // The colour `ratio` (clamped to 0..1) of the way from `from` to `to`,
    // channel by channel including alpha. A fully transparent end takes the
    // other end's hue, so fading from or to transparent does not pass grey.
    Q_INVOKABLE static QColor linearInterpolation(const QColor &from, const QColor &to, double ratio);
};
