// SPDX-License-Identifier: MIT
#include "hint/hint_advice.h"

// own
#include "core/game_state.h"
#include "core/move_letters.h"
#include "core/move_rule.h"
#include "platform/counted_text.h"
#include "platform/translation.h"

// std
#include <algorithm>

namespace kelmo {

// Turns a game in play into a position to search from, and the solver's answer into something to
// tell the player. hintPositionOf takes the snapshot, samePosition decides whether a late answer
// still fits the board, adviceFor picks the answer with firstPush supplying the push, and
// hintMessage words it. The functions keep no state between calls.
HintPosition hintPositionOf(const GameState& game) {
    return {game.MazeGrid,
            std::clamp(game.GridWidth, 0, CellGrid::MaxUsedSize),
            std::clamp(game.GridHeight, 0, CellGrid::MaxUsedSize),
            game.ManX,
            game.ManY,
            game.MazeNo,
            game.StepCount,
            game.Unlimited ? std::nullopt : std::optional<int>(game.StepLimit - game.StepCount)};
}

bool samePosition(const HintPosition& a, const HintPosition& b) {
    if (a.width != b.width || a.height != b.height || a.manX != b.manX || a.manY != b.manY ||
        a.mazeNo != b.mazeNo || a.stepCount != b.stepCount)
        return false;
    // The sizes are equal by now, so a's bounds serve both grids; cells outside them may differ
    // without counting.
    for (int c = 0; c < a.width; ++c)
        for (int r = 0; r < a.height; ++r)
            if (a.grid(c, r) != b.grid(c, r)) return false;
    return true;
}

// Plays the letters on a copy of the grid until one pushes. With the man at (2, 5), "rrR" walks
// him to (4, 5), and the push returned is box (5, 5) in direction (1, 0).
std::optional<NextPush> firstPush(const HintPosition& from, std::string_view moves) {
    CellGrid grid = from.grid;
    int manX = from.manX, manY = from.manY;
    for (char c : moves) {
        const MoveLetter* letter = moveLetterOf(c);
        if (!letter) return std::nullopt;
        const MoveResult move = applyMove(grid, manX, manY, letter->dx, letter->dy);
        const bool push = c == letter->push;
        // A small letter that meets a box, a capital that meets none, or a blocked move means the
        // solution does not fit this grid, so no push is returned.
        if (push != (move.kind == MoveKind::Push) || !move.moves()) return std::nullopt;
        if (push) return NextPush{manX + letter->dx, manY + letter->dy, letter->dx, letter->dy};
        commitMove(grid, move);
        manX = move.manX;
        manY = move.manY;
    }
    return std::nullopt;
}

HintAdvice adviceFor(const HintPosition& from, const LevelSolution& solution,
                     std::optional<int> stepsLeft) {
    HintAdvice advice;
    switch (solution.verdict) {
    case Verdict::Unsolvable:
        advice.answer = HintAnswer::Lost;
        return advice;
    case Verdict::NotFound:
        advice.answer = HintAnswer::NoAnswer;
        return advice;
    case Verdict::Fewest:
    case Verdict::Found:
        break;
    }
    advice.steps = solution.steps;
    advice.push = firstPush(from, solution.moves);
    // With 25 steps left, a solution of 25 is within the limit; one of 30 is BeyondLimit if the
    // verdict is Fewest, NoneFound otherwise. A lifted limit fits every solution.
    if (!stepsLeft || solution.steps <= *stepsLeft)
        advice.answer = HintAnswer::WithinLimit;
    else
        advice.answer =
            solution.verdict == Verdict::Fewest ? HintAnswer::BeyondLimit : HintAnswer::NoneFound;
    return advice;
}

QString hintMessage(const HintAdvice& advice) {
    switch (advice.answer) {
    case HintAnswer::WithinLimit:
        return Counted(QT_TRANSLATE_N_NOOP("Kelmo", "残り %n 歩で解けます"), advice.steps);
    case HintAnswer::BeyondLimit:
        return Translated(QT_TRANSLATE_NOOP("Kelmo", "この先は制限内に解けません"));
    case HintAnswer::NoneFound:
        return Counted(QT_TRANSLATE_N_NOOP(
                           "Kelmo", "制限内に解ける手順は見つかりません（見つかった手順は %n 歩）"),
                       advice.steps);
    case HintAnswer::Lost:
        return Translated(QT_TRANSLATE_NOOP("Kelmo", "解けません（行き詰まり）"));
    case HintAnswer::NoAnswer:
        break;
    }
    return Translated(QT_TRANSLATE_NOOP("Kelmo", "時間内に答えが見つかりませんでした"));
}

QString hintSearchingMessage() {
    return Translated(QT_TRANSLATE_NOOP("Kelmo", "ヒントを探しています…"));
}

} // namespace kelmo
