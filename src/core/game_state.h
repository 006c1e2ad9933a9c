// SPDX-License-Identifier: MIT
#pragma once
// The one record of game variables, read and written directly by every handler of the window.
// Every field starts at zero, false or empty; start-up sets the start values.

// own
#include "core/cell_grid.h"

// std
#include <array>
#include <cstdint>
#include <string>

namespace kelmo {

struct GameState {
    // Geometry and fixed values
    std::int32_t TileWidth = 0, TileHeight = 0;         // board tile size in pixels
    std::int32_t BoardLeft = 0, BoardTop = 0;           // board origin on the window's client area
    std::int32_t EditCellWidth = 0, EditCellHeight = 0; // editor cell size, 16 once drawn
    std::int32_t CellLeft = 0, CellTop = 0;             // editor cell being drawn
    std::int32_t LastImageIndex = 0;                    // highest slot of the image set

    // The maze
    CellGrid MazeGrid;
    std::int32_t GridWidth = 0, GridHeight = 0; // columns and rows in use
    std::int32_t MazeNo = 0;                    // current maze; names its file
    std::int32_t MazeCount = 0;                 // highest maze number the selectors accept
    std::int32_t MazeLeadValue = 0;             // first number of a maze file, kept as read
    std::int32_t BoxCount = 0;                  // boxes on floor when the maze was read

    // Play
    std::int32_t ManX = 0, ManY = 0; // the man's column and row
    std::int32_t StepCount = 0;      // steps taken in the current game
    std::int32_t PushCount = 0;      // pushes among those steps
    std::int32_t StepLimit = 0;      // a step beyond it ends the game
    bool Unlimited = false;          // the step limit is lifted for this game
    std::int32_t StoredCount = 0;    // boxes pushed onto storage minus boxes pushed off
    std::int32_t PushDelta = 0;      // new code of a pushed box's cell minus its old cell's
    bool PlayActive = false;         // a game is running
    std::int32_t ElapsedSeconds = 0; // seconds since the game began
    std::int32_t FirstTickDone = 0;  // the one-second timer has ticked once

    // Editors
    CellGrid CharGrid;              // colour codes of the character tool
    std::int32_t EditArmed = 0;     // mouse presses on the board edit a grid
    std::int32_t EditorKind = 0;    // 0 none, 1 maze editor, 2 character tool
    std::int32_t EditTool = 0;      // 1 wall, 2 box, 3 man, 4 size, 6 storage place
    std::int32_t CharToolState = 0; // 1 create, 2 named save, 4 cancelled, 5 size
    std::int32_t CharPaintCode = 0; // colour code the character tool paints with
    bool NewMazePending = false;    // a new maze has no number yet
    std::int32_t AskFileOnLoad = 0; // the next maze load asks for a file
    std::int32_t AskFileOnSave = 0; // the next maze save asks for a file

    // Pictures and sound
    std::int32_t ThemeNo = 0, ThemeCount = 0;
    std::array<std::int32_t, 10> ThemePushSound{}; // by theme, entries 1 .. 9
    std::array<std::int32_t, 10> ThemeBumpSound{}; // by theme, entries 1 .. 9
    std::array<std::string, 41> SoundFiles{};      // sound index to file name, 1 .. 30 in use
    std::int32_t SoundCount = 0;
    std::int32_t MusicTrack = 0; // sound index of the background music
    bool MusicOn = false;

    // Files
    std::string StartDir; // the working directory at start-up, base of every path
    std::string FilePath; // full path of the last file operation
    std::string LineText; // line buffer of the settings file
};

} // namespace kelmo
