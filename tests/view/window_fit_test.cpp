// SPDX-License-Identifier: MIT
// The scale at which the window fits a screen's work area, and the zoom steps.

// own
#include "view/window_fit.h"

// GoogleTest
#include <gtest/gtest.h>

namespace kelmo {
namespace {

TEST(WindowFit, TheLargestScaleAtWhichTheWholeWindowFits) {
    // A client area of 1264 × 920 under a 20 pixel menu bar, in a frame of 8 at the sides and
    // the bottom and 32 at the top: the window is 1280 × 980.
    const WindowParts parts{{1264, 920}, {8, 32, 8, 8}, 20};
    const struct {
        QSize available;
        double ceiling;
        double expected;
    } cases[] = {
        {{1920, 1200}, 1.0, 1.0},          // fits as it is
        {{1280, 980}, 1.0, 1.0},           // exactly
        {{1366, 728}, 1.0, 668.0 / 920},   // a laptop's work area: the height decides
        {{1000, 2000}, 1.0, 984.0 / 1264}, // a tall narrow screen: the width decides
        {{3840, 2100}, 1.0, 1.0},          // never more than 1 by itself
        {{3840, 2100}, 4.0, 2040.0 / 920}, // unless asked for more
        {{100, 100}, 1.0, 0.25},           // never smaller than the smallest zoom step
    };
    for (const auto& c : cases)
        EXPECT_NEAR(fitScale(parts, c.available, c.ceiling), c.expected, 1e-9)
            << c.available.width() << " x " << c.available.height();
    EXPECT_EQ(windowSizeAt(parts, 1.0), QSize(1264, 940));
    EXPECT_EQ(windowSizeAt(parts, 0.5), QSize(632, 480));
}

TEST(WindowFit, ZoomStepsGoThroughWholeScales) {
    EXPECT_DOUBLE_EQ(zoomInStep(1.0), 1.25);
    EXPECT_DOUBLE_EQ(zoomInStep(1.9), 2.0);
    EXPECT_DOUBLE_EQ(zoomInStep(0.7137), 0.75);
    EXPECT_DOUBLE_EQ(zoomInStep(4.0), 4.0);
    EXPECT_DOUBLE_EQ(zoomOutStep(2.0), 1.75);
    EXPECT_DOUBLE_EQ(zoomOutStep(1.1), 1.0);
    EXPECT_DOUBLE_EQ(zoomOutStep(0.25), 0.25);
}

} // namespace
} // namespace kelmo
