// SPDX-License-Identifier: MIT
#pragma once
// What a hint tells the player, worked out from the solver's answer for one position: the next
// push to make, and whether the maze can still be solved within the steps left.

// own
#include "core/cell_grid.h"
#include "solver/level_solver.h"

// Qt
#include <QString>

// std
#include <optional>
#include <string_view>

namespace kelmo {

struct GameState;

// The position a hint is asked for. The steps taken belong to it, so that a restart to the same
// layout is a position of its own.
struct HintPosition {
    CellGrid grid;
    int width = 0, height = 0;
    int manX = 0, manY = 0;
    int mazeNo = 0;
    int stepCount = 0;
    std::optional<int> stepsLeft; // before the step limit; none while it is lifted
};

HintPosition hintPositionOf(const GameState& game);
// Whether two positions hold the same maze, man and steps (the used area is compared; the steps
// left are not: the answer is weighed against the limit as it is when it comes).
bool samePosition(const HintPosition& a, const HintPosition& b);

// A push: the box it moves and the direction.
struct NextPush {
    int boxX = 0, boxY = 0;
    int dx = 0, dy = 0;
    friend bool operator==(const NextPush&, const NextPush&) = default;
};

// The first push of `moves` ("lurd" a step, "LURD" a push) played from the position by the
// game's move rule; none when the moves hold no push or a letter does not do what it says.
std::optional<NextPush> firstPush(const HintPosition& from, std::string_view moves);

enum class HintAnswer {
    WithinLimit, // a solution fits in the steps left
    BeyondLimit, // even the fewest steps from here are more than the steps left
    NoneFound,   // the solution found is longer than the steps left; a shorter one may exist
    Lost,        // no solution from here: a box is stuck for good
    NoAnswer,    // the search found nothing in its time
};

struct HintAdvice {
    HintAnswer answer = HintAnswer::NoAnswer;
    int steps = 0;                // of the solution found
    std::optional<NextPush> push; // the next push of that solution
};

// `stepsLeft` is what the player may still take before the limit; none while it is lifted.
HintAdvice adviceFor(const HintPosition& from, const LevelSolution& solution,
                     std::optional<int> stepsLeft);

// The message that tells the advice, in the language chosen.
QString hintMessage(const HintAdvice& advice);
// Shown while the search runs.
QString hintSearchingMessage();

} // namespace kelmo
