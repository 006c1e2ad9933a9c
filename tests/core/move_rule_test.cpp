// SPDX-License-Identifier: MIT
// The move as data, without a window: what each step, push and refusal changes, in all four
// directions, with the expected codes written out from the game's push table.

// own
#include "core/move_rule.h"

// GoogleTest
#include <gtest/gtest.h>

// std
#include <ostream>
#include <string>

namespace kelmo {
namespace {

struct Direction {
    const char* name;
    int dx, dy;
};
constexpr Direction Directions[] = {
    {"Left", -1, 0}, {"Up", 0, -1}, {"Right", 1, 0}, {"Down", 0, 1}};

void PrintTo(const Direction& direction, std::ostream* out) {
    *out << direction.name;
}

// The man at (10, 10) with the cells ahead of him in one direction: `ahead[0]` next to him,
// `ahead[1]` beyond it. Everything else is floor.
struct Line {
    CellGrid grid;
    int dx, dy;
};
Line lineOf(const Direction& direction, std::int32_t man, std::int32_t next, std::int32_t beyond) {
    Line line{{}, direction.dx, direction.dy};
    line.grid(10, 10) = man;
    line.grid(10 + direction.dx, 10 + direction.dy) = next;
    line.grid(10 + 2 * direction.dx, 10 + 2 * direction.dy) = beyond;
    return line;
}

// The code a move leaves in a cell: the change it lists, or the cell's old code.
std::int32_t codeAfter(const MoveResult& move, const CellGrid& before, int column, int row) {
    for (int i = 0; i < move.changedCount; ++i)
        if (move.changed[i].column == column && move.changed[i].row == row)
            return move.changed[i].code;
    return before(column, row);
}

struct MoveCase {
    const char* name;
    std::int32_t man, next, beyond; // codes before: the man's cell and the two ahead of him
    MoveKind kind;
    std::int32_t manAfter, nextAfter, beyondAfter;
    int storedDelta, pushes;
    std::int32_t pushDelta;
};

void PrintTo(const MoveCase& c, std::ostream* out) {
    *out << c.name;
}

// From the game's push table: T is the cell next to the man, B the one beyond.
constexpr MoveCase Moves[] = {
    // name, codes before (man, next, beyond), kind, codes after, stored, pushes, push delta
    {"StepOntoFloor", 3, 0, 1, MoveKind::Step, 0, 3, 1, 0, 0, 0},
    {"StepOffGoalOntoFloor", 9, 0, 0, MoveKind::Step, 6, 3, 0, 0, 0, 0},
    {"StepOntoGoal", 3, 6, 2, MoveKind::SilentStep, 0, 9, 2, 0, 0, 0},
    {"StepFromGoalToGoal", 9, 6, 0, MoveKind::SilentStep, 6, 9, 0, 0, 0, 0},
    {"PushBoxOntoFloor", 3, 2, 0, MoveKind::Push, 0, 3, 2, 0, 1, 2},
    {"PushBoxOntoGoal", 3, 2, 6, MoveKind::Push, 0, 3, 8, +1, 1, 8},
    {"PushBoxOffGoal", 3, 8, 0, MoveKind::Push, 0, 9, 2, -1, 1, -4},
    {"PushBoxFromGoalToGoal", 9, 8, 6, MoveKind::Push, 6, 9, 8, 0, 1, 2},
    {"BumpWall", 3, 1, 0, MoveKind::Bump, 3, 1, 0, 0, 0, 0},
    {"BumpBoxBeforeWall", 3, 2, 1, MoveKind::Bump, 3, 2, 1, 0, 0, 0},
    {"BumpBoxBeforeBox", 3, 2, 2, MoveKind::Bump, 3, 2, 2, 0, 0, 0},
    {"BumpBoxBeforeStoredBox", 3, 2, 8, MoveKind::Bump, 3, 2, 8, 0, 0, 0},
    {"BumpStoredBoxBeforeBox", 9, 8, 2, MoveKind::Bump, 9, 8, 2, 0, 0, 0},
    {"BumpSecondMan", 3, 3, 0, MoveKind::Bump, 3, 3, 0, 0, 0, 0},
    {"BumpUnknownCode", 3, 5, 0, MoveKind::Bump, 3, 5, 0, 0, 0, 0},
    {"NoManInHisCell", 0, 0, 0, MoveKind::NoMan, 0, 0, 0, 0, 0, 0},
    {"BoxInHisCell", 2, 0, 0, MoveKind::NoMan, 2, 0, 0, 0, 0, 0},
};

using MoveParam = std::tuple<MoveCase, Direction>;

class ApplyMove : public ::testing::TestWithParam<MoveParam> {};

TEST_P(ApplyMove, ChangesExactlyTheDocumentedCells) {
    const auto& [c, direction] = GetParam();
    const Line line = lineOf(direction, c.man, c.next, c.beyond);
    const MoveResult move = applyMove(line.grid, 10, 10, line.dx, line.dy);
    const int nextX = 10 + line.dx, nextY = 10 + line.dy;
    const int beyondX = nextX + line.dx, beyondY = nextY + line.dy;

    EXPECT_EQ(move.kind, c.kind);
    EXPECT_EQ(codeAfter(move, line.grid, 10, 10), c.manAfter);
    EXPECT_EQ(codeAfter(move, line.grid, nextX, nextY), c.nextAfter);
    EXPECT_EQ(codeAfter(move, line.grid, beyondX, beyondY), c.beyondAfter);
    const bool moved = c.kind != MoveKind::Bump && c.kind != MoveKind::NoMan;
    EXPECT_EQ(move.manX, moved ? nextX : 10);
    EXPECT_EQ(move.manY, moved ? nextY : 10);
    EXPECT_EQ(move.changedCount, moved ? 2 + c.pushes : 0)
        << "no cell is listed that keeps its code";
    EXPECT_EQ(move.storedDelta, c.storedDelta);
    EXPECT_EQ(move.pushes, c.pushes);
    EXPECT_EQ(move.pushDelta, c.pushDelta);

    // Committing writes the listed codes and nothing else.
    CellGrid after = line.grid;
    commitMove(after, move);
    EXPECT_EQ(after(10, 10), c.manAfter);
    EXPECT_EQ(after(nextX, nextY), c.nextAfter);
    EXPECT_EQ(after(beyondX, beyondY), c.beyondAfter);
    EXPECT_EQ(after(10 - line.dx, 10 - line.dy), CellCode::Floor);
}

INSTANTIATE_TEST_SUITE_P(Table, ApplyMove,
                         ::testing::Combine(::testing::ValuesIn(Moves),
                                            ::testing::ValuesIn(Directions)),
                         [](const ::testing::TestParamInfo<MoveParam>& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    std::get<1>(info.param).name;
                         });

TEST(ApplyMoveEdges, TheGridItselfIsLeftAlone) {
    const Line line = lineOf(Directions[2], CellCode::Man, CellCode::Box, CellCode::Goal);
    const CellGrid before = line.grid;
    applyMove(line.grid, 10, 10, 1, 0);
    EXPECT_EQ(line.grid.dump(27, 27), before.dump(27, 27));
}

TEST(ApplyMoveEdges, NothingIsReadOrWrittenPastTheStorage) {
    // The man on each edge of the storage, facing out: past the edge counts as wall.
    for (const Direction& d : Directions) {
        const int x = d.dx < 0 ? CellGrid::Lowest : d.dx > 0 ? CellGrid::Highest : 10;
        const int y = d.dy < 0 ? CellGrid::Lowest : d.dy > 0 ? CellGrid::Highest : 10;
        CellGrid grid;
        grid(x, y) = CellCode::Man;
        EXPECT_EQ(applyMove(grid, x, y, d.dx, d.dy).kind, MoveKind::Bump) << d.name;
        // One cell in, pushing a box onto the edge's outside: refused.
        grid(x, y) = CellCode::Box;
        grid(x - d.dx, y - d.dy) = CellCode::Man;
        EXPECT_EQ(applyMove(grid, x - d.dx, y - d.dy, d.dx, d.dy).kind, MoveKind::Bump) << d.name;
    }
    // A man recorded outside the storage does not move.
    EXPECT_EQ(applyMove(CellGrid{}, -3, 0, 1, 0).kind, MoveKind::NoMan);
    EXPECT_EQ(applyMove(CellGrid{}, 0, 27, 0, -1).kind, MoveKind::NoMan);
}

} // namespace
} // namespace kelmo
