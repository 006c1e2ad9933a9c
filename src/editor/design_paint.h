// SPDX-License-Identifier: MIT
#pragma once
// Painting while a maze is designed (the comfort rules on): what a tool makes of a cell, which
// tools paint every cell a drag crosses, and the cells a drag crosses between two points.

// own
#include "core/cell_code.h"
#include "editor/edit_tools.h"

// std
#include <cstdint>
#include <optional>
#include <vector>

namespace kelmo {

// The code a cell holding `code` gets from `tool`; none for the size tool or no tool. A box or
// the man stands on a storage place without taking it away, and a storage place goes under them.
constexpr std::optional<std::int32_t> designedCode(std::int32_t code, int tool) {
    const bool place = onStoragePlace(code);
    switch (tool) {
    case WallTool:
        return CellCode::Wall;
    case FloorTool:
        return CellCode::Floor;
    case BoxTool:
        return place ? CellCode::BoxOnGoal : CellCode::Box;
    case ManTool:
        return place ? CellCode::ManOnGoal : CellCode::Man;
    case GoalTool:
        return holdsBox(code)   ? CellCode::BoxOnGoal
               : holdsMan(code) ? CellCode::ManOnGoal
                                : CellCode::Goal;
    default:
        return std::nullopt;
    }
}

// Walls, floor and storage places are painted on every cell a drag crosses; the box and the man
// are placed once, where the button went down.
constexpr bool paintsAlongDrag(int tool) {
    return tool == WallTool || tool == FloorTool || tool == GoalTool;
}

struct DragCell {
    int column = 0, row = 0;
    friend bool operator==(const DragCell&, const DragCell&) = default;
};

// The cells from `from` to `to`, both included, each a side's neighbour of the one before, so
// that a fast drag leaves no gap even on a slant.
std::vector<DragCell> cellsAlong(DragCell from, DragCell to);

} // namespace kelmo
