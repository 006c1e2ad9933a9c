// SPDX-License-Identifier: MIT
// The push search's two rules that spare positions, tunnels and corrals: each acts on a small
// position made to show it, and neither changes whether a position can be solved; every solution
// wins the maze when played by the game's own move rule.
// own
#include "level_generator.h"
#include "maze_text.h"
#include "level_text.h"
#include "push_search.h"
#include "core/solution_replay.h"

// std
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace kelmo {
namespace {

PushSearchResult search(const GameState& maze, bool tunnels, bool corrals) {
    PushSearchSettings settings;
    settings.costWeight = 1;
    settings.boundWeight = 3;
    settings.tunnels = tunnels;
    settings.corrals = corrals;
    return searchPushes(Board::fromGrid(maze.MazeGrid, maze.GridWidth, maze.GridHeight), settings);
}

const char* endName(PushSearchEnd end) {
    return end == PushSearchEnd::Found       ? "found"
           : end == PushSearchEnd::Exhausted ? "none"
                                             : "stop";
}

struct Shown {
    const char* name;
    const char* level;
    PushSearchEnd end;
    bool tunnels, corrals; // the rule the position shows
};

class SparingRules : public ::testing::TestWithParam<Shown> {};

TEST_P(SparingRules, SpareWorkAndKeepTheAnswer) {
    const Shown& c = GetParam();
    const GameState maze = mazeOf(c.level);
    const PushSearchResult plain = search(maze, false, false);
    const PushSearchResult spared = search(maze, c.tunnels, c.corrals);
    ASSERT_EQ(endName(plain.end), endName(c.end)) << c.level;
    ASSERT_EQ(endName(spared.end), endName(c.end)) << c.level;
    EXPECT_LT(spared.positions, plain.positions) << c.level;
    if (c.corrals) {
        EXPECT_GT(spared.corralCuts, 0u) << c.level;
    }
    if (c.end == PushSearchEnd::Found) {
        EXPECT_EQ(replaySolution(maze, spared.moves).problem, "") << c.level << spared.moves;
    }
}

INSTANTIATE_TEST_SUITE_P(
    SmallPositions, SparingRules,
    ::testing::Values(
        // The box runs along the corridor and must stop on the place in its middle.
        Shown{"PlaceInTheTunnel", "##########\n#@$   .  #\n##########\n", PushSearchEnd::Found,
              true, false},
        // Pushed down out of the room: the second push enters the tunnel and runs on to the place.
        Shown{"IntoATunnelFromARoom",
              "#######\n#  @  #\n#  $  #\n### ###\n### ###\n###.###\n#######\n",
              PushSearchEnd::Found, true, false},
        // The second box is ahead in the tunnel: the first stops behind it and both are stuck.
        Shown{"BoxAheadInTheTunnel", "###########\n#@$  $  ..#\n###########\n",
              PushSearchEnd::Exhausted, true, false},
        // Two boxes shut two places off from the room: only their pushes up are searched first.
        Shown{
            "PlacesBehindTwoBoxes",
            "##########\n###..#####\n###$$#####\n#        #\n#  $   . #\n#   @    #\n##########\n",
            PushSearchEnd::Found, false, true},
        // The man would have to stand in the shut-off corner above the box to free it.
        Shown{"BoxUnderADeadCorner", "########\n##  ####\n##$#####\n#  $  .#\n#  @  .#\n########\n",
              PushSearchEnd::Exhausted, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

// A small room with boxes, places and the man on random cells: many positions are lost, some
// are not, and tunnels and corrals come up now and then.
std::string randomPosition(std::uint32_t seed) {
    std::vector<std::string> rows = makeRoom({9, 7, seed, 30});
    std::mt19937 random(seed);
    std::vector<std::pair<int, int>> floor;
    for (int r = 0; r < static_cast<int>(rows.size()); ++r)
        for (int c = 0; c < static_cast<int>(rows[r].size()); ++c)
            if (rows[r][c] == ' ') floor.emplace_back(c, r);
    const auto take = [&] {
        const std::size_t k = random() % floor.size();
        const auto cell = floor[k];
        floor.erase(floor.begin() + static_cast<std::ptrdiff_t>(k));
        return cell;
    };
    const int boxes = 2 + static_cast<int>(seed % 3);
    for (int i = 0; i < boxes; ++i) {
        const auto [c, r] = take();
        rows[r][c] = '.';
    }
    std::vector<std::pair<int, int>> open;
    for (int r = 0; r < static_cast<int>(rows.size()); ++r)
        for (int c = 0; c < static_cast<int>(rows[r].size()); ++c)
            if (rows[r][c] == ' ' || rows[r][c] == '.') open.emplace_back(c, r);
    floor = open;
    for (int i = 0; i < boxes; ++i) {
        const auto [c, r] = take();
        rows[r][c] = rows[r][c] == '.' ? '*' : '$';
    }
    const auto [c, r] = take();
    rows[r][c] = rows[r][c] == '.' ? '+' : '@';
    std::string text;
    for (const std::string& row : rows)
        text += row + "\n";
    return text;
}

// Positions of both kinds: levels made by reverse play (all solvable) in rooms with many short
// walls, where tunnels are common, and random ones (mostly lost).
std::vector<std::string> positions() {
    std::vector<std::string> all;
    for (std::uint32_t seed = 1; seed <= 80; ++seed) {
        all.push_back(randomPosition(seed));
        const int boxes = 2 + static_cast<int>(seed % 3);
        all.push_back(
            levelText(generateLevel(makeRoom({11, 9, seed, 40}), {boxes, seed, 30 * boxes})));
    }
    return all;
}

TEST(SparingRules, NeverChangeWhetherAPositionCanBeSolved) {
    int found = 0, lost = 0;
    std::size_t cuts = 0, tunnelSavings = 0;
    for (const std::string& text : positions()) {
        const GameState maze = mazeOf(text);
        const PushSearchResult plain = search(maze, false, false);
        ASSERT_NE(plain.end, PushSearchEnd::Stopped) << text;
        for (const auto& [tunnels, corrals] :
             {std::pair{true, false}, {false, true}, {true, true}}) {
            const PushSearchResult spared = search(maze, tunnels, corrals);
            ASSERT_EQ(endName(spared.end), endName(plain.end))
                << text << "tunnels " << tunnels << ", corrals " << corrals;
            if (spared.end == PushSearchEnd::Found) {
                EXPECT_EQ(replaySolution(maze, spared.moves).problem, "") << text << spared.moves;
            }
            cuts += spared.corralCuts;
            if (tunnels && !corrals && spared.positions < plain.positions) ++tunnelSavings;
        }
        (plain.end == PushSearchEnd::Found ? found : lost) += 1;
    }
    // The table holds both kinds, and each rule acted on some of it.
    EXPECT_GT(found, 40);
    EXPECT_GT(lost, 20);
    EXPECT_GT(cuts, 0u);
    EXPECT_GT(tunnelSavings, 0u);
}

} // namespace
} // namespace kelmo
