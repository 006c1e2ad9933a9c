// SPDX-License-Identifier: MIT
#include "editor/maze_checks.h"

// std
#include <algorithm>
#include <array>

namespace kelmo {
namespace {

using Reach = std::array<std::array<bool, CellGrid::MaxUsedSize>, CellGrid::MaxUsedSize>;

// Every cell the man can walk to from `from`, with a stack of cells still to look round.
Reach reachFrom(const CellGrid& grid, int width, int height, CheckCell from) {
    // Braces start every cell as false, so cells beyond width and height stay unreached.
    Reach reach{};
    std::vector<CheckCell> open{from};
    // The start is marked without a look at its code, and it must lie inside the clipped size.
    reach[from.column][from.row] = true;
    constexpr std::array<std::array<int, 2>, 4> Steps{{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}};
    while (!open.empty()) {
        const CheckCell at = open.back();
        open.pop_back();
        for (const auto& [dc, dr] : Steps) {
            const int c = at.column + dc, r = at.row + dr;
            // This test comes before the lookups below, since a column of -1 would index outside
            // the arrays.
            if (c < 0 || r < 0 || c >= width || r >= height) continue;
            if (reach[c][r] || grid(c, r) == CellCode::Wall) continue;
            // Marking on push, not on pop, puts each cell on the stack at most once, so the loop
            // ends.
            reach[c][r] = true;
            open.push_back({c, r});
        }
    }
    return reach;
}

} // namespace

std::vector<MazeProblem> checkMaze(const CellGrid& grid, int width, int height) {
    // A negative size becomes 0: no cell is read, and the result is NoMan and NoBox, without
    // PlacesUnlikeBoxes because 0 equals 0.
    width = std::clamp(width, 0, CellGrid::MaxUsedSize);
    height = std::clamp(height, 0, CellGrid::MaxUsedSize);
    std::vector<CheckCell> men, boxes, places;
    for (int c = 0; c < width; ++c)
        for (int r = 0; r < height; ++r) {
            const std::int32_t code = grid(c, r);
            if (holdsMan(code)) men.push_back({c, r});
            if (holdsBox(code)) boxes.push_back({c, r});
            if (onStoragePlace(code)) places.push_back({c, r});
        }

    std::vector<MazeProblem> problems;
    if (men.empty()) problems.push_back({MazeFault::NoMan, std::nullopt});
    // Counting starts at 1 because the first man found is the accepted one; three men give two
    // problems.
    for (std::size_t i = 1; i < men.size(); ++i)
        problems.push_back({MazeFault::SeveralMen, men[i]});
    if (boxes.empty()) problems.push_back({MazeFault::NoBox, std::nullopt});
    if (places.size() != boxes.size())
        problems.push_back({MazeFault::PlacesUnlikeBoxes, std::nullopt,
                            static_cast<int>(boxes.size()), static_cast<int>(places.size())});
    // The walk needs a starting man, and front() on an empty list is undefined.
    if (men.empty()) return problems;

    // Only the first man walks, so a box that just a second man could reach is still reported.
    const Reach reach = reachFrom(grid, width, height, men.front());
    for (const CheckCell& box : boxes)
        if (!reach[box.column][box.row]) problems.push_back({MazeFault::BoxOutOfReach, box});
    for (const CheckCell& place : places)
        if (!reach[place.column][place.row])
            problems.push_back({MazeFault::PlaceOutOfReach, place});
    return problems;
}

} // namespace kelmo
