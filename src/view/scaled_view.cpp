// SPDX-License-Identifier: MIT
#include "view/scaled_view.h"

// Qt
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QResizeEvent>

// std
#include <algorithm>
#include <cmath>

namespace kelmo {

TScaledView::TScaledView(QWidget* parent, QWidget* content)
    : QGraphicsView(parent), content_(content) {
    auto* scene = new QGraphicsScene(this);
    proxy_ = scene->addWidget(content);
    proxy_->setPos(0, 0);
    // Hidden until the window is shown, so that the controls the layout adds meanwhile are shown
    // with it, as on a window of their own.
    content->hide();
    setScene(scene);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAlignment(Qt::AlignCenter);
    setTransformationAnchor(QGraphicsView::AnchorViewCenter);
    setFocusPolicy(Qt::StrongFocus);
    setCacheMode(QGraphicsView::CacheBackground);
    // The game's controls keep their own look, whatever the scale.
    setOptimizationFlag(QGraphicsView::DontAdjustForAntialiasing);
}

void TScaledView::SetContentSize(const QSize& size) {
    content_->resize(size);
    scene()->setSceneRect(QRectF(QPointF(0, 0), size));
    rescale();
}

QSize TScaledView::ContentSize() const {
    return content_->size();
}

void TScaledView::SetBackground(const QColor& colour) {
    setBackgroundBrush(colour);
    resetCachedContent();
}

void TScaledView::showEvent(QShowEvent* event) {
    QGraphicsView::showEvent(event);
    if (!content_->isVisible()) content_->show();
}

void TScaledView::resizeEvent(QResizeEvent* event) {
    QGraphicsView::resizeEvent(event);
    rescale();
}

bool TScaledView::event(QEvent* event) {
    const bool key = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
    if (key) ++forwarding_;
    const bool handled = QGraphicsView::event(event);
    if (key) --forwarding_;
    return handled;
}

void TScaledView::rescale() {
    const QSize content = ContentSize();
    if (content.isEmpty() || viewport()->width() <= 0 || viewport()->height() <= 0) return;
    scale_ = std::min(double(viewport()->width()) / content.width(),
                      double(viewport()->height()) / content.height());
    // Whole device pixels per game pixel keep the tiles crisp; between them, smooth.
    const double devicePixels = scale_ * devicePixelRatioF();
    const bool whole = std::abs(devicePixels - std::round(devicePixels)) < 1e-3;
    setRenderHint(QPainter::SmoothPixmapTransform, !whole);
    setTransform(QTransform::fromScale(scale_, scale_));
    centerOn(QRectF(QPointF(0, 0), content).center());
}

} // namespace kelmo
