// SPDX-License-Identifier: MIT
#include "view/board_fill.h"

// std
#include <algorithm>
#include <cmath>

namespace kelmo {
namespace {

// Room between the board and the edges of its area, in the viewport's units.
constexpr int BoardPadding = 4;

// Rounds to the nearest device pixel edge: at ratio 1.5, 10.5 units are 15.75 device pixels, so
// 16, which is about 10.67 units.
double onDevicePixel(double at, double ratio) {
    return std::round(at * ratio) / ratio;
}

} // namespace

BoardFill fillBoard(const QSize& viewport, const QSize& content, int panelWidth,
                    const QRect& source, int stripHeight, double ratio) {
    BoardFill fill;
    fill.source = source;
    // Guards the divisions below; both scales stay 1 and the rectangles other than the source stay
    // empty.
    if (viewport.isEmpty() || content.isEmpty()) return fill;
    fill.panelScale = std::min(double(viewport.width()) / content.width(),
                               double(viewport.height()) / content.height());
    // The client area's right edge on the viewport's right edge, the client area's middle at the
    // viewport's middle height.
    const double width = viewport.width() / fill.panelScale,
                 height = viewport.height() / fill.panelScale;
    // A viewport of 1000 x 600 over content of 800 x 600 gives scale 1 and a left edge of -200:
    // the spare width falls left of the content.
    fill.sceneArea =
        QRectF(content.width() - width, (content.height() - height) / 2, width, height);

    // A panel wider than the viewport leaves width 0, which ends the layout at the empty room
    // below.
    const int areaWidth =
        std::max(0, viewport.width() - int(std::lround(panelWidth * fill.panelScale)));
    fill.area = QRect(0, 0, areaWidth, viewport.height());
    fill.strip = QRect(0, 0, areaWidth, int(std::lround(stripHeight * fill.panelScale)));
    const QRect room =
        fill.area.adjusted(BoardPadding, fill.strip.height(), -BoardPadding, -BoardPadding);
    if (source.isEmpty() || room.isEmpty()) return fill;
    // The tighter axis decides: a source of 320 x 240 in a room of 800 x 480 gets min(2.5, 2), so
    // 2.
    fill.boardScale =
        std::min(double(room.width()) / source.width(), double(room.height()) / source.height());
    const double shownWidth = source.width() * fill.boardScale,
                 shownHeight = source.height() * fill.boardScale;
    fill.origin = QPointF(onDevicePixel(room.left() + (room.width() - shownWidth) / 2, ratio),
                          onDevicePixel(room.top() + (room.height() - shownHeight) / 2, ratio));
    // Rounded outwards, so units the board covers only partly are included.
    fill.shown = QRectF(fill.origin, QSizeF(shownWidth, shownHeight)).toAlignedRect();
    return fill;
}

QPoint boardPixelAt(const BoardFill& fill, const QPointF& at) {
    const QPointF offset = (at - fill.origin) / fill.boardScale;
    // Floor, not truncation: an offset of -0.5 becomes -1, outside the source, instead of its
    // first pixel. The result is not clamped to the source.
    return fill.source.topLeft() + QPoint(int(std::floor(offset.x())), int(std::floor(offset.y())));
}

} // namespace kelmo
