// SPDX-License-Identifier: MIT
#pragma once
// How large the game's client area is shown: the scale at which the whole window, frame and menu
// bar included, fits the screen's work area, and the steps of the zoom commands. Sizes are in
// the desktop's own units, so a desktop scale factor enlarges everything on top of them.

// Qt
#include <QMargins>
#include <QSize>

namespace kelmo {

struct WindowParts {
    QSize content;      // the game's client area at game coordinates
    QMargins frame;     // the window system's frame round the window
    int menuHeight = 0; // the menu bar over the client area
};

// The largest scale, at most `ceiling`, at which the window with its frame fits `available`.
double fitScale(const WindowParts& parts, const QSize& available, double ceiling = 1.0);

// The window's size without its frame (menu bar included) when the client area shows at `scale`.
QSize windowSizeAt(const WindowParts& parts, double scale);

// The next zoom step above or below `scale`.
double zoomInStep(double scale);
double zoomOutStep(double scale);

} // namespace kelmo
