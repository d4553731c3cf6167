/*
 * Mixes two colours as RGB floats, once the ratio and both ends have been made usable.
 */
#include "colorutils.h"

#include <QtCore/qnumeric.h>

QColor ColorUtils::interpolate(const QColor &from, const QColor &to, double ratio)
{
    // Positive infinity thus gives from, where the clamp alone would give to.
    if (!qIsFinite(ratio))
        ratio = 0;
    ratio = qBound(0.0, ratio, 1.0);
    QColor a = from.toRgb();
    QColor b = to.toRgb();
    if (!a.isValid())
        a = QColor(0, 0, 0, 0);
    if (!b.isValid())
        b = QColor(0, 0, 0, 0);
    // Invalid ends, transparent by now, count too: invalid to opaque red at 0.5 gives red at half
    // alpha.
    if (a.alpha() == 0 && b.alpha() != 0)
        a = QColor::fromRgbF(b.redF(), b.greenF(), b.blueF(), 0);
    else if (b.alpha() == 0 && a.alpha() != 0)
        b = QColor::fromRgbF(a.redF(), a.greenF(), a.blueF(), 0);
    const auto lerp = [ratio](float x, float y) { return float(x + (y - x) * ratio); };
    return QColor::fromRgbF(lerp(a.redF(), b.redF()), lerp(a.greenF(), b.greenF()),
                            lerp(a.blueF(), b.blueF()), lerp(a.alphaF(), b.alphaF()));
}
