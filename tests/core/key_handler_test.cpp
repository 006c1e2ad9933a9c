// SPDX-License-Identifier: MIT
// The key handler over real key presses: walks, pushes, refusals, counters and the hand-overs to
// the end of a game.

// own
#include "options/option_values.h"
#include "core/board_geometry.h"
#include "game_window.h"

// GoogleTest
#include <gtest/gtest.h>

namespace kelmo::testing {
namespace {

// A maze with room to walk and push in every direction.
const std::vector<std::string> Room = {
    "#######", "#     #", "# $ . #", "#  @  #", "#     #", "#######",
};

// A row of the fixture mazes below is written for a push to the right; each case is also played
// turned to the other three directions.
struct Heading {
    const char* name;
    Qt::Key key;
    int slot;            // the man's picture facing that way
    const char* picture; // its file in the start-up theme
};
constexpr Heading Headings[] = {{"Right", Qt::Key_Right, ManRightImage, "\\ErzaR.bmp"},
                                {"Left", Qt::Key_Left, ManLeftImage, "\\ErzaL.bmp"},
                                {"Down", Qt::Key_Down, ManDownImage, "\\ErzaD.bmp"},
                                {"Up", Qt::Key_Up, ManUpImage, "\\ErzaU.bmp"}};

void PrintTo(const Heading& heading, std::ostream* out) {
    *out << heading.name;
}

// Where cell (x, y) of a rightward maze `width` columns wide lies once the maze is turned.
std::pair<int, int> turned(const Heading& heading, int width, int x, int y) {
    switch (heading.key) {
    case Qt::Key_Left:
        return {width - 1 - x, y};
    case Qt::Key_Down:
        return {y, x};
    case Qt::Key_Up:
        return {y, width - 1 - x};
    default:
        return {x, y};
    }
}

std::vector<std::string> turnedRows(const Heading& heading, const std::vector<std::string>& rows) {
    const int width = static_cast<int>(rows.front().size());
    const int height = static_cast<int>(rows.size());
    const bool across = heading.key == Qt::Key_Left || heading.key == Qt::Key_Right;
    std::vector<std::string> out(across ? height : width,
                                 std::string(across ? width : height, ' '));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const auto [tx, ty] = turned(heading, width, x, y);
            out[ty][tx] = rows[y][x];
        }
    return out;
}

struct PushCase {
    const char* name;
    std::vector<std::string> rows; // the man pushes to the right
    std::int32_t targetAfter;      // the cell the man enters
    std::int32_t beyondAfter;
    std::int32_t pushDelta;
    std::int32_t storedAfter; // starting from 1 stored box
    const char* lblCheckAfter;
};

void PrintTo(const PushCase& c, std::ostream* out) {
    *out << c.name;
}

using PushParam = std::tuple<PushCase, Heading>;

class PushOutcome : public ::testing::TestWithParam<PushParam> {};

TEST_P(PushOutcome, ChangesCodesCountersAndCaption) {
    const auto& [c, heading] = GetParam();
    // The fixtures push boxes onto dead floor; this table reads the documented pictures.
    GameWindow window(
        [&](PlayFolder& folder) { folder.writeMaze(1, turnedRows(heading, c.rows), 100); },
        withoutWarnings);
    window.tick();
    window.game().StoredCount = 1;
    window.game().BoxCount = 5; // the push does not finish the game
    window.key(heading.key);
    const int width = static_cast<int>(c.rows.front().size());
    const auto [oldX, oldY] = turned(heading, width, 1, 1);
    const auto [targetX, targetY] = turned(heading, width, 2, 1);
    const auto [beyondX, beyondY] = turned(heading, width, 3, 1);
    const CellGrid& grid = window.game().MazeGrid;
    EXPECT_EQ(grid(targetX, targetY), c.targetAfter) << grid.dump(6, 6);
    EXPECT_EQ(grid(beyondX, beyondY), c.beyondAfter) << grid.dump(6, 6);
    EXPECT_EQ(grid(oldX, oldY), CellCode::Floor);
    EXPECT_EQ(window.game().ManX, targetX);
    EXPECT_EQ(window.game().ManY, targetY);
    EXPECT_EQ(window.game().PushDelta, c.pushDelta);
    EXPECT_EQ(window.game().StoredCount, c.storedAfter);
    EXPECT_EQ(window->lblCheck->Caption(), QString(c.lblCheckAfter));
    EXPECT_EQ(window.game().StepCount, 1);
    EXPECT_EQ(window->Edtstep->Text(), QStringLiteral("1"));
    EXPECT_EQ(window->MPly2.Mode(), TMPModes::mpPlaying) << "the push sound plays";
    EXPECT_EQ(window->ManImage, heading.slot);
    EXPECT_EQ(window.tileColour(beyondX, beyondY), PlayFolder::pictureColour("\\yuki.bmp"));
    EXPECT_EQ(window.tileColour(oldX, oldY), PlayFolder::pictureColour("\\Back.bmp"));
    EXPECT_EQ(window.tileColour(targetX, targetY), PlayFolder::pictureColour(heading.picture));
}

INSTANTIATE_TEST_SUITE_P(
    Table, PushOutcome,
    ::testing::Combine(
        ::testing::Values(
            PushCase{"BoxOntoFloor", {"######", "#@$  #", "######"}, Man, Box, 2, 1, "1"},
            PushCase{"BoxOntoGoal", {"######", "#@$. #", "######"}, Man, BoxOnGoal, 8, 2, "2"},
            PushCase{"BoxOffGoal", {"######", "#@*  #", "######"}, ManOnGoal, Box, -4, 0, "0"},
            PushCase{
                "GoalToGoal", {"######", "#@*. #", "######"}, ManOnGoal, BoxOnGoal, 2, 1, "1"}),
        ::testing::ValuesIn(Headings)),
    [](const ::testing::TestParamInfo<PushParam>& info) {
        return std::string(std::get<0>(info.param).name) + std::get<1>(info.param).name;
    });

struct RefusedCase {
    const char* name;
    std::vector<std::string> rows; // the man tries to go right
};

void PrintTo(const RefusedCase& c, std::ostream* out) {
    *out << c.name;
}

class RefusedMove : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedMove, BumpsAndChangesNothing) {
    auto window = startOn(GetParam().rows);
    window.tick();
    const std::string before = window.game().MazeGrid.dump(6, 3);
    window.key(Qt::Key_Right);
    EXPECT_EQ(window.game().MazeGrid.dump(6, 3), before);
    EXPECT_EQ(window.game().StepCount, 0);
    EXPECT_EQ(window->ManImage, ManRightImage) << "a refused key still turns the man";
    EXPECT_EQ(window->MPly3.Mode(), TMPModes::mpPlaying) << "the bump sound plays";
}

