// SPDX-License-Identifier: MIT
#include "display/man_on_storage.h"

// Qt
#include <QPainter>

// std
#include <algorithm>
#include <cstdlib>

namespace kelmo {
namespace {

// How much smaller the man stands on a storage place: enough for its ring to show round his head
// and sides, not so much that he looks like someone else.
constexpr double ManScale = 0.8;

int channelDistance(QRgb a, QRgb b) {
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                     std::abs(qBlue(a) - qBlue(b))});
}

// The man alone: the floor he was drawn on becomes transparent, his soft edge half so. Returns
// a null image when his background is not that floor.
QImage liftedOffFloor(const QImage& man, const QImage& floor) {
    if (floor.size() != man.size()) return {};
    QImage figure = man.convertToFormat(QImage::Format_ARGB32);
    const QImage ground = floor.convertToFormat(QImage::Format_RGB32);
    constexpr int solidFrom = 40; // a channel this far from the floor is the man's own
    int background = 0;
    for (int y = 0; y < figure.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(figure.scanLine(y));
        const auto* under = reinterpret_cast<const QRgb*>(ground.constScanLine(y));
        for (int x = 0; x < figure.width(); ++x) {
            const int distance = channelDistance(line[x], under[x]);
            if (distance < 6) ++background;
            const int opacity = std::min(255, distance * 255 / solidFrom);
            line[x] = qRgba(qRed(line[x]), qGreen(line[x]), qBlue(line[x]), opacity);
        }
    }
    // A man drawn on some other ground shares hardly a pixel with the floor.
    if (background < figure.width() * figure.height() / 4) return {};
    return figure;
}

} // namespace

QImage manOnStorageLook(const QImage& man, const QImage& storagePlace, const QImage& floor) {
    if (man.isNull()) return man;
    const QImage figure = liftedOffFloor(man, floor);
    if (figure.isNull() || storagePlace.isNull()) return man.convertToFormat(QImage::Format_RGB32);
    QImage look = storagePlace.convertToFormat(QImage::Format_RGB32)
                      .scaled(man.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QPainter painter(&look);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Smaller about the middle of his feet, so he still stands where he stood.
    const double w = man.width() * ManScale, h = man.height() * ManScale;
    painter.drawImage(QRectF((man.width() - w) / 2, man.height() - h - man.height() * 0.04, w, h),
                      figure);
    return look;
}

} // namespace kelmo
