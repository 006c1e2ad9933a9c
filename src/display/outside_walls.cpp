// SPDX-License-Identifier: MIT
#include "display/outside_walls.h"

// own
#include "core/man_walk.h"

// std
#include <algorithm>

namespace kelmo {

OutsideWalls::OutsideWalls(const CellGrid& grid, int width, int height) {
    width = std::clamp(width, 0, Size);
    height = std::clamp(height, 0, Size);
    // The man walks on the area with a closed border of one cell round it, numbered column by
    // column as the grid stores it.
    constexpr int Side = Size + 2;
    const auto cellOf = [](int c, int r) { return (c + 1) * Side + (r + 1); };
    const auto open = [&](int cell) {
        const int c = cell / Side - 1, r = cell % Side - 1;
        return c >= 0 && r >= 0 && c < width && r < height && grid(c, r) != CellCode::Wall;
    };
    std::bitset<Size * Size> reached;
    bool anyMan = false;
    ManWalk walk(Side * Side);
    for (int c = 0; c < width; ++c)
        for (int r = 0; r < height; ++r)
            if (holdsMan(grid(c, r)) && !reached[c * Size + r]) {
                anyMan = true;
                walk.from(cellOf(c, r), {-Side, -1, Side, 1}, open);
                for (int cell : walk.reached())
                    reached.set((cell / Side - 1) * Size + (cell % Side - 1));
            }
    if (!anyMan) return;
    for (int c = 0; c < width; ++c)
        for (int r = 0; r < height; ++r)
            if (!reached[c * Size + r] && grid(c, r) == CellCode::Floor) outside_.set(c * Size + r);
}

bool OutsideWalls::operator()(int column, int row) const {
    if (column < 0 || row < 0 || column >= Size || row >= Size) return false;
    return outside_[column * Size + row];
}

} // namespace kelmo
