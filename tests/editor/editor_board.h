// SPDX-License-Identifier: MIT
#pragma once
// Where the editor's 16 × 16 squares lie on the board, their colours, and presses on them through
// the window's own press path.

// own
#include "game_window.h"

// Qt
#include <QColor>

// std
#include <string>
#include <vector>

namespace kelmo::testing {

inline const QColor NavySquare{0, 0, 128};
inline const QColor WhiteSquare{255, 255, 255};
inline const QColor SkyBlueSquare{166, 202, 240};
inline const QColor FuchsiaSquare{255, 0, 255};
inline const QColor GreenSquare{0, 128, 0};
inline const QColor GrayOutline{128, 128, 128};
inline const QColor Background{166, 202, 240}; // the cleared board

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

inline GameWindow startOn(const std::vector<std::string>& rows, int limit = 50) {
    return GameWindow([&](PlayFolder& folder) { folder.writeMaze(1, rows, limit); });
}

} // namespace kelmo::testing
