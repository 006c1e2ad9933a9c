// SPDX-License-Identifier: MIT
#pragma once
// A room's rows as a flat grid of open cells, shared by the generators: the checks a room must
// pass and the level rows written back from cells.

// own
#include "core/man_walk.h"

// std
#include <array>
#include <string>
#include <vector>

namespace kelmo {

struct RoomGrid {
    int width = 0, height = 0;
    std::vector<char> open; // one per cell, row after row
    std::array<int, 4> steps() const { return {-1, -width, 1, width}; }
    int cells() const { return static_cast<int>(open.size()); }
};

// Every character but '#' is open; short rows are walled up to the longest.
RoomGrid roomGridOf(const std::vector<std::string>& rows);

// Throws std::invalid_argument when the floor touches the edge, is not one connected area or
// has fewer than pieces + 1 cells.
void checkRoomGrid(const RoomGrid& g, int pieces);

// The man's walk from `start` over open cells that `blocked` does not mark; returns the lowest
// cell reached. The room's outer rows and columns are walls, so no step leaves it.
int walkRoom(ManWalk& walk, const RoomGrid& g, int start, const std::vector<char>& blocked);

// The level notation of the room with boxes, storage places and the man on it.
std::vector<std::string> levelRowsOf(const RoomGrid& g, const std::vector<char>& boxAt,
                                     const std::vector<char>& goalAt, int man);

} // namespace kelmo
