// SPDX-License-Identifier: MIT
#pragma once
// A pair of arrow buttons holding a position between a minimum and a maximum. Setting Position
// runs no handler and keeps it within the range; a press on an arrow moves it by the increment
// within the range and then runs OnClick with the arrow pressed.

// Qt
#include <QWidget>

// std
#include <cstdint>
#include <functional>

class QToolButton;

namespace kelmo {

class TUpDown : public QWidget {
public:
    enum class Orientation { Vertical, Horizontal };
    enum class Arrow { Next, Previous }; // up or right, down or left

    TUpDown(QWidget* parent, Orientation orientation, int minimum, int maximum, int increment,
            int position);

    int Position() const { return position_; }
    void SetPosition(int position);

    // What a press on an arrow does, for the mouse and for tests alike.
    void Press(Arrow arrow);

    std::function<void(Arrow)> OnClick;

    QToolButton* NextButton() const { return next_; }

private:
    int min_, max_, increment_;
    std::int16_t position_ = 0;
    QToolButton* next_;
    QToolButton* previous_;
};

} // namespace kelmo
