// SPDX-License-Identifier: MIT
#pragma once
// Where the editor's 16 × 16 squares lie on the board, their colours, and presses on them through
// the window's own press path.

// own
#include "game_window.h"
#include "platform/look.h"

// Qt
#include <QColor>

// std
#include <string>
#include <vector>

namespace kelmo::testing {

// The editor's colours are the game's named colours.
inline const QColor NavySquare = colors::Navy;
inline const QColor WhiteSquare = colors::White;
inline const QColor SkyBlueSquare = colors::SkyBlue;
inline const QColor FuchsiaSquare = colors::Fuchsia;
inline const QColor GreenSquare = colors::Green;
inline const QColor GrayOutline = colors::Gray;
inline const QColor Background = colors::SkyBlue; // the cleared board

// Top-left pixel of editor cell (column, row); the one-pixel frame runs along it.
constexpr int squareLeft(int column) {
    return 32 + 16 * column;
}
constexpr int squareTop(int row) {
    return 32 + 16 * row;
}

// The fill colour of a square: its centre, inside the frame.
inline QColor squareColour(GameWindow& window, int column, int row) {
    return window.pixel(squareLeft(column) + 8, squareTop(row) + 8);
}

inline void pressCell(GameWindow& window, int column, int row,
                      Qt::MouseButton button = Qt::LeftButton) {
    window->PressClient(button, Qt::NoModifier, squareLeft(column) + 8, squareTop(row) + 8);
}

// A room of 7 × 6 with the man, two boxes and two storage places.
inline const std::vector<std::string> Room = {
    "#######", "#@ $ .#", "#     #", "# .$  #", "#     #", "#######",
};

} // namespace kelmo::testing
