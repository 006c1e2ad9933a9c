// SPDX-License-Identifier: MIT
#pragma once
// What the player sees of the client area: the game's own client area (the retained image and
// every control on it, at game coordinates) shown whole at one uniform scale, centred, with the
// spare area in the window's colour. Qt's graphics view does the scaling: the game's client area
// is a proxy widget in a scene, so presses, focus and painting reach it at game coordinates
// whatever the scale.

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

    // While true, a key event is on its way from the view to the focused control inside it.
    bool Forwarding() const { return forwarding_ > 0; }

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;

private:
    void rescale();

    QWidget* content_;
    QGraphicsProxyWidget* proxy_;
    double scale_ = 1.0;
    int forwarding_ = 0;
};

} // namespace kelmo
