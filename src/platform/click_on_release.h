// SPDX-License-Identifier: MIT
#pragma once
// The click of a label, an image or a group box: a release of the left button inside the control
// runs its handler at the event boundary. The control takes the press and the release itself, so
// neither reaches the window behind it.

// own
#include "platform/application.h"
#include "platform/pressed_pixel.h"

// Qt
#include <QMouseEvent>
#include <QWidget>

// std
#include <functional>

namespace kelmo {

inline void clickOnRelease(const QWidget& control, QMouseEvent* event,
                           const std::function<void()>& onClick) {
    event->accept();
    if (event->button() == Qt::LeftButton &&
        control.rect().contains(pressedPixel(event->position())) && onClick)
        runGuarded(onClick);
}

} // namespace kelmo
