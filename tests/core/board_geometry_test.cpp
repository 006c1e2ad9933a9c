// SPDX-License-Identifier: MIT
// The board geometry against the game's documented numbers; every other test reads it from the
// header, so this is where a wrong number shows.

// own
#include "core/board_geometry.h"

// GoogleTest
#include <gtest/gtest.h>

namespace kelmo {
namespace {

TEST(BoardGeometry, HoldsTheDocumentedNumbers) {
    EXPECT_EQ(geometry::WindowWidth, 1280);
    EXPECT_EQ(geometry::WindowHeight, 980);
    EXPECT_EQ(geometry::Tile, 48);
    EXPECT_EQ(geometry::BoardLeft, 32);
    EXPECT_EQ(geometry::BoardTop, 32);
    EXPECT_EQ(geometry::EditCell, 16);
    EXPECT_EQ(geometry::BannerLeft, 240);
    EXPECT_EQ(geometry::BannerTop, 200);
}

} // namespace
} // namespace kelmo
