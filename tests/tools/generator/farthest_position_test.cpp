// SPDX-License-Identifier: MIT
// The farthest-position search: its level is won by its solution through the game's move rule,
// in as many pushes as the push-optimal search needs, and the same seed gives the same level.
// own
#include "farthest_position.h"
#include "level_maze.h"
#include "level_text.h"
#include "core/solution_replay.h"
#include "solver/push_search.h"

// std
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>

namespace kelmo {
namespace {

struct Case {
    const char* name;
    std::vector<std::string> room;
    FarthestOptions options;
};

GameState mazeOf(const FarthestLevel& level) {
    const auto parsed = parseLevels(levelText(level.level));
    EXPECT_EQ(parsed.size(), 1u);
    GameState s;
    if (!parsed.empty()) levelToMaze(parsed[0], s);
    return s;
}

TEST(FarthestPosition, SolutionWinsInTheFewestPushes) {
    const Case cases[] = {
        {"a corridor: the box goes to the far end", {"#######", "#.    #", "#######"}, {}},
        {"a hand-drawn room with marked places",
         {"#######", "#     #", "# #.# #", "#  .  #", "# #.# #", "#     #", "#######"},
         {}},
        {"a generated room, places drawn as a cluster", makeRoom({8, 7, 3, 10}), {4, 3, 50000}},
        {"a dense room", makeRoom({7, 7, 5, 0}), {6, 5, 50000}},
        {"a bound that stops the search", makeRoom({10, 8, 2, 8}), {5, 2, 300}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const FarthestLevel level = farthestLevel(c.room, c.options);
        const std::string text = levelText(level.level) + "Solution: " + level.solution;
        SCOPED_TRACE(text);
        const GameState maze = mazeOf(level);
        const SolutionCheck check = replaySolution(maze, level.solution);
        EXPECT_EQ(check.problem, "");
        EXPECT_EQ(check.pushes, level.pushes);
        EXPECT_EQ(check.boxLines, level.boxLines);
        EXPECT_GT(level.pushes, 0);
        if (!level.complete) {
            EXPECT_EQ(level.positions, c.options.positionBound);
            continue;
        }
        PushSearchSettings fewest;
        fewest.costWeight = 1;
        const auto optimal =
            searchPushes(Board::fromGrid(maze.MazeGrid, maze.GridWidth, maze.GridHeight), fewest);
        ASSERT_EQ(optimal.end, PushSearchEnd::Found);
        int pushes = 0;
        for (char m : optimal.moves)
            pushes += m >= 'A' && m <= 'Z';
        EXPECT_EQ(level.pushes, pushes);
    }
    // In the corridor the man pulls the box no farther than the cell before the end: three pushes.
    EXPECT_EQ(farthestLevel({"#######", "#.    #", "#######"}, {}).pushes, 3);
}

TEST(FarthestPosition, SameSeedSameLevelOtherSeedOtherLevel) {
    const auto room = makeRoom({8, 7, 4, 8});
    const auto first = farthestLevel(room, {5, 21, 5000});
    const auto again = farthestLevel(room, {5, 21, 5000});
    EXPECT_EQ(first.level.rows, again.level.rows);
    EXPECT_EQ(first.solution, again.solution);
    EXPECT_NE(first.level.rows, farthestLevel(room, {5, 22, 5000}).level.rows);
}

TEST(FarthestPosition, RefusesRoomsThatCannotHoldALevel) {
    const struct {
        std::vector<std::string> room;
        int boxes;
        const char* message;
    } cases[] = {
        // The stored box stands in a niche the man can never pull it out of.
        {{"#####", "#.# #", "#   #", "#####"}, 1, "no box can be pulled"},
        {{"#####", "#   #", "#####"}, 4, "too few for 4 boxes"},
        {{"#####", "#   #", "#    ", "#####"}, 1, "not enclosed by walls"},
    };
    for (const auto& c : cases) {
        try {
            farthestLevel(c.room, {c.boxes, 1, 100});
            ADD_FAILURE() << c.message;
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

} // namespace
} // namespace kelmo
