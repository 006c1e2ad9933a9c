// SPDX-License-Identifier: MIT
// The cell codes and their characters in the level notation, against the game's documented codes.

// own
#include "core/cell_code.h"

// GoogleTest
#include <gtest/gtest.h>

namespace kelmo {
namespace {

TEST(CellCode, EveryCodeHasItsNotationCharacterBothWays) {
    const struct {
        std::int32_t code;
        char character;
    } documented[] = {{0, ' '}, {1, '#'}, {2, '$'}, {3, '@'}, {6, '.'}, {8, '*'}, {9, '+'}};
    for (const auto& entry : documented) {
        EXPECT_EQ(cellCharacter(entry.code), entry.character) << "code " << entry.code;
        EXPECT_EQ(cellCodeOf(entry.character), entry.code)
            << "character '" << entry.character << "'";
    }
    for (std::int32_t unknown : {-1, 4, 5, 7, 10})
        EXPECT_EQ(cellCharacter(unknown), '?') << "code " << unknown;
    for (char unknown : {'x', '-', '?', '\0'})
        EXPECT_FALSE(cellCodeOf(unknown).has_value()) << "character " << int(unknown);
}

} // namespace
} // namespace kelmo
