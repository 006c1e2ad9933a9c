// SPDX-License-Identifier: MIT
// Levels made by reverse play: the same seed gives the same level, the pieces are as asked, and
// the fewest-steps solver stores every box of the small ones.
// own
#include "level_generator.h"
#include "level_maze.h"
#include "level_text.h"
#include "solver/solver.h"

// std
#include <gtest/gtest.h>
#include <algorithm>
#include <stdexcept>
#include <string>

namespace kelmo {
namespace {

// Makes levels from a fixed room, a box count and a seed, and judges them through their text form,
// the same text that parseLevels reads back. The counting helper looks through the rows for a set
// of symbols, so a cell that is two things at once can be counted under each. Small levels go one
// step further, into a Board for the solver, and rooms that cannot hold a level must be refused
// with an exception whose message names the reason.
int countOf(const GeneratedLevel& level, std::string_view symbols) {
    int n = 0;
    for (const std::string& row : level.rows)
        n += static_cast<int>(std::count_if(row.begin(), row.end(), [&](char c) {
            return symbols.find(c) != std::string_view::npos;
        }));
    return n;
}

TEST(LevelGenerator, SameSeedSameLevelOtherSeedOtherLevel) {
    const auto room = makeRoom({16, 12, 7, 8});
    // The room is compared first, so a difference between the texts below can only come from
    // generateLevel.
    EXPECT_EQ(room, makeRoom({16, 12, 7, 8}));
    const std::string first = levelText(generateLevel(room, {6, 11, 150}));
    EXPECT_EQ(first, levelText(generateLevel(room, {6, 11, 150})));
    EXPECT_NE(first, levelText(generateLevel(room, {6, 12, 150})));
}

TEST(LevelGenerator, PlacesTheBoxesStoragePlacesAndOneManInsideTheWalls) {
    for (int boxes : {1, 4, 20, 80}) {
        const auto level = generateLevel(makeRoom({24, 20, 3, 4}), {boxes, 5, 40 * boxes});
        const std::string text = levelText(level);
        // The star counts here and among the storage places, since it is a box on a place; the
        // plus likewise counts as a place and as the man.
        EXPECT_EQ(countOf(level, "$*"), boxes) << text;
        EXPECT_EQ(countOf(level, ".*+"), boxes) << text;
        EXPECT_EQ(countOf(level, "@+"), 1) << text;
        EXPECT_GT(level.boxesMoved, 0) << text;
        const auto parsed = parseLevels(text);
        ASSERT_EQ(parsed.size(), 1u);
        EXPECT_EQ(levelProblem(parsed[0]), "") << text;
    }
}

TEST(LevelGenerator, SmallLevelsAreSolvable) {
    // The seed goes into both the room and the level, so each round tries a new pair.
    for (std::uint64_t seed = 1; seed <= 6; ++seed) {
        const std::string text =
            levelText(generateLevel(makeRoom({9, 8, seed, 10}), {3, seed, 30}));
        GameState s;
        levelToMaze(parseLevels(text).at(0), s);
        const Solution solution = solve(Board::fromGrid(s.MazeGrid, s.GridWidth, s.GridHeight));
        EXPECT_EQ(solution.outcome, SolveOutcome::Solved) << text;
    }
}

TEST(LevelGenerator, RefusesRoomsThatCannotHoldALevel) {
    struct Case {
        std::vector<std::string> room;
        int boxes;
        const char* message;
    };
    // The first room lacks its wall at the right end of the third row, the second is cut in two by
    // a middle wall, and the third has three floor cells for four boxes.
    const Case cases[] = {
        {{"######", "#    #", "#     ", "######"}, 1, "the room is not enclosed by walls"},
        {{"#######", "#  #  #", "#  #  #", "#######"}, 1, "not one connected area"},
        {{"#####", "#   #", "#####"}, 4, "too few for 4 boxes"},
    };
    for (const Case& c : cases) {
        try {
            generateLevel(c.room, {c.boxes, 1, 10});
            // Reached only when nothing was thrown; it does not stop the loop, so the remaining
            // cases still run.
            ADD_FAILURE() << c.message;
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
    EXPECT_THROW(makeRoom({4, 30, 1, 0}), std::invalid_argument);
}

} // namespace
} // namespace kelmo
