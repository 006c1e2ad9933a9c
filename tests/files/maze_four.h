// SPDX-License-Identifier: MIT
#pragma once
// Maze 4 of the game-save tests, sixteen by sixteen: the man beside a box beside a storage place,
// and a second pair further down.

// std
#include <string>
#include <vector>

namespace kelmo::testing {

inline std::vector<std::string> mazeFour() {
    std::vector<std::string> rows(16, "#              #");
    rows.front() = rows.back() = std::string(16, '#');
    rows[1] = "#@$.           #";
    rows[3] = "#   $     .    #";
    return rows;
}

} // namespace kelmo::testing
