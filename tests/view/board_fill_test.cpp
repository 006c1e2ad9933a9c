// SPDX-License-Identifier: MIT
// The board filling the window: the side panel against the right edge at the scale that fits,
// the maze magnified into the rest below its strip, and presses rounded down onto the pixel under
// them.

// own
#include "view/board_fill.h"

// GoogleTest
#include <gtest/gtest.h>

namespace kelmo::testing {
namespace {

struct FillCase {
    const char* name;
    QSize viewport, content;
    QRect source;
    double ratio;
    // expected
    double panelScale;
    int areaWidth, stripHeight;
    double boardScale;
    QPointF origin;
};

// The side panel is 157 pixels wide, the strip 28 high at scale 1.
// clang-format off
const FillCase FillCases[] = {
    // 1000 × 800 shown whole: the room below the strip is 835 × 768 (4 pixels' padding).
    {"Scale1SquareMaze", {1000, 800}, {1000, 800}, {0, 0, 400, 400}, 1.0,
     1.0, 843, 28, 768.0 / 400, {38, 28}},
    // Twice as high as the client area, narrow: the panel halves the width left for the board.
    {"HalfScaleWide", {1000, 400}, {1000, 800}, {0, 0, 400, 200}, 1.0,
     0.5, 1000 - 79, 14, (400 - 14 - 4) / 200.0, {79, 14}},
    // On a screen of two device pixels per unit the corner lies on a half unit.
    {"DeviceRatio2", {1000, 800}, {1000, 800}, {0, 0, 400, 400}, 2.0,
     1.0, 843, 28, 768.0 / 400, {37.5, 28}},
    // A source away from the client area's corner (an editor's grid, a banner) is shown alike.
    {"SourceOffCorner", {1000, 800}, {1000, 800}, {100, 50, 400, 400}, 1.0,
     1.0, 843, 28, 768.0 / 400, {38, 28}},
};
// clang-format on

class Fill : public ::testing::TestWithParam<FillCase> {};

TEST_P(Fill, PanelAtTheRightEdgeAndTheBoardAsLargeAsFits) {
    const FillCase& c = GetParam();
    const BoardFill fill = fillBoard(c.viewport, c.content, 157, c.source, 28, c.ratio);
    EXPECT_DOUBLE_EQ(fill.panelScale, c.panelScale);
    EXPECT_EQ(fill.area, QRect(0, 0, c.areaWidth, c.viewport.height()));
    EXPECT_EQ(fill.strip, QRect(0, 0, c.areaWidth, c.stripHeight));
    EXPECT_DOUBLE_EQ(fill.boardScale, c.boardScale);
    EXPECT_EQ(fill.origin, c.origin);
    // The client area's right edge lies on the viewport's right edge, its height fills it.
    EXPECT_NEAR(fill.sceneArea.right(), c.content.width(), 1e-9);
    EXPECT_NEAR(fill.sceneArea.width() * fill.panelScale, c.viewport.width(), 1e-9);
    // The board lies whole in its area, below the strip.
    EXPECT_TRUE(fill.area.contains(fill.shown)) << fill.shown.x() << "," << fill.shown.width();
    EXPECT_GE(fill.shown.top(), fill.strip.bottom());
}

INSTANTIATE_TEST_SUITE_P(Layouts, Fill, ::testing::ValuesIn(FillCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BoardFill, PressesFallOnThePixelTheyAreOn) {
    // 400 × 400 at 1.92 from (38, 28): each source pixel covers 1.92 units.
    const BoardFill fill = fillBoard({1000, 800}, {1000, 800}, 157, {0, 0, 400, 400}, 28, 1.0);
    const struct {
        QPointF at;
        QPoint pixel;
    } presses[] = {
        {{38, 28}, {0, 0}},
        {{38 + 1.91, 28 + 1.91}, {0, 0}}, // just short of the next pixel: still the first
        {{38 + 1.93, 28}, {1, 0}},
        {{37.9, 27.9}, {-1, -1}}, // left of and above the board, never rounded onto it
        {{38 + 48 * 1.92 - 0.01, 28}, {47, 0}}, // a tile's last pixel, not the next tile's
        {{38 + 48 * 1.92 + 0.01, 28}, {48, 0}},
    };
    for (const auto& press : presses)
        EXPECT_EQ(boardPixelAt(fill, press.at), press.pixel)
            << press.at.x() << ", " << press.at.y();
}

TEST(BoardFill, NoRoomShowsNothing) {
    // A window hardly wider than the panel's border leaves no room for the board.
    const BoardFill fill = fillBoard({8, 800}, {1000, 800}, 157, {0, 0, 400, 400}, 28, 1.0);
    EXPECT_EQ(fill.area.width(), 7);
    EXPECT_TRUE(fill.shown.isEmpty());
}

} // namespace
} // namespace kelmo::testing
