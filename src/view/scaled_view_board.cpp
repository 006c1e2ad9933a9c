// SPDX-License-Identifier: MIT
// The board filling the window: its layout, its magnified copy of the backdrop, the controls and
// the title strip shown over it, and presses on it.
#include "view/scaled_view.h"

// Qt
#include <QMouseEvent>
#include <QPainter>

// std
#include <cmath>

namespace kelmo {
namespace {

// The title strip's height at the side panel's scale 1.
constexpr int StripHeight = 28;

} // namespace

void TScaledView::SetBoardFill(int panelWidth) {
    if (panelWidth == panelWidth_) return;
    panelWidth_ = panelWidth;
    board_ = {};
    rescale();
    viewport()->update();
}

void TScaledView::StripChanged() {
    if (FillsBoard()) viewport()->update(board_.strip);
}

bool TScaledView::layOutBoard() {
    const QRect source = boardSource ? boardSource() : QRect();
    const BoardFill fill = fillBoard(viewport()->size(), ContentSize(), panelWidth_,
                                     source.isEmpty() ? QRect(QPoint(0, 0), ContentSize()) : source,
                                     StripHeight, devicePixelRatioF());
    if (fill == board_) return false;
    // The picture is cut afresh when next painted: the layout changes several times while the
    // window is made, and each cut of the whole backdrop copied megabytes before the first paint.
    if (fill.source != board_.source) boardPicture_ = QImage();
    board_ = fill;
    return true;
}

QRect TScaledView::boardArea(const QRectF& rect) const {
    const QRectF part = rect & QRectF(board_.source);
    if (part.isEmpty()) return {};
    // The smoothing carries a changed pixel into its neighbours' device pixels.
    const QRectF shown(board_.origin +
                           (part.topLeft() - board_.source.topLeft()) * board_.boardScale,
                       part.size() * board_.boardScale);
    return shown.toAlignedRect().adjusted(-2, -2, 2, 2).intersected(board_.area);
}

void TScaledView::boardChanged(const QRect& rect) {
    if (layOutBoard()) {
        viewport()->update(board_.area);
        return;
    }
    const QRect part = rect & board_.source;
    if (part.isEmpty() || !backdrop_) return;
    if (!boardPicture_.isNull()) { // else it is cut with the change when next painted
        const QRect local = part.translated(-board_.source.topLeft());
        QPainter painter(&boardPicture_);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(local.topLeft(), *backdrop_, part);
        painter.end();
        boardCopy_.Changed(local);
    }
    // The counters over the board change with the maze.
    viewport()->update(board_.strip);
}

bool TScaledView::showsBoardOnly(const QRegion& region) const {
    if (!FillsBoard() || !backdrop_) return false;
    if (!(region - board_.strip - pending_).isEmpty()) return false;
    if (!(region - board_.strip - board_.shown).isEmpty()) return false;
    bool covered = false;
    forEachBoardControl([&](const QWidget& control) {
        covered = covered || region.intersects(boardArea(control.geometry()));
    });
    return !covered;
}

void TScaledView::paintBoard(QPainter& painter, const QRect& area, bool withControls) {
    const QRect part = area & board_.area;
    if (part.isEmpty()) return;
    painter.save();
    painter.setClipRect(part);
    if (withControls) painter.fillRect(part, backgroundBrush());
    if (boardPicture_.isNull() && backdrop_ && !board_.source.isEmpty()) {
        boardPicture_ = backdrop_->copy(board_.source);
        boardCopy_.Changed(boardPicture_.rect());
    }
    if (!boardPicture_.isNull() && !board_.shown.isEmpty()) {
        // Device pixels, one for one, from the copy at the shown scale.
        const double ratio = devicePixelRatioF();
        const QImage& copy = boardCopy_.At(boardPicture_, board_.boardScale * ratio);
        const QPoint origin(int(std::lround(board_.origin.x() * ratio)),
                            int(std::lround(board_.origin.y() * ratio)));
        const QRect pixels = QRectF(QPointF(part.topLeft()) * ratio, QSizeF(part.size()) * ratio)
                                 .toAlignedRect()
                                 .translated(-origin)
                                 .intersected(copy.rect());
        painter.setWorldTransform(QTransform::fromScale(1 / ratio, 1 / ratio));
        painter.drawImage(pixels.topLeft() + origin, copy, pixels);
        painter.resetTransform();
    }
    if (withControls) {
        // The hint, the completion's message and the editors' panel, where they lie on the maze.
        forEachBoardControl([&](const QWidget& control) {
            if (!boardArea(control.geometry()).intersects(part)) return;
            painter.save();
            painter.translate(board_.origin);
            painter.scale(board_.boardScale, board_.boardScale);
            painter.translate(-board_.source.topLeft());
            const_cast<QWidget&>(control).render(&painter, control.pos());
            painter.restore();
        });
        paintStrip(painter, part);
    }
    painter.restore();
}

void TScaledView::paintStrip(QPainter& painter, const QRect& area) {
    const QRect part = area & board_.strip;
    if (part.isEmpty()) return;
    painter.save();
    painter.setClipRect(part);
    painter.fillRect(part, backgroundBrush());
    if (drawStrip) drawStrip(painter, board_.strip);
    painter.restore();
}

void TScaledView::drawForeground(QPainter* painter, const QRectF& rect) {
    QGraphicsView::drawForeground(painter, rect);
    if (!FillsBoard()) return;
    painter->save();
    painter->resetTransform();
    paintBoard(*painter, mapFromScene(rect).boundingRect().adjusted(-1, -1, 1, 1), true);
    painter->restore();
}

void TScaledView::mousePressEvent(QMouseEvent* event) {
    if (FillsBoard() && board_.area.contains(event->position().toPoint())) {
        boardPressed_ = true;
        event->accept();
        if (onBoardPress) onBoardPress(*event, boardPixelAt(board_, event->position()));
        return;
    }
    QGraphicsView::mousePressEvent(event);
}

void TScaledView::mouseDoubleClickEvent(QMouseEvent* event) {
    // A second press on the board is a press like the first.
    if (FillsBoard() && board_.area.contains(event->position().toPoint())) {
        mousePressEvent(event);
        return;
    }
    QGraphicsView::mouseDoubleClickEvent(event);
}

// A drag that began on the board stays the board's, wherever the pointer goes.
void TScaledView::mouseMoveEvent(QMouseEvent* event) {
    if (boardPressed_) {
        event->accept();
        if (onBoardMove) onBoardMove(*event, boardPixelAt(board_, event->position()));
        return;
    }
    QGraphicsView::mouseMoveEvent(event);
}

void TScaledView::mouseReleaseEvent(QMouseEvent* event) {
    if (boardPressed_) {
        boardPressed_ = false;
        event->accept();
        if (onBoardRelease) onBoardRelease(*event, boardPixelAt(board_, event->position()));
        return;
    }
    QGraphicsView::mouseReleaseEvent(event);
}

} // namespace kelmo
