// SPDX-License-Identifier: MIT
#pragma once
// A picture control that shows its picture stretched to its bounds; a click runs OnClick.

// own
#include "platform/bitmap.h"

// Qt
#include <QWidget>

// std
#include <functional>

namespace kelmo {

class TImage : public QWidget {
public:
    explicit TImage(QWidget* parent);

    TBitmap Picture;
    void PictureChanged() { update(); }

    std::function<void()> OnClick;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

} // namespace kelmo
