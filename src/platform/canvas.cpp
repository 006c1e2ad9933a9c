// SPDX-License-Identifier: MIT
#include "platform/canvas.h"

// own
#include "platform/bitmap.h"

// Qt
#include <QPainter>

namespace kelmo {

void TCanvas::Draw(int x, int y, const TBitmap& picture) {
    if (picture.Empty() || image_.isNull()) return;
    QPainter painter(&image_);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(x, y, picture.image());
    changed(QRect(x, y, picture.Width(), picture.Height()));
}

void TCanvas::Rectangle(int left, int top, int right, int bottom) {
    if (image_.isNull() || right <= left || bottom <= top) return;
    const QRect area(QPoint(left, top), QPoint(right - 1, bottom - 1));
    QPainter painter(&image_);
    painter.fillRect(area, BrushColor);
    painter.setPen(QPen(PenColor, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(area.adjusted(0, 0, -1, -1));
    changed(area);
}

void TCanvas::Clear(const QColor& colour) {
    image_.fill(colour);
    changed(image_.rect());
}

void TCanvas::EnsureSize(int width, int height) {
    if (image_.width() >= width && image_.height() >= height) return;
    QImage grown(std::max(width, image_.width()), std::max(height, image_.height()),
                 QImage::Format_RGB32);
    grown.fill(Qt::black);
    if (!image_.isNull()) {
        QPainter painter(&grown);
        painter.drawImage(0, 0, image_);
    }
    image_ = grown;
}

void TCanvas::Restore(const QImage& image) {
    image_ = image;
    changed(image_.rect());
}

QColor TCanvas::Pixel(int x, int y) const {
    if (!image_.valid(x, y)) return {};
    return QColor(image_.pixel(x, y));
}

void TCanvas::changed(const QRect& rect) {
    if (onChanged) onChanged(rect);
    if (onDrawn) onDrawn();
}

} // namespace kelmo
