// SPDX-License-Identifier: MIT
// The level notation as players share it, read by the reader the game, kelmo-levels and the
// import use: a file read whole and read a level at a time gives the same levels, and each level
// read without a stray character is written back to text that reads to the same level.

// own
#include "fuzz_input.h"
#include "level_text.h"

// std
#include <algorithm>
#include <sstream>
#include <string_view>

namespace {

using namespace kelmo;

bool same(const TextLevel& a, const TextLevel& b) {
    return a.title == b.title && a.rows == b.rows && a.solution == b.solution;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::vector<TextLevel> whole = parseLevels(text);

    std::istringstream in{std::string(text)};
    LevelReader reader(in);
    std::size_t index = 0;
    while (const auto level = reader.next()) {
        fuzz::require(index < whole.size() && same(*level, whole[index]));
        ++index;
    }
    fuzz::require(index == whole.size());

    for (const TextLevel& level : whole) {
        // A level without a single cell (a row whose count pushed every cell past the widest
        // row the reader keeps) has no text to be written as; the import skips it for its
        // missing man.
        const bool noCell = std::all_of(level.rows.begin(), level.rows.end(),
                                        [](const std::string& row) { return row.empty(); });
        if (level.strayLine != 0 || noCell) continue;
        const std::vector<TextLevel> again = parseLevels(formatLevel(level));
        fuzz::require(again.size() == 1 && same(again[0], level));
    }
    return 0;
}
