// SPDX-License-Identifier: MIT
#include "display/warning_looks.h"

// Qt
#include <QPainter>

// std
#include <algorithm>

namespace kelmo {

QImage lostBoxLook(const QImage& box) {
    if (box.isNull()) return box;
    QImage look = box.convertToFormat(QImage::Format_RGB32);
    const int w = look.width(), h = look.height();
    QPainter painter(&look);
    painter.setRenderHint(QPainter::Antialiasing);
    const int thickness = std::max(3, w / 12);
    const qreal inset = thickness / 2.0;
    const QRectF frame(inset, inset, w - thickness, h - thickness);
    const QLineF cross[] = {{w * 0.25, h * 0.25, w * 0.75, h * 0.75},
                            {w * 0.75, h * 0.25, w * 0.25, h * 0.75}};
    // A dark outline first, then the red over it.
    for (const auto& [colour, width] :
         {std::pair{QColor(40, 0, 0), thickness + 2}, std::pair{LostBoxColour, thickness}}) {
        painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(frame);
        painter.drawLines(cross, 2);
    }
    return look;
}

QImage deadFloorLook(const QImage& floor) {
    if (floor.isNull()) return floor;
    QImage look = floor.convertToFormat(QImage::Format_RGB32);
    // Darker enough to tell apart, not so dark that it reads as a wall.
    for (int y = 0; y < look.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(look.scanLine(y));
        for (int x = 0; x < look.width(); ++x) {
            const QRgb p = line[x];
            line[x] = qRgb(qRed(p) * 3 / 4, qGreen(p) * 3 / 4, qBlue(p) * 3 / 4);
        }
    }
    return look;
}

} // namespace kelmo
