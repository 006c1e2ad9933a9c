// SPDX-License-Identifier: MIT
#pragma once
// A picture kept at the scale the player sees it, in device pixels, so that showing a part of it
// is a plain copy of pixels. Only what changed since the last use is scaled again. Every device
// pixel is worked out from its own place in the picture alone (its nearest picture pixel at whole
// scales, a blend of its four nearest between them), so a part scaled again is exactly what
// scaling the whole picture gives there: no seams. A new scale or a picture of another size
// scales the whole copy afresh.

// Qt
#include <QImage>
#include <QRegion>

// std
#include <cstdint>
#include <vector>

namespace kelmo {

// Whole device pixels per picture pixel: shown crisp, with the nearest neighbour.
bool wholeScale(double scale);

// Whether scaling may use the wide vector instructions (AVX2) of a processor that has them; on
// unless turned off. Every path works out the same pixels.
void allowWideVectors(bool allowed);

// `picture` at `scale` device pixels per picture pixel, as the player sees it.
QImage scaledPicture(const QImage& picture, double scale);

class ScaledCopy {
public:
    // A rectangle of the picture, at the picture's own coordinates, was drawn on.
    void Changed(const QRect& rect);
    // `picture` at `scale`, brought up to date; the picture itself at scale 1.
    const QImage& At(const QImage& picture, double scale);

    // Where each device pixel of one axis reads the picture: the nearer picture pixel and the
    // weight (of 256) of the one after it; `pair` holds both weights side by side, 16 bits each.
    struct Taps {
        std::vector<int> first, weight;
        std::vector<std::uint32_t> pair;
    };

private:
    void scaleAll(const QImage& picture);

    QImage copy_;
    double scale_ = 0;
    QSize source_;
    Taps columns_, rows_;
    QRegion changed_;
};

} // namespace kelmo
