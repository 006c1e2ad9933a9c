// SPDX-License-Identifier: MIT
#include "progress/maze_key.h"

// std
#include <algorithm>

namespace kelmo {

// Builds the text key under which a maze's progress is kept, walking the cells row by row. A grid
// of 3 by 2 might give "3x2:111/102". Negative sizes count as 0, and the clipped sizes are the
// ones written.
std::string mazeKey(const CellGrid& grid, int width, int height) {
    const int w = std::clamp(width, 0, CellGrid::MaxUsedSize);
    const int h = std::clamp(height, 0, CellGrid::MaxUsedSize);
    std::string key = std::to_string(w) + "x" + std::to_string(h) + ":";
    key.reserve(key.size() + static_cast<std::size_t>((w + 1) * h));
    for (int r = 0; r < h; ++r) {
        if (r > 0) key += '/';
        for (int c = 0; c < w; ++c) {
            const std::int32_t code = grid(c, r);
            // Code 12 becomes "{12}" and -1 becomes "{-1}"; without braces the cells 1, 12 and 11,
            // 2 would both read "112".
            if (code >= 0 && code <= 9)
                key += static_cast<char>('0' + code);
            else
                key += "{" + std::to_string(code) + "}";
        }
    }
    return key;
}

} // namespace kelmo
