// SPDX-License-Identifier: MIT
#include "display/stored_box.h"

// Qt
#include <QPainter>
#include <QPainterPath>

namespace kelmo {
namespace {

// The most saturated colour near the middle of the storage place, where its mark is.
QColor strongestColour(const QImage& picture) {
    QColor best(Qt::yellow);
    // Below the lowest possible score, so even a black or grey pixel, which scores 0, replaces the
    // yellow.
    int bestScore = -1;
    const int w = picture.width(), h = picture.height();
    for (int y = h / 4; y < h - h / 4; ++y)
        for (int x = w / 4; x < w - w / 4; ++x) {
            const QColor colour = picture.pixelColor(x, y);
            // Weighing saturation by brightness keeps a nearly black but fully saturated pixel
            // from winning: 255 × 20 loses to 120 × 200.
            const int score = colour.hsvSaturation() * colour.value();
            if (score > bestScore) {
                bestScore = score;
                best = colour;
            }
        }
    return best;
}

} // namespace

QImage storedBoxLook(const QImage& box, const QImage& storagePlace) {
    if (box.isNull()) return box;
    QImage look = box.convertToFormat(QImage::Format_RGB32);
    if (storagePlace.isNull()) return look;
    const int w = look.width(), h = look.height();
    QPainter painter(&look);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);

    const QColor frame = strongestColour(storagePlace);
    const int thickness = std::max(2, w / 16);
    painter.setPen(QPen(frame, thickness));
    painter.setBrush(Qt::NoBrush);
    // The pen straddles its path, so at width 64 the 4-pixel frame runs along 2 and 62 to fill 0
    // to 4 and 60 to 64.
    const qreal inset = thickness / 2.0;
    painter.drawRoundedRect(QRectF(inset, inset, w - thickness, h - thickness), w / 8.0, h / 8.0);

    // The badge: the middle of the storage place, in a circle with a light rim.
    const QRectF badge(w * 0.52, h * 0.52, w * 0.44, h * 0.44);
    // Measured on the storage picture's own size, which may differ from the box's; drawImage
    // scales this part to the badge.
    const QRectF source(storagePlace.width() * 0.2, storagePlace.height() * 0.2,
                        storagePlace.width() * 0.6, storagePlace.height() * 0.6);
    QPainterPath circle;
    circle.addEllipse(badge);
    painter.save();
    painter.setClipPath(circle);
    painter.drawImage(badge, storagePlace, source);
    // The clip is lifted before the rim is drawn, since it would cut off the half of the stroke
    // outside the circle.
    painter.restore();
    painter.setPen(QPen(Qt::white, std::max(1, w / 32)));
    painter.drawEllipse(badge);
    return look;
}

} // namespace kelmo
