// SPDX-License-Identifier: MIT
#pragma once
// A level of the text notation as the used area of a maze grid, and back.

// own
#include "core/game_state.h"
#include "level_text.h"

// std
#include <string>
#include <vector>

namespace kelmo {

// The cells of play the board shows beside the side panel: an imported level must fit in them.
inline constexpr int BoardColumns = 22, BoardRows = 17;

// Why the level cannot become a playable maze file (a character outside the notation, larger
// than the grid holds, not exactly one man, the man can walk off the maze), or an empty text when
// it can.
std::string levelProblem(const TextLevel& level);

// Why the level cannot be imported: levelProblem, or larger than the board, or no box, or fewer
// storage places than boxes.
std::string importProblem(const TextLevel& level);

// Sets GridWidth, GridHeight, the used area of MazeGrid and BoxCount (the boxes on floor, as the
// game counts them). Cells right of a short row are floor.
void levelToMaze(const TextLevel& level, GameState& s);

// Every box of a level, stored from the start or not, and its storage places.
struct LevelContents {
    int boxes = 0;
    int places = 0;
};
LevelContents levelContents(const TextLevel& level);

// The used area as rows of the notation, trailing floor cut. Throws std::invalid_argument for a
// cell code that the notation has no character for.
std::vector<std::string> mazeRows(const GameState& s);

} // namespace kelmo
