// SPDX-License-Identifier: MIT
#include "view/scaled_view.h"

// Qt
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QPainter>
#include <QPaintEvent>
#include <QResizeEvent>
#include <QScopedValueRollback>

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
    // Every paint covers what it is asked to (the background and the backdrop, or the backdrop
    // beside the controls it leaves as they are): nothing to clear first.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    // The game's controls keep their own look, whatever the scale.
    setOptimizationFlag(QGraphicsView::DontAdjustForAntialiasing);
    // A control on the board part changed: the board shows it over the maze.
    connect(scene, &QGraphicsScene::changed, this, [this](const QList<QRectF>& rects) {
        if (!FillsBoard()) return;
        const QRectF boardPart(0, 0, ContentSize().width() - panelWidth_, ContentSize().height());
        for (const QRectF& rect : rects)
            if (rect.intersects(boardPart)) {
                layOutBoard();
                viewport()->update(board_.area);
                return;
            }
    });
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
    viewport()->update();
}

QRegion TScaledView::BackdropArea(const QRect& rect) const {
    // The smoothing carries a changed pixel into its neighbours' device pixels.
    const QRect reach = mapFromScene(QRectF(rect.adjusted(-1, -1, 1, 1)))
                            .boundingRect()
                            .adjusted(-1, -1, 1, 1)
                            .intersected(viewport()->rect());
    QRegion area(reach);
    if (FillsBoard()) area = (area - board_.area) + boardArea(rect);
    // What an opaque control covers whole is never seen.
    const double ratio = devicePixelRatioF();
    const QTransform toDevice = deviceTransform();
    forEachControl([&](const QWidget& control) {
        if (!control.testAttribute(Qt::WA_OpaquePaintEvent)) return;
        const QRect owned = ownedPixels(control, toDevice);
        const QRect covered(
            QPoint(int(std::ceil(owned.left() / ratio)), int(std::ceil(owned.top() / ratio))),
            QPoint(int(std::floor((owned.right() + 1) / ratio)) - 1,
                   int(std::floor((owned.bottom() + 1) / ratio)) - 1));
        if (covered.intersects(reach)) area -= covered;
    });
    return area;
}

void TScaledView::BackdropChanged(const QRect& rect) {
    shownCopy_.Changed(rect);
    if (FillsBoard()) boardChanged(rect);
    const QRegion area = BackdropArea(rect);
    if (area.isEmpty()) return;
    pending_ += area;
    // Most changes show as one rectangle, which the repaint manager notes more cheaply.
    if (area.rectCount() == 1)
        viewport()->update(area.boundingRect());
    else
        viewport()->update(area);
}

void TScaledView::showEvent(QShowEvent* event) {
    QGraphicsView::showEvent(event);
    if (!content_->isVisible()) content_->show();
}

void TScaledView::resizeEvent(QResizeEvent* event) {
    QGraphicsView::resizeEvent(event);
    rescale();
}

void TScaledView::paintEvent(QPaintEvent* event) {
    const QScopedValueRollback<bool> painting(painting_, true);
    const QRegion& region = event->region();
    const bool boardOnly = showsBoardOnly(region);
    const bool backdropOnly = !boardOnly && showsBackdropOnly(region);
    pending_ -= region;
    if (boardOnly) {
        // Only the board's own pixels changed there: a plain copy of them.
        QPainter painter(viewport());
        for (const QRect& rect : region) {
            paintBoard(painter, rect, false);
            paintStrip(painter, rect);
        }
        return;
    }
    if (!backdropOnly) {
        QGraphicsView::paintEvent(event);
        return;
    }
    // Only the backdrop changed there: no need to go through the scene and the controls.
    QPainter painter(viewport());
    painter.setWorldTransform(viewportTransform());
    for (const QRect& rect : region)
        paintBackdrop(painter, mapToScene(rect).boundingRect(), true);
}

void TScaledView::drawBackground(QPainter* painter, const QRectF& rect) {
    QGraphicsView::drawBackground(painter, rect);
    paintBackdrop(*painter, rect, false);
}

QTransform TScaledView::deviceTransform() const {
    const double ratio = devicePixelRatioF();
    return viewportTransform() * QTransform::fromScale(ratio, ratio);
}