INSTANTIATE_TEST_SUITE_P(
    Table, RefusedMove,
    ::testing::Values(RefusedCase{"Wall", {"####", "#@##", "####"}},
                      RefusedCase{"BoxBeforeWall", {"#####", "#@$##", "#####"}},
                      RefusedCase{"BoxBeforeBox", {"######", "#@$$ #", "######"}},
                      RefusedCase{"BoxBeforeStoredBox", {"######", "#@$* #", "######"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(KeyHandler, StepOntoAStoragePlaceIsSilent) {
    auto window = startOn({"#####", "#@. #", "#$  #", "#####"});
    window.tick();
    window.key(Qt::Key_Right);
    EXPECT_EQ(window.game().MazeGrid(2, 1), ManOnGoal);
    EXPECT_NE(window->Mply1.Mode(), TMPModes::mpPlaying);
    window.key(Qt::Key_Right);
    EXPECT_EQ(window.game().MazeGrid(2, 1), Goal);
    EXPECT_EQ(window.tileColour(2, 1), PlayFolder::pictureColour("\\Pl.bmp"));
    EXPECT_EQ(window->Mply1.Mode(), TMPModes::mpPlaying) << "a step onto floor sounds";
}

TEST(KeyHandler, KeypadKeysMoveAndOtherKeysAreIgnored) {
    auto window = startOn(Room);
    window.tick();
    window.key(Qt::Key_A);
    window.key(Qt::Key_6); // the top-row 6 is no direction key
    window.key(Qt::Key_Space);
    EXPECT_EQ(window.game().StepCount, 0);
    EXPECT_EQ(window->ManImage, -1);
    const struct {
        Qt::Key key;
        int x, y, slot;
    } moves[] = {{Qt::Key_6, 4, 3, ManRightImage},
                 {Qt::Key_8, 4, 2, ManUpImage},
                 {Qt::Key_4, 3, 2, ManLeftImage},
                 {Qt::Key_2, 3, 3, ManDownImage}};
    for (const auto& move : moves) {
        window.key(move.key, Qt::KeypadModifier);
        EXPECT_EQ(window.game().ManX, move.x);
        EXPECT_EQ(window.game().ManY, move.y);
        EXPECT_EQ(window->ManImage, move.slot);
    }
}

TEST(KeyHandler, ArrowKeysStillReachTheGameAfterAButtonClick) {
    auto window = startOn(Room);
    window.tick();
    window->BitInit->click();
    window.key(Qt::Key_Left);
    EXPECT_EQ(window.game().ManX, 2);
}

TEST(KeyHandler, TheStepPastTheLimitEndsTheGameWithoutRedrawingTheMan) {
    auto window = startOn(Room, 100);
    window.tick();
    window.game().StepLimit = 2;
    window.keys("rl");
    EXPECT_TRUE(window.game().PlayActive);
    const QColor manTile = window.tileColour(3, 3);
    window.key(Qt::Key_Right);
    EXPECT_EQ(window->Edtstep->Text(), QStringLiteral("3"));
    EXPECT_EQ(window.game().ManX, 4);
    EXPECT_FALSE(window.game().PlayActive);
    EXPECT_EQ(window.tileColour(3, 3), manTile) << "the man stays drawn on his old tile";
    EXPECT_EQ(window.pixel(geometry::BannerLeft + 60, geometry::BannerTop + 30),
              PlayFolder::pictureColour("\\Bad.bmp"));
    EXPECT_EQ(window->MPly3.OpenedFile(), window.folder().file("音源/Loslevel.wav"));

    // Later keys do nothing: the board no longer shows the grid they would move on.
    window.key(Qt::Key_Up);
    EXPECT_EQ(window.game().StepCount, 3);
    // In the original look they still move the man in the grid, and the game over does not repeat.
    window->Options.Set(OriginalLook, true);
    window.key(Qt::Key_Up);
    EXPECT_EQ(window.game().StepCount, 4);
    EXPECT_EQ(window.game().ManY, 2);
    EXPECT_FALSE(window.game().PlayActive);
}

TEST(KeyHandler, UnlimitedStepsNeverEndTheGame) {
    auto window = startOn(Room, 100);
    window.tick();
    window.game().StepLimit = 1;
    window->btnMugen->click();
    window.keys("rlrlrl");
    EXPECT_TRUE(window.game().PlayActive);
    EXPECT_EQ(window.game().StepCount, 6);
}

TEST(KeyHandler, StoringTheLastBoxPastTheLimitIsAGameOver) {
    auto window = startOn({"######", "#@$. #", "######"}, 100);
    window.tick();
    window.game().StepLimit = 0;
    window.key(Qt::Key_Right);
    EXPECT_EQ(window.game().StoredCount, 0);
    EXPECT_EQ(window->MPly3.OpenedFile(), window.folder().file("音源/Loslevel.wav"));
}

TEST(KeyHandler, MazeWithoutBoxesIsWonAtTheFirstStep) {
    auto window = startOn({"#####", "#@  #", "#####"}, 100);
    window.tick();
    window.key(Qt::Key_Right);
    EXPECT_FALSE(window.game().PlayActive);
    EXPECT_EQ(window->MPly3.OpenedFile(), window.folder().file("音源/Joycrowd.wav"));
}

TEST(KeyHandler, MovesStayInsideTheGridAtAnOpenEdge) {
    // No outer wall: the man walks into the margin and stops at the grid's edge.
    auto window = startOn({"@ $"}, 100);
    window.tick();
    window.keys("lll");
    EXPECT_EQ(window.game().ManX, -2);
    EXPECT_EQ(window.game().StepCount, 2);
    window.keys("uuuuuuuuuuuuuuuu");
    EXPECT_EQ(window.game().ManY, -2);
    EXPECT_TRUE(window.errors.empty()) << window.errors.front();
}

TEST(KeyHandler, AManWhoseCellHoldsNoManDoesNotMove) {
    // The settings name a maze without a file: the start-up grid holds no man.
    GameWindow window([](PlayFolder& folder) { folder.writeSettings(12, 9); });
    window.tick();
    window.keys("rdlu");
    EXPECT_EQ(window.game().StepCount, 0);
    for (int c = 0; c < 15; ++c)
        for (int r = 0; r < 15; ++r)
            ASSERT_EQ(window.game().MazeGrid(c, r), Floor);
}

} // namespace
} // namespace kelmo::testing
