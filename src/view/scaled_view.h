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

// own
#include "view/scaled_copy.h"

// Qt
#include <QGraphicsView>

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

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void drawBackground(QPainter* painter, const QRectF& rect) override;
    bool event(QEvent* event) override;

private:
    void rescale();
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
};

} // namespace kelmo
