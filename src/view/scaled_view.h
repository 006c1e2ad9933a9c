// SPDX-License-Identifier: MIT
#pragma once
// What the player sees of the client area: the game's own client area (the retained image and
// every control on it, at game coordinates) shown whole at one uniform scale, centred, with the
// spare area in the window's colour. Qt's graphics view does the scaling: the game's client area
// is a proxy widget in a scene, so presses, focus and painting reach it at game coordinates
// whatever the scale.
//
// The retained image under the controls (the backdrop) is drawn by the view itself, from a copy
// kept at the shown scale: a move repaints its few cells as a plain copy of pixels, without
// scaling them again or going through the controls.
//
// When the board fills the window, the client area is shown at the scale that fits its height,
// against the right edge, and the board area left of its side panel shows a part of the backdrop
// (the maze in use) magnified, with the controls that lie on that part and a title strip over it.
// Presses on the board area reach the game at the backdrop's pixel under them.

// own
#include "view/board_fill.h"
#include "view/scaled_copy.h"

// Qt
#include <QGraphicsView>

// std
#include <functional>

class QGraphicsProxyWidget;

namespace kelmo {

class TScaledView : public QGraphicsView {
public:
    // Takes `content`, a widget without a parent, as the game's client area.
    TScaledView(QWidget* parent, QWidget* content);

    QWidget* Content() const { return content_; }
    void SetContentSize(const QSize& size);
    QSize ContentSize() const;
    // The scale the content is shown at, from the view's size.
    double Scale() const { return scale_; }
    void SetBackground(const QColor& colour);

    // The picture shown under the content's controls, at content coordinates; the view draws it.
    void SetBackdrop(const QImage* picture) { backdrop_ = picture; }
    // A rectangle of the backdrop was drawn on: the view shows it anew.
    void BackdropChanged(const QRect& rect);
    // Where the view shows a change of the backdrop's `rect` (viewport coordinates).
    QRegion BackdropArea(const QRect& rect) const;
    // True while the view paints: the backdrop is drawn already, so the content leaves it alone.
    bool PaintsBackdrop() const { return painting_; }

    // While true, a key event is on its way from the view to the focused control inside it.
    bool Forwarding() const { return forwarding_ > 0; }

    // The board filling the window: the side panel is the client area's right `panelWidth`
    // pixels; 0 shows the whole client area at one scale.
    void SetBoardFill(int panelWidth);
    bool FillsBoard() const { return panelWidth_ > 0; }
    const BoardFill& Board() const { return board_; }
    // The part of the backdrop shown as the board, asked for whenever the backdrop or a control
    // on the board changes.
    std::function<QRect()> boardSource;
    // Draws the title strip (viewport coordinates); StripChanged shows it anew.
    std::function<void(QPainter&, const QRect& strip)> drawStrip;
    void StripChanged();
    // A press on the board area and its release, at the backdrop's pixel under them.
    std::function<void(const QMouseEvent&, QPoint at)> onBoardPress, onBoardRelease, onBoardMove;

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void drawBackground(QPainter* painter, const QRectF& rect) override;
    void drawForeground(QPainter* painter, const QRectF& rect) override;
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void rescale();
    // The board's layout for the view's size and the board's source now; true when it moved.
    bool layOutBoard();
    // The controls that lie on the board part of the client area.
    template <typename Visit> void forEachBoardControl(Visit visit) const {
        const int panelLeft = ContentSize().width() - panelWidth_;
        forEachControl([&](const QWidget& control) {
            if (control.x() < panelLeft) visit(control);
        });
    }
    // Where the board shows a rectangle of the backdrop (viewport coordinates).
    QRect boardArea(const QRectF& rect) const;
    // A change of the backdrop within the board's source, carried into its copy.
    void boardChanged(const QRect& rect);
    bool showsBoardOnly(const QRegion& region) const;
    // The board and what lies on it over `area` (viewport coordinates, identity painter).
    void paintBoard(QPainter& painter, const QRect& area, bool withControls);
    void paintStrip(QPainter& painter, const QRect& area);
    // Calls `visit` with each of the content's visible controls.
    template <typename Visit> void forEachControl(Visit visit) const {
        for (const QObject* child : content_->children())
            if (const auto* control = qobject_cast<const QWidget*>(child);
                control && control->isVisible())
                visit(*control);
    }
    // From content coordinates to the viewport's device pixels.
    QTransform deviceTransform() const;
    // The device pixels a control paints over when shown through `toDevice`.
    static QRect ownedPixels(const QWidget& control, const QTransform& toDevice);
    bool showsBackdropOnly(const QRegion& region) const;
    // Copies the backdrop's shown pixels over `area` (content coordinates); `besideControls`
    // leaves the controls' own pixels alone.
    void paintBackdrop(QPainter& painter, const QRectF& area, bool besideControls);

    QWidget* content_;
    QGraphicsProxyWidget* proxy_;
    const QImage* backdrop_ = nullptr;
    ScaledCopy shownCopy_; // the backdrop at the scale it was last shown at
    QRegion pending_;      // asked for by backdrop changes and not yet painted
    double scale_ = 1.0;
    int forwarding_ = 0;
    bool painting_ = false;

    int panelWidth_ = 0;
    BoardFill board_;
    QImage boardPicture_;  // the board's source, cut from the backdrop
    ScaledCopy boardCopy_; // and at the scale it is shown at
    bool boardPressed_ = false;
};

} // namespace kelmo
