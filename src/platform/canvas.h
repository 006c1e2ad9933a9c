// SPDX-License-Identifier: MIT
#pragma once
// The window's drawing surface: one retained image of the client area. Every operation paints
// into it at once and asks the window to show the touched rectangle; there is no other copy.

// Qt
#include <QColor>
#include <QImage>
#include <QRect>

// std
#include <functional>

namespace kelmo {

class TBitmap;

class TCanvas {
public:
    QColor PenColor{Qt::black};
    QColor BrushColor{Qt::white};

    // Opaque copy of the picture with its top-left corner at (x, y), at its own size.
    void Draw(int x, int y, const TBitmap& picture);
    // Filled with the brush colour, framed by a one-pixel line in the pen colour; right and
    // bottom are exclusive.
    void Rectangle(int left, int top, int right, int bottom);

    // The whole surface filled with one colour (the window's background when first shown).
    void Clear(const QColor& colour);
    // Grows the surface to at least this size, keeping what is drawn.
    void EnsureSize(int width, int height);

    const QImage& image() const { return image_; }
    // Puts back a picture of the whole surface taken earlier by image().
    void Restore(const QImage& image);
    QColor Pixel(int x, int y) const;

    // Called with each touched rectangle so that the window repaints it.
    std::function<void(const QRect&)> onChanged;
    // Called after each drawing, for what stands over the board and ends when it changes.
    std::function<void()> onDrawn;

private:
    void changed(const QRect& rect);
    QImage image_;
};

} // namespace kelmo
