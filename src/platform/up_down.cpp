// SPDX-License-Identifier: MIT
#include "platform/up_down.h"

// own
#include "platform/application.h"

// Qt
#include <QBoxLayout>
#include <QToolButton>

// std
#include <algorithm>

namespace kelmo {

// A pair of arrow buttons that steps a bounded position. Both buttons lead to Press, which moves
// the position by the increment and then reports the arrow to OnClick. Setting the position from
// code goes through the same limits but calls no handler.
TUpDown::TUpDown(QWidget* parent, Orientation orientation, int minimum, int maximum, int increment,
                 int position)
    : QWidget(parent), min_(minimum), max_(maximum), increment_(increment),
      next_(new QToolButton(this)), previous_(new QToolButton(this)) {
    const bool vertical = orientation == Orientation::Vertical;
    next_->setArrowType(vertical ? Qt::UpArrow : Qt::RightArrow);
    previous_->setArrowType(vertical ? Qt::DownArrow : Qt::LeftArrow);
    QBoxLayout* layout = vertical ? static_cast<QBoxLayout*>(new QVBoxLayout(this))
                                  : static_cast<QBoxLayout*>(new QHBoxLayout(this));
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // A horizontal pair shows the left arrow first.
    layout->addWidget(vertical ? next_ : previous_);
    layout->addWidget(vertical ? previous_ : next_);
    for (QToolButton* button : {next_, previous_}) {
        // Clicking an arrow leaves the keyboard focus where it was.
        button->setFocusPolicy(Qt::NoFocus);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        button->setAutoRepeat(true);
    }
    connect(next_, &QToolButton::clicked, this, [this] { Press(Arrow::Next); });
    connect(previous_, &QToolButton::clicked, this, [this] { Press(Arrow::Previous); });
    SetPosition(position);
}

void TUpDown::SetPosition(int position) {
    // The minimum must not exceed the maximum, and both must fit in 16 bits for the cast to keep
    // the value.
    position_ = static_cast<std::int16_t>(std::clamp(position, min_, max_));
}

void TUpDown::Press(Arrow arrow) {
    // With a maximum of 10 and an increment of 3, pressing Next at 9 asks for 12 and gets 10. The
    // handler runs even when the position did not move.
    SetPosition(position_ + (arrow == Arrow::Next ? increment_ : -increment_));
    if (OnClick) runGuarded([&] { OnClick(arrow); });
}

} // namespace kelmo
