// Whole pixels from an item's real size, and the bound on a painted
// picture's device pixels.
#pragma once

#include <QtCore/qsize.h>

#include <algorithm>
#include <cmath>

namespace halvex {

// The largest extent painted or measured: a widget's largest size.
constexpr int maxExtent = (1 << 24) - 1;

// The whole pixels an extent covers: its ceiling; 0 for NaN, zero and
// negative extents; maxExtent for infinite and larger ones.
inline int pixelExtent(double v)
{
    if (!(v > 0))
        return 0;
    if (v >= maxExtent)
        return maxExtent;
    return int(std::ceil(v));
}

// A picture holds at most this many device pixels a side and this many in
// all (64 MB).  A larger element is painted at a smaller size (styles keep
// pictures of an element's whole size themselves) and stretched.
constexpr int maxPictureSide = 8192;
constexpr double maxPicturePixels = 4096.0 * 4096.0;

// The logical size to paint an element of `size` at, at dpr: `size` itself
// unless that exceeds the bounds above, else each side within the side bound
// and both shrunk alike to the pixel bound.
inline QSize pictureSize(const QSize &size, double dpr)
{
    const double w = size.width() * dpr, h = size.height() * dpr;
    if (w <= maxPictureSide && h <= maxPictureSide && w * h <= maxPicturePixels)
        return size;
    // A little under the bounds, for the rounding of the device size.
    double fx = std::min(1.0, 0.999 * maxPictureSide / w), fy = std::min(1.0, 0.999 * maxPictureSide / h);
    const double g = std::min(1.0, 0.999 * std::sqrt(maxPicturePixels / (w * fx * h * fy)));
    fx *= g;
    fy *= g;
    return QSize(std::max(1, int(size.width() * fx)), std::max(1, int(size.height() * fy)));
}

} // namespace halvex
