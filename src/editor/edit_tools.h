// SPDX-License-Identifier: MIT
#pragma once
// The maze editor's tools as the game record keeps them in EditTool, and the cell code a left
// press writes with each.

// own
#include "core/cell_code.h"

// std
#include <cstdint>
#include <optional>

namespace kelmo {

enum EditToolCode : std::int32_t {
    WallTool = 1,
    BoxTool = 2,
    ManTool = 3,
    SizeTool = 4,
    FloorTool = 5, // only while a maze is designed with the comfort rules on
    GoalTool = 6,  // storage place
};

// None with the size tool or before a tool was chosen.
constexpr std::optional<std::int32_t> toolCode(std::int32_t tool) {
    switch (tool) {
    case WallTool:
        return CellCode::Wall;
    case BoxTool:
        return CellCode::Box;
    case ManTool:
        return CellCode::Man;
    case GoalTool:
        return CellCode::Goal;
    default:
        return std::nullopt;
    }
}

} // namespace kelmo
