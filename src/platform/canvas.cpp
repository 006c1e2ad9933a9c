// SPDX-License-Identifier: MIT
#include "platform/canvas.h"

// own
#include "platform/bitmap.h"

// Qt
#include <QPainter>

// std
#include <algorithm>
#include <cstdlib>

// system
#include <sys/mman.h>

namespace kelmo {
namespace {

// An image over memory on huge pages where the system gives them. The retained image is five
// megabytes; faulted in a small page at a time as it was first filled, it took a fifth of the
// window's start-up.
QImage imageOnHugePages(int width, int height) {
    constexpr std::size_t HugePage = std::size_t(2) << 20;
    const std::size_t bytesPerLine = std::size_t(width) * 4;
    const std::size_t bytes =
        (bytesPerLine * std::size_t(height) + HugePage - 1) / HugePage * HugePage;
    void* data = std::aligned_alloc(HugePage, bytes);
    if (!data) return QImage(width, height, QImage::Format_RGB32);
#ifdef MADV_HUGEPAGE
    ::madvise(data, bytes, MADV_HUGEPAGE);
#endif
    return QImage(
        static_cast<uchar*>(data), width, height, qsizetype(bytesPerLine), QImage::Format_RGB32,
        [](void* memory) { std::free(memory); }, data);
}

} // namespace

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
    QImage grown =
        imageOnHugePages(std::max(width, image_.width()), std::max(height, image_.height()));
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
