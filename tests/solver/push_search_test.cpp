// SPDX-License-Identifier: MIT
// The push search's rules: tunnels and corrals spare positions, goal rooms add a move that fills
// a room in its order. Each acts on a small position made to show it, and none changes whether a
// position can be solved, alone or together; every solution wins the maze when played by the
// game's own move rule.
// own
#include "solver/goal_rooms.h"
#include "level_generator.h"
#include "maze_text.h"
#include "level_text.h"
#include "solver/push_search.h"
#include "core/solution_replay.h"

// std
#include <gtest/gtest.h>
#include <random>
#include <ostream>
#include <string>
#include <vector>

namespace kelmo {
namespace {

struct Rules {
    bool tunnels = false, corrals = false, goalRooms = false;
};

PushSearchResult search(const GameState& maze, Rules rules, int costWeight = 1) {
    PushSearchSettings settings;
    settings.costWeight = costWeight;
    settings.boundWeight = 3;
    settings.tunnels = rules.tunnels;
    settings.corrals = rules.corrals;
    settings.goalRooms = rules.goalRooms;
    return searchPushes(Board::fromGrid(maze.MazeGrid, maze.GridWidth, maze.GridHeight), settings);
}

const char* endName(PushSearchEnd end) {
    return end == PushSearchEnd::Found       ? "found"
           : end == PushSearchEnd::Exhausted ? "none"
                                             : "stop";
}

// A room behind a one-cell door whose places can only be filled from the far end of their row.
constexpr const char* RowRoom = "###########\n"
                                "#    @    #\n"
                                "#  $ $ $  #\n"
                                "#         #\n"
                                "##### #####\n"
                                "#         #\n"
                                "#...      #\n"
                                "#         #\n"
                                "###########\n";

TEST(GoalRooms, FillTheirPlacesDeepestFirstWhileTheRoomHoldsNothingElse) {
    const GameState maze = mazeOf(RowRoom);
    const Board board = Board::fromGrid(maze.MazeGrid, maze.GridWidth, maze.GridHeight);
    const GoalRooms rooms(board);
    const auto cell = [&](int x, int y) { return (y + 1) * (board.width() + 2) + x + 1; };
    const int door = cell(5, 3), entrance = cell(5, 4);
    std::vector<std::uint8_t> occupied(board.cellCount(), 0);
    occupied[entrance] = 1; // the box just pushed in
    struct Case {
        std::vector<int> boxes; // in the room besides the one pushed in
        int place;              // where it goes on to, -1: nowhere
    };
    for (const Case& c : {Case{{}, cell(1, 6)}, Case{{cell(1, 6)}, cell(2, 6)},
                          Case{{cell(1, 6), cell(2, 6)}, cell(3, 6)},
                          Case{{cell(2, 6)}, -1},             // not the first place of the order
                          Case{{cell(1, 6), cell(7, 5)}, -1}, // a box off the places
                          Case{{cell(1, 6), cell(2, 6), cell(3, 6)}, -1}}) { // the room is full
        for (int b : c.boxes)
            occupied[b] = 1;
        const RoomFill* fill = rooms.fillAfter(door, entrance, occupied);
        EXPECT_EQ(fill ? fill->place : -1, c.place) << c.boxes.size() << " boxes";
        if (fill) {
            // The pushes start at the entrance and end on the place, the man behind the box.
            ASSERT_FALSE(fill->pushes.empty());
            EXPECT_EQ(fill->pushes.front().box, entrance);
            const Push& last = fill->pushes.back();
            EXPECT_EQ(last.box + board.steps()[last.direction], fill->place);
            EXPECT_EQ(fill->man, last.box);
        }
        for (int b : c.boxes)
            occupied[b] = 0;
    }
    // A push from elsewhere onto the entrance, or onto another cell, is no push through the door.
    EXPECT_EQ(rooms.fillAfter(cell(4, 4), entrance, occupied), nullptr);
    EXPECT_EQ(rooms.fillAfter(door, cell(5, 5), occupied), nullptr);
}

struct Shown {
    const char* name;
    const char* level;
    PushSearchEnd end;
    Rules rules; // the rule the position shows
};

void PrintTo(const Shown& c, std::ostream* out) {
    *out << c.name;
}

class SparingRules : public ::testing::TestWithParam<Shown> {};

TEST_P(SparingRules, SpareWorkAndKeepTheAnswer) {
    const Shown& c = GetParam();
    const GameState maze = mazeOf(c.level);
    const PushSearchResult plain = search(maze, {});
    const PushSearchResult spared = search(maze, c.rules);
    ASSERT_EQ(endName(plain.end), endName(c.end)) << c.level;
    ASSERT_EQ(endName(spared.end), endName(c.end)) << c.level;
    EXPECT_LT(spared.positions, plain.positions) << c.level;
    if (c.rules.corrals) {
        EXPECT_GT(spared.corralCuts, 0u) << c.level;
    }
    if (c.rules.goalRooms) {
        EXPECT_GT(spared.roomFills, 0u) << c.level;
    }
    if (c.end == PushSearchEnd::Found) {
        EXPECT_EQ(replaySolution(maze, spared.moves).problem, "") << c.level << spared.moves;
    }
}

INSTANTIATE_TEST_SUITE_P(
    SmallPositions, SparingRules,
    ::testing::Values(
        // The box runs along the corridor and must stop on the place in its middle.
        Shown{"PlaceInTheTunnel",
              "##########\n#@$   .  #\n##########\n",
              PushSearchEnd::Found,
              {true, false, false}},
        // Pushed down out of the room: the second push enters the tunnel and runs on to the place.
        Shown{"IntoATunnelFromARoom",
              "#######\n#  @  #\n#  $  #\n### ###\n### ###\n###.###\n#######\n",
              PushSearchEnd::Found,
              {true, false, false}},
        // The second box is ahead in the tunnel: the first stops behind it and both are stuck.
        Shown{"BoxAheadInTheTunnel",
              "###########\n#@$  $  ..#\n###########\n",
              PushSearchEnd::Exhausted,
              {true, false, false}},
        // Two boxes shut two places off from the room: only their pushes up are searched first.
        Shown{
            "PlacesBehindTwoBoxes",
            "##########\n###..#####\n###$$#####\n#        #\n#  $   . #\n#   @    #\n##########\n",
            PushSearchEnd::Found,
            {false, true, false}},
        // The man would have to stand in the shut-off corner above the box to free it.
        Shown{"BoxUnderADeadCorner",
              "########\n##  ####\n##$#####\n#  $  .#\n#  @  .#\n########\n",
              PushSearchEnd::Exhausted,
              {false, true, false}},
        // Three places in a row at the back of a room behind a door: each box pushed in goes
        // on to the deepest place left.
        Shown{"RoomFilledDeepestFirst", RowRoom, PushSearchEnd::Found, {false, false, true}},
        // The same room down a corridor: a box pushed into it stops inside the door, from where
        // it goes on to its place.
        Shown{"RoomDownACorridor",
              "###########\n#    @    #\n#  $ $ $  #\n#         #\n##### #####\n##### #####\n"
              "#         #\n#...      #\n#         #\n###########\n",
              PushSearchEnd::Found,
              {true, false, true}}),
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
    std::size_t cuts = 0, fills = 0, tunnelSavings = 0;
    for (const std::string& text : positions()) {
        const GameState maze = mazeOf(text);
        const PushSearchResult plain = search(maze, {});
        ASSERT_NE(plain.end, PushSearchEnd::Stopped) << text;
        for (const Rules rules : {Rules{true, false, false}, Rules{false, true, false},
                                  Rules{false, false, true}, Rules{true, true, true}}) {
            const PushSearchResult spared = search(maze, rules);
            ASSERT_EQ(endName(spared.end), endName(plain.end))
                << text << "tunnels " << rules.tunnels << ", corrals " << rules.corrals
                << ", goal rooms " << rules.goalRooms;
            if (spared.end == PushSearchEnd::Found) {
                EXPECT_EQ(replaySolution(maze, spared.moves).problem, "") << text << spared.moves;
            }
            cuts += spared.corralCuts;
            fills += spared.roomFills;
            if (rules.tunnels && !rules.corrals && spared.positions < plain.positions)
                ++tunnelSavings;
        }
        (plain.end == PushSearchEnd::Found ? found : lost) += 1;
    }
    // The table holds both kinds, and each rule acted on some of it.
    EXPECT_GT(found, 40);
    EXPECT_GT(lost, 20);
    EXPECT_GT(cuts, 0u);
    EXPECT_GT(fills, 0u);
    EXPECT_GT(tunnelSavings, 0u);
}

} // namespace
} // namespace kelmo
