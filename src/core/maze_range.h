// SPDX-License-Identifier: MIT
#pragma once
// How many mazes a play folder can have: the maze selector's range.

namespace kelmo {

// Maze numbers and the maze count stay within the maze selector's range, 0 .. MostMazes.
inline constexpr int MostMazes = 1000;

} // namespace kelmo
