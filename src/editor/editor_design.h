// SPDX-License-Identifier: MIT
#pragma once
// What the maze editor holds while a maze is designed with the comfort rules on: the edits that
// can be taken back, the stroke of the mouse in progress, the theme's pictures at the grid's cell
// size, and the legend of the tools under the grid.

// own
#include "editor/design_paint.h"
#include "editor/edit_history.h"
#include "history/play_counters.h"
#include "platform/bitmap.h"
#include "platform/form.h"

// std
#include <map>
#include <optional>

class QLabel;

namespace kelmo {

// The cell of the designing grid: twice the documented editor's, in the theme's pictures.
inline constexpr int DesignCell = 32;

// A tool of the designing grid with its keys (a top-row digit and a letter, or none) and name.
struct DesignToolRow {
    int tool;
    char digit;
    char letter; // 0: none
    const char* name;
};

inline constexpr DesignToolRow DesignTools[] = {
    {WallTool, '1', 'W', QT_TRANSLATE_NOOP("Kelmo", "壁")},
    {BoxTool, '2', 'B', QT_TRANSLATE_NOOP("Kelmo", "荷物")},
    {ManTool, '3', 'M', QT_TRANSLATE_NOOP("Kelmo", "人")},
    {SizeTool, '4', 0, QT_TRANSLATE_NOOP("Kelmo", "サイズ")},
    {FloorTool, '5', 'F', QT_TRANSLATE_NOOP("Kelmo", "床")},
    {GoalTool, '6', 'G', QT_TRANSLATE_NOOP("Kelmo", "格納置場")},
};

struct EditorDesign {
    EditHistory history;
    struct Stroke {
        TMouseButton button;
        DragCell last;
    };
    std::optional<Stroke> stroke;            // from a press on the grid to its release
    std::map<const TBitmap*, TBitmap> looks; // each picture at DesignCell, made when first drawn
    QLabel* legend = nullptr;                // made when first shown

    // A maze tried while designing: what the editor goes back to.
    struct Trial {
        EditedMaze maze;
        PlayCounters counters;
        std::int32_t boxCount = 0, storedCount = 0, elapsedSeconds = 0, editTool = 0;
        bool playActive = false;
    };
    std::optional<Trial> trial;
    QLabel* trialNote = nullptr; // made when first shown
};

} // namespace kelmo
