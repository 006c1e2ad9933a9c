// SPDX-License-Identifier: MIT
#pragma once
// The game's three number-per-line files. Reads store each value in its field as soon as its line
// converts, so a failing line keeps everything read before it; writes replace the file whole.
//
//   maze file:      lead value, step limit, maze number, width, height, cells column by column
//   game save file: elapsed seconds, step count, maze number, width, height, cells
//   settings file:  maze count, current maze

// own
#include "core/game_state.h"

// std
#include <string>

namespace kelmo {

// Reads a maze file into the state; counts the boxes on floor into BoxCount.
void readMazeRecord(const std::string& path, GameState& s);
void writeMazeRecord(const std::string& path, const GameState& s);

void readGameRecord(const std::string& path, GameState& s);
void writeGameRecord(const std::string& path, const GameState& s);

// The settings go through LineText, which holds the text of line 2 afterwards.
void readSettingsRecord(const std::string& path, GameState& s);
void writeSettingsRecord(const std::string& path, GameState& s);

} // namespace kelmo
