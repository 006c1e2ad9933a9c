// SPDX-License-Identifier: MIT
#include "platform/image.h"

// own
#include "platform/application.h"
#include "platform/click_on_release.h"

// Qt
#include <QMouseEvent>
#include <QPainter>

namespace kelmo {

// Draws Picture stretched over the widget and passes a release to clickOnRelease with OnClick.
// Assigning Picture repaints nothing by itself; PictureChanged must follow.
TImage::TImage(QWidget* parent) : QWidget(parent) {}

void TImage::paintEvent(QPaintEvent*) {
    // An empty picture draws nothing at all.
    if (Picture.Empty()) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(rect(), Picture.image());
}

void TImage::mousePressEvent(QMouseEvent* event) {
    event->accept();
}

void TImage::mouseReleaseEvent(QMouseEvent* event) {
    clickOnRelease(*this, event, OnClick);
}

} // namespace kelmo
