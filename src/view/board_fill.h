// SPDX-License-Identifier: MIT
#pragma once
// Where the board is shown when it fills the window: the side panel stands at the right edge at
// the scale that fits its height, and the rest of the viewport (the board area) shows a rectangle
// of the retained image (the maze in use with its margin) magnified as far as it fits, centred
// below a strip for the maze's title. Sizes are the viewport's own units; the board's corner lies
// on a whole device pixel so that its copy is shown pixel for pixel.

// Qt
#include <QPointF>
#include <QRect>
#include <QSize>

namespace kelmo {

struct BoardFill {
    double panelScale = 1.0; // the client area's scale, which the side panel keeps
    QRectF sceneArea;        // the part of the client area the viewport shows at panelScale
    QRect area;              // the board area: the viewport left of the side panel
    QRect strip;             // the title strip along the top of the board area
    QRect source;            // the part of the retained image shown as the board
    double boardScale = 1.0; // viewport units per pixel of the retained image
    QPointF origin;          // where the source's top-left corner is shown
    QRect shown;             // the viewport's units the magnified source covers

    friend bool operator==(const BoardFill&, const BoardFill&) = default;
};

// The layout for a viewport of `viewport` showing a client area of `content` whose right
// `panelWidth` pixels are the side panel. `stripHeight` is the title strip's height at the
// panel's scale 1; `ratio` the screen's device pixels per unit.
BoardFill fillBoard(const QSize& viewport, const QSize& content, int panelWidth,
                    const QRect& source, int stripHeight, double ratio);

// The pixel of the retained image under a point of the board area: rounded down, so that a point
// anywhere on a shown tile is on that tile.
QPoint boardPixelAt(const BoardFill& fill, const QPointF& at);

} // namespace kelmo
