// SPDX-License-Identifier: MIT
#pragma once
// How to play, in a few lines over the board: the goal, the keys, the mouse, taking moves back.
// It never takes the keyboard: the key that closes it still reaches the game, so a new player's
// first arrow key moves the man. Any key or mouse press anywhere closes it.

// Qt
#include <QFrame>

// std
#include <functional>

namespace kelmo {

class TButton;
class TLabel;

class HowToPlayPanel : public QFrame {
public:
    // `over` is the widget it lies on; `area` says where in it the board is shown, asked for
    // whenever the panel is shown or its widget changes size.
    HowToPlayPanel(QWidget* over, std::function<QRect()> area);

    // Shows the panel centred over the board, in the language chosen now.
    void Show();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void placeOverBoard();

    std::function<QRect()> area_;
    TLabel* heading_;
    TLabel* body_;
    TButton* close_;
};

} // namespace kelmo
