// Sizes of native elements that our own items must match.
#pragma once

#include <QtCore/qobject.h>
#include <QtCore/qsize.h>
#include <QtQml/qqml.h>

class NativeStyleMetrics : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit NativeStyleMetrics(QObject *parent = nullptr);

    // The size of the application style's slider handle on a slider of the
    // given orientation and size (without a widget style: a plain fallback).
    Q_INVOKABLE QSizeF sliderHandleSize(bool horizontal, qreal width, qreal height) const;

    // The size of the application style's check box ("checkbox") or radio
    // button ("radiobutton") mark, as the native-style item sizes it; 0 x 0
    // for other names or without a widget style. A binding passes the
    // native-style item's styleName so that it follows a change of style.
    Q_INVOKABLE QSizeF indicatorSize(const QString &elementType, const QString &styleName) const;
    static QSizeF nativeIndicatorSize(const QString &elementType);
};
