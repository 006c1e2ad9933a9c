// SPDX-License-Identifier: MIT
#pragma once
// The pixel of the client area a press falls in. Shown at a scale, a press arrives between pixels;
// the pixel is the one it lies in (rounding would hand the last half pixel of a tile to the next).

// Qt
#include <QPoint>
#include <QPointF>

// std
#include <cmath>

namespace kelmo {

inline QPoint pressedPixel(const QPointF& at) {
    return {static_cast<int>(std::floor(at.x())), static_cast<int>(std::floor(at.y()))};
}

} // namespace kelmo
