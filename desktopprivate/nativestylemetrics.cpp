/*
 * Asks the application's widget style how large its slider handle and its check and radio marks
 * are, without creating a widget. Each query first makes sure that the application object is a
 * QApplication, since other kinds have no widget style, and otherwise returns a fixed size.
 */
#include "nativestylemetrics.h"

#include <QtWidgets/qapplication.h>
#include <QtWidgets/qstyle.h>
#include <QtWidgets/qstyleoption.h>
#include <QtWidgets/qwidget.h>

#include <algorithm>
#include <cmath>

NativeStyleMetrics::NativeStyleMetrics(QObject *parent)
    : QObject(parent)
{
}

QSizeF NativeStyleMetrics::sliderHandleSize(bool horizontal, qreal width, qreal height) const
{
    QStyle *style = qobject_cast<QApplication *>(QCoreApplication::instance()) ? QApplication::style() : nullptr;
    if (!style)
        return horizontal ? QSizeF(11, 20) : QSizeF(20, 11);

    QStyleOptionSlider option;
    option.orientation = horizontal ? Qt::Horizontal : Qt::Vertical;
    option.minimum = 0;
    option.maximum = 100000;
    // The handle stays at the minimum, as only its size is wanted.
    option.sliderPosition = 0;
    option.sliderValue = 0;
    option.state = QStyle::State_Enabled;
    if (horizontal)
        option.state |= QStyle::State_Horizontal;
    option.subControls = QStyle::SC_SliderGroove | QStyle::SC_SliderHandle;
    const int thickness = style->pixelMetric(QStyle::PM_SliderThickness, &option);
    // Whole pixels of a finite length, at most a widget's largest extent.
    auto whole = [](qreal v) { return std::isfinite(v) && v > 0 ? int(std::min<qreal>(v, QWIDGETSIZE_MAX)) : 0; };
    // A slider not laid out yet may have no size, or one that is not finite, which whole turns
    // into 0. The lower bounds still give the style a usable rectangle: 0 x 0 with a thickness of
    // 20 becomes 100 x 20 when horizontal.
    const int along = qMax(whole(horizontal ? width : height), 100);
    const int across = qMax(whole(horizontal ? height : width), thickness);
    option.rect = horizontal ? QRect(0, 0, along, across) : QRect(0, 0, across, along);
    const QRect handle = style->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, nullptr);
    return QSizeF(handle.size());
}

QSizeF NativeStyleMetrics::indicatorSize(const QString &elementType, const QString &) const
{
    return nativeIndicatorSize(elementType);
}

QSizeF NativeStyleMetrics::nativeIndicatorSize(const QString &elementType)
{
    QStyle *style = qobject_cast<QApplication *>(QCoreApplication::instance()) ? QApplication::style() : nullptr;
    const bool radio = elementType == QLatin1String("radiobutton");
    if (!style || (!radio && elementType != QLatin1String("checkbox")))
        return QSizeF(0, 0);
    const QSize size = radio ? QSize(style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth),
                                     style->pixelMetric(QStyle::PM_ExclusiveIndicatorHeight))
                             : QSize(style->pixelMetric(QStyle::PM_IndicatorWidth),
                                     style->pixelMetric(QStyle::PM_IndicatorHeight));
    // A style may answer with a negative metric, which is raised to 0.
    return QSizeF(size.expandedTo(QSize(0, 0)));
}
