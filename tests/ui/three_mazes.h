// SPDX-License-Identifier: MIT
#pragma once
// Three mazes alike, maze 2 in play: room to go back and on by one maze.

// own
#include "game_window.h"

namespace kelmo::testing {

// The box at (2, 2) and the storage place at (4, 2) stay apart in every sequence the tests play.
inline const std::vector<std::string> ThreeMazesRoom = {
    "#######", //
    "#     #", //
    "# $ . #", //
    "#  @  #", //
    "#######", //
};

inline GameWindow threeMazes() {
    return GameWindow([](PlayFolder& folder) {
        folder.writeSettings(3, 2);
        for (int n = 1; n <= 3; ++n)
            folder.writeMaze(n, ThreeMazesRoom, 100);
    });
}

} // namespace kelmo::testing
