// SPDX-License-Identifier: MIT
#include "view/window_fit.h"

// std
#include <algorithm>
#include <array>
#include <cmath>

namespace kelmo {
namespace {

// Whole and simple fractions, so that tiles stay crisp at the whole steps.
constexpr std::array<double, 14> ZoomSteps{0.25, 1.0 / 3, 0.5,  2.0 / 3, 0.75, 5.0 / 6, 1.0,
                                           1.25, 1.5,     1.75, 2.0,     2.5,  3.0,     4.0};
constexpr double Tolerance = 1e-3;

} // namespace

double fitScale(const WindowParts& parts, const QSize& available, double ceiling) {
    // An empty content size would make the divisions below divide by zero.
    if (parts.content.isEmpty()) return ceiling;
    const double width = available.width() - parts.frame.left() - parts.frame.right();
    const double height =
        available.height() - parts.frame.top() - parts.frame.bottom() - parts.menuHeight;
    const double scale = std::min(width / parts.content.width(), height / parts.content.height());
    // The lower bound wins when space is short, so the window may then exceed the screen. The
    // ceiling must not be below 0.25, or std::clamp is undefined.
    return std::clamp(scale, ZoomSteps.front(), ceiling);
}

QSize windowSizeAt(const WindowParts& parts, double scale) {
    // Only the content scales; the menu bar keeps its height.
    return {int(std::lround(parts.content.width() * scale)),
            int(std::lround(parts.content.height() * scale)) + parts.menuHeight};
}

double zoomInStep(double scale) {
    for (double step : ZoomSteps)
        if (step > scale + Tolerance) return step;
    // At or above the last step the scale stays at 4.0.
    return ZoomSteps.back();
}

double zoomOutStep(double scale) {
    for (auto step = ZoomSteps.rbegin(); step != ZoomSteps.rend(); ++step)
        if (*step < scale - Tolerance) return *step;
    return ZoomSteps.front();
}

} // namespace kelmo
