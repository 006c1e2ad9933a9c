// SPDX-License-Identifier: MIT
#pragma once
// A replay of a maze's best solution: the game it interrupted, kept whole so that it can be put
// back, and the pacing of the moves.

// own
#include "core/game_state.h"
#include "history/move_history.h"
#include "platform/step_pacer.h"
#include "platform/timer.h"
#include "history/play_counters.h"

// Qt
#include <QImage>

// std
#include <string>

namespace kelmo {

struct BestReplay {
    // The moves go at a pace the eye can follow; the finished maze stays a moment on the board.
    static constexpr int StepMilliseconds = 120;
    static constexpr int EndPauseMilliseconds = 1500;

    explicit BestReplay(QObject* owner) : pacer(owner, StepMilliseconds), endPause(owner, 0) {}

    bool active = false;
    int number = 0; // the maze replayed
    std::string moves;
    TStepPacer pacer;
    TTimer endPause; // runs once, after the completion

    // The interrupted game as it stood.
    struct Interrupted {
        GameState game;
        PlayCounters counters;
        QImage board;
        MoveHistory history; // the player's moves to take back, given back with the game
    } interrupted;
};

} // namespace kelmo
