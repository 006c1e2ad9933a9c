// SPDX-License-Identifier: MIT
#include "display/outside_walls.h"

// std
#include <algorithm>
#include <vector>

namespace kelmo {

OutsideWalls::OutsideWalls(const CellGrid& grid, int width, int height) {
    width = std::clamp(width, 0, Size);
    height = std::clamp(height, 0, Size);
    std::bitset<Size * Size> reached;
    std::vector<int> pending;
    for (int c = 0; c < width; ++c)
        for (int r = 0; r < height; ++r)
            if (holdsMan(grid(c, r))) {
                reached.set(c * Size + r);
                pending.push_back(c * Size + r);
            }
    if (pending.empty()) return;
    while (!pending.empty()) {
        const int at = pending.back();
        pending.pop_back();
        const int c = at / Size, r = at % Size;
        for (const auto& [dc, dr] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
            const int nc = c + dc, nr = r + dr;
            if (nc < 0 || nr < 0 || nc >= width || nr >= height) continue;
            const int next = nc * Size + nr;
            if (reached[next] || grid(nc, nr) == CellCode::Wall) continue;
            reached.set(next);
            pending.push_back(next);
        }
    }
    for (int c = 0; c < width; ++c)
        for (int r = 0; r < height; ++r)
            if (!reached[c * Size + r] && grid(c, r) == CellCode::Floor) outside_.set(c * Size + r);
}

bool OutsideWalls::operator()(int column, int row) const {
    if (column < 0 || row < 0 || column >= Size || row >= Size) return false;
    return outside_[column * Size + row];
}

} // namespace kelmo
