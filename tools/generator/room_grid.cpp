// SPDX-License-Identifier: MIT
#include "room_grid.h"

// own
#include "core/cell_code.h"

// std
#include <algorithm>
#include <stdexcept>

namespace kelmo {
namespace {

// Converts between rows of text and a flat array of open cells, and checks that such a grid is a
// proper room. A cell's index is y * width + x, so one step left or right is 1 and one step up or
// down is the width. Such steps could wrap into another row or leave the array at the border,
// which is why checkRoomGrid refuses open edge cells before it starts a walk.
bool onEdge(const RoomGrid& g, int cell) {
    const int x = cell % g.width, y = cell / g.width;
    return x == 0 || y == 0 || x == g.width - 1 || y == g.height - 1;
}

} // namespace

RoomGrid roomGridOf(const std::vector<std::string>& rows) {
    RoomGrid g;
    g.height = static_cast<int>(rows.size());
    for (const std::string& row : rows)
        g.width = std::max(g.width, static_cast<int>(row.size()));
    // Every cell starts as wall, so the part of a short row that the loop does not reach stays
    // closed. Without rows the grid is empty.
    g.open.assign(std::size_t(g.width) * g.height, 0);
    for (int y = 0; y < g.height; ++y)
        for (int x = 0; x < static_cast<int>(rows[y].size()); ++x)
            g.open[std::size_t(y) * g.width + x] = rows[y][x] != cellCharacter(CellCode::Wall);
    return g;
}

void checkRoomGrid(const RoomGrid& g, int pieces) {
    std::vector<int> floor;
    for (int c = 0; c < g.cells(); ++c)
        if (g.open[c]) {
            if (onEdge(g, c)) throw std::invalid_argument("the room is not enclosed by walls");
            floor.push_back(c);
        }
    // This comes before the walk because floor.front() needs at least one floor cell; an empty
    // room ends here.
    if (static_cast<int>(floor.size()) < pieces + 2)
        throw std::invalid_argument("the room has " + std::to_string(floor.size()) +
                                    " floor cells, too few for " + std::to_string(pieces - 1) +
                                    " boxes and the man");
    ManWalk walk(g.cells());
    // Nothing is blocked in this walk, so a floor cell it misses is cut off by walls alone.
    walkRoom(walk, g, floor.front(), std::vector<char>(g.open.size(), 0));
    for (int c : floor)
        if (!walk.reaches(c))
            throw std::invalid_argument("the room's floor is not one connected area");
}

int walkRoom(ManWalk& walk, const RoomGrid& g, int start, const std::vector<char>& blocked) {
    return walk.from(start, g.steps(), [&](int cell) { return g.open[cell] && !blocked[cell]; });
}

std::vector<std::string> levelRowsOf(const RoomGrid& g, const std::vector<char>& boxAt,
                                     const std::vector<char>& goalAt, int man) {
    std::vector<std::string> rows(g.height, std::string(g.width, cellCharacter(CellCode::Floor)));
    for (int c = 0; c < g.cells(); ++c) {
        const bool goal = goalAt[c];
        // The first match decides: a wall hides any mark on it, and a box is written before the
        // man is considered. A box on a storage place takes the combined code, so neither mark is
        // lost.
        const std::int32_t code = !g.open[c] ? CellCode::Wall
                                  : boxAt[c] ? (goal ? CellCode::BoxOnGoal : CellCode::Box)
                                  : c == man ? (goal ? CellCode::ManOnGoal : CellCode::Man)
                                             : (goal ? CellCode::Goal : CellCode::Floor);
        rows[c / g.width][c % g.width] = cellCharacter(code);
    }
    return rows;
}

} // namespace kelmo
