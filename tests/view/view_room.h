// SPDX-License-Identifier: MIT
#pragma once
// The small room the view tests play in, and letting the window's queued paints and updates run.

// own
#include "ui/tkelmo.h"
#include "view/scaled_view.h"

// Qt
#include <QCoreApplication>

// std
#include <string>
#include <vector>

namespace kelmo::testing {

inline const std::vector<std::string> Room = {
    "#######",
    "#@ $ .#",
    "#     #",
    "#######",
};

// Where the player sees a point of the client area, on the view's viewport: on the board area
// magnified with the board when it fills the window, else at the client area's scale.
inline QPoint seen(TKelmo& window, QPointF client) {
    const TScaledView& view = *window.View();
    const BoardFill& board = view.Board();
    const int panelLeft = window.Client()->width() - window.GroupBox1->width();
    if (view.FillsBoard() && client.x() < panelLeft)
        return (board.origin + (client - QPointF(board.source.topLeft())) * board.boardScale)
            .toPoint();
    return view.mapFromScene(client);
}

inline void settle() {
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

} // namespace kelmo::testing
