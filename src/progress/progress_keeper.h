// SPDX-License-Identifier: MIT
#pragma once
// Follows the game for the player's progress: the maze a game began with, so that a completion
// can be kept with its moves (the play session's history holds them). A completion counts only
// when those moves win that maze from its start; a loaded game or a grid changed by other means
// is not recorded.

// own
#include "core/game_state.h"
#include "progress/progress_book.h"
#include "progress/progress_file.h"

// std
#include <optional>
#include <string>

namespace kelmo {

class ProgressKeeper {
public:
    // A restart began a game on the maze in `state`: moves count from here, and a maze with a
    // file of its own is noted as seen.
    void gameStarted(const GameState& state);
    // The step count went back to 0 without a new maze (a completion): moves count from here.
    void countFrom(const GameState& state);
    // The game in play no longer began where the keeper last started (a loaded game, a maze
    // saved in the editor): nothing is recorded until the next start.
    void forget() { started_ = false; }

    // A completion with `moves` (l u r d a step, L U R D a push) since the start: keeps the
    // result in the progress file when they win the maze the game began with; nullopt when they
    // do not, and nothing is written. The outcome tells whether the file could be written.
    std::optional<CompletionOutcome> completed(const std::string& moves, const std::string& date);

    // The record, read from the play folder of `state` the first time it is needed, with what
    // another game in the same folder has kept since.
    const ProgressBook& book(const GameState& state);

private:
    void open(const GameState& state);

    std::optional<ProgressFile> file_;
    ProgressBook book_;
    GameState start_; // the maze as the game began
    std::string startKey_;
    bool started_ = false;
};

} // namespace kelmo
