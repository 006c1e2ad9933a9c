// SPDX-License-Identifier: MIT
// Walks and pushes found for clicks and drags: the shortest walk, the fewest pushes, and nothing
// where the man or the box cannot get.

// own
#include "core/direction_keys.h"
#include "core/move_letters.h"
#include "core/move_rule.h"
#include "core/notation_grid.h"
#include "mouse_play/walk_paths.h"

// GoogleTest
#include <gtest/gtest.h>

// std
#include <string>
#include <vector>

namespace kelmo {
namespace {

struct Board {
    CellGrid grid;
    BoardCell man;
};

Board boardOf(const std::vector<std::string>& rows) {
    Board board{gridFromNotation(rows), {}};
    for (int r = 0; r < int(rows.size()); ++r)
        for (int c = 0; c < int(rows[r].size()); ++c)
            if (holdsMan(board.grid(c, r))) board.man = {c, r};
    return board;
}

// The direction (0 .. 3) of an arrow key, the first four rows of the key table; -1 for any other
// key, the keypad's included: mouse play presses arrows.
int arrowDirection(std::uint16_t key) {
    for (int direction = 0; direction < 4; ++direction)
        if (DirectionKeys[static_cast<std::size_t>(direction)].code == key) return direction;
    return -1;
}

// The keys as the move letters of their directions, for readable expectations; '?' for a key
// that is no arrow.
std::string letters(const std::vector<std::uint16_t>& keys) {
    std::string text;
    for (std::uint16_t key : keys) {
        const int direction = arrowDirection(key);
        text += direction < 0 ? '?' : moveLetter(direction, false);
    }
    return text;
}

// Plays the keys by the move rule alone, independently of the search; each must be an arrow key
// and move the man.
Board replay(Board board, const std::vector<std::uint16_t>& keys, int& pushes) {
    pushes = 0;
    for (std::uint16_t key : keys) {
        const int direction = arrowDirection(key);
        EXPECT_GE(direction, 0) << "key " << key << " is no arrow key";
        if (direction < 0) return board;
        const int dx = DirectionKeys[static_cast<std::size_t>(direction)].dx;
        const int dy = DirectionKeys[static_cast<std::size_t>(direction)].dy;
        const BoardCell m = board.man, t{m.column + dx, m.row + dy};
        const MoveKind kind = decideMove(board.grid, m.column, m.row, dx, dy);
        EXPECT_NE(kind, MoveKind::Bump) << "at key " << letters({key});
        if (kind == MoveKind::Push) {
            ++pushes;
            board.grid(t.column, t.row) -= BoxWeight;
            board.grid(t.column + dx, t.row + dy) += BoxWeight;
        }
        board.grid(t.column, t.row) += ManWeight;
        board.grid(m.column, m.row) -= ManWeight;
        board.man = t;
    }
    return board;
}

const std::vector<std::string> Corridor = {
    "#######", "#@  . #", "# ### #", "#     #", "#######",
};

TEST(WalkKeys, TheShortestWalkOverFloorAndStorage) {
    const Board board = boardOf(Corridor);
    struct Case {
        BoardCell to;
        std::string keys;
    } cases[] = {
        {{1, 1}, ""},       // he stands there
        {{4, 1}, "rrr"},    // over floor onto a storage place
        {{1, 3}, "dd"},     //
        {{5, 2}, "rrrrd"},  // the upper way, shorter than the lower one
        {{0, 0}, "none"},   // a wall
        {{30, 30}, "none"}, // beyond the grid
    };
    for (const Case& c : cases) {
        const auto keys = walkKeys(board.grid, board.man, c.to);
        EXPECT_EQ(keys ? letters(*keys) : "none", c.keys) << c.to.column << "," << c.to.row;
    }
    EXPECT_EQ(walkKeys(board.grid, board.man, {1, 3}),
              (std::vector<std::uint16_t>{VK_DOWN, VK_DOWN}))
        << "the arrow keys, as the key handler knows them";
}

TEST(WalkKeys, BoxesBlockTheWayAndNoManMeansNoWalk) {
    const Board board = boardOf({
        "#####",
        "#@$ #",
        "#####",
    });
    EXPECT_FALSE(walkKeys(board.grid, board.man, {3, 1}));
    EXPECT_FALSE(walkKeys(board.grid, {3, 1}, {1, 1})) << "the man does not stand at (3, 1)";
}

TEST(PushKeys, FewestPushesWithWalksBetweenThem) {
    const std::vector<std::string> rows = {
        "########", "#      #", "# @$   #", "#      #", "#     .#", "########",
    };
    const Board board = boardOf(rows);
    struct Case {
        BoardCell box, to;
        int pushes; // -1: no way
    } cases[] = {
        {{3, 2}, {6, 2}, 3},  // straight on
        {{3, 2}, {6, 4}, 5},  // round a corner onto storage
        {{3, 2}, {3, 1}, 1},  // the man walks round to push upwards
        {{3, 2}, {1, 1}, 3},  // two to the left, one up
        {{3, 2}, {3, 2}, 0},  // dropped where it stands
        {{3, 2}, {0, 2}, -1}, // into a wall
        {{2, 2}, {4, 2}, -1}, // not a box
    };
    for (const Case& c : cases) {
        const auto keys = pushKeys(board.grid, board.man, c.box, c.to);
        SCOPED_TRACE(testing::Message() << "to " << c.to.column << "," << c.to.row);
        ASSERT_EQ(keys.has_value(), c.pushes >= 0);
        if (!keys) continue;
        int pushes = 0;
        const Board after = replay(board, *keys, pushes);
        EXPECT_EQ(pushes, c.pushes) << letters(*keys);
        EXPECT_TRUE(holdsBox(after.grid(c.to.column, c.to.row))) << letters(*keys);
    }
}

TEST(PushKeys, NoWayWhenTheBoxWouldNeedPulling) {
    // Against the wall the box can only slide along it, never away from it.
    const Board board = boardOf({
        "######",
        "#$   #",
        "#  @ #",
        "#    #",
        "######",
    });
    EXPECT_FALSE(pushKeys(board.grid, board.man, {1, 1}, {1, 3}));
    EXPECT_FALSE(pushKeys(board.grid, board.man, {1, 1}, {4, 1})) << "a corner holds it";
}

TEST(PushKeys, OtherBoxesStayObstacles) {
    const Board board = boardOf({
        "#######",
        "#@$ $ #",
        "#######",
    });
    EXPECT_FALSE(pushKeys(board.grid, board.man, {2, 1}, {5, 1}));
    const auto keys = pushKeys(board.grid, board.man, {2, 1}, {3, 1});
    ASSERT_TRUE(keys);
    EXPECT_EQ(letters(*keys), "r");
}

} // namespace
} // namespace kelmo