QRect TScaledView::ownedPixels(const QWidget& control, const QTransform& toDevice) {
    // Qt fills a scaled rectangle from the nearest device pixel edge to the nearest.
    const QRectF mapped = toDevice.mapRect(QRectF(control.geometry()));
    return QRect(QPoint(qRound(mapped.left()), qRound(mapped.top())),
                 QPoint(qRound(mapped.right()) - 1, qRound(mapped.bottom()) - 1));
}

bool TScaledView::showsBackdropOnly(const QRegion& region) const {
    if (!backdrop_ || !content_->isVisible() || scene()->items().size() != 1) return false;
    if (FillsBoard() && region.intersects(board_.area)) return false;
    // Only what the backdrop asked for: a control's own change goes through the scene.
    if (!(region - pending_).isEmpty()) return false;
    // Away from the content's edges, where the copy's last pixels may fall short of them.
    const QRectF area = mapToScene(region.boundingRect()).boundingRect();
    if (!QRectF(QPointF(0, 0), ContentSize()).adjusted(2, 2, -2, -2).contains(area)) return false;
    // No control that lets the backdrop show through lies there.
    const QTransform toDevice = deviceTransform();
    const double ratio = devicePixelRatioF();
    const QRect reach = QRectF(QPointF(region.boundingRect().topLeft()) * ratio,
                               QSizeF(region.boundingRect().size()) * ratio)
                            .toAlignedRect();
    bool seeThrough = false;
    forEachControl([&](const QWidget& control) {
        seeThrough =
            seeThrough || (!control.testAttribute(Qt::WA_OpaquePaintEvent) &&
                           ownedPixels(control, toDevice).adjusted(-1, -1, 1, 1).intersects(reach));
    });
    return !seeThrough;
}

void TScaledView::paintBackdrop(QPainter& painter, const QRectF& area, bool besideControls) {
    const QRectF shown = area & QRectF(QPointF(0, 0), ContentSize());
    if (!backdrop_ || backdrop_->isNull() || shown.isEmpty()) return;
    const QTransform toDevice = painter.deviceTransform();
    if (toDevice.type() > QTransform::TxScale || !qFuzzyCompare(toDevice.m11(), toDevice.m22()) ||
        toDevice.m11() <= 0) {
        painter.drawImage(shown, *backdrop_, shown); // a turned or stretched painter
        return;
    }
    const QImage& copy = shownCopy_.At(*backdrop_, toDevice.m11());
    const QPoint origin = toDevice.map(QPointF(0, 0)).toPoint();
    const QRect pixels =
        toDevice.mapRect(shown).toAlignedRect().translated(-origin).intersected(copy.rect());
    // Device pixels, one for one: the painter maps the copy's pixels to the device unscaled.
    painter.save();
    painter.setWorldTransform(QTransform::fromTranslate(origin.x(), origin.y()) *
                              toDevice.inverted() * painter.worldTransform());
    if (besideControls) {
        // Painted without the scene: leave the device pixels of the opaque controls as they are.
        QRegion free(pixels);
        forEachControl([&](const QWidget& control) {
            const QRect owned = ownedPixels(control, toDevice).translated(-origin);
            if (owned.intersects(pixels)) free -= owned;
        });
        if (free != QRegion(pixels)) painter.setClipRegion(free, Qt::IntersectClip);
    }
    painter.drawImage(pixels.topLeft(), copy, pixels);
    painter.restore();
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
    if (FillsBoard()) {
        layOutBoard();
        scale_ = board_.panelScale;
    }
    // Whole device pixels per game pixel keep the tiles crisp; between them, smooth.
    const double devicePixels = scale_ * devicePixelRatioF();
    const bool whole = std::abs(devicePixels - std::round(devicePixels)) < 1e-3;
    setRenderHint(QPainter::SmoothPixmapTransform, !whole);
    setTransform(QTransform::fromScale(scale_, scale_));
    // Filling the board, the panel stands against the right edge; else the client area is centred.
    setSceneRect(FillsBoard() ? board_.sceneArea : QRectF());
    centerOn(FillsBoard() ? board_.sceneArea.center() : QRectF(QPointF(0, 0), content).center());
    pending_ = QRegion(); // the whole view is painted afresh
}

} // namespace kelmo
