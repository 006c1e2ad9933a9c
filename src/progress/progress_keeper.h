// SPDX-License-Identifier: MIT
#pragma once
// Follows the game for the player's progress: the maze a game began with and every move made
// since, so that a completion can be kept with its moves. A completion counts only when those
// moves win that maze from its start; a loaded game or a grid changed by other means is not
// recorded.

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

    // One move performed: l u r d a step, L U R D a push.
    void moveMade(char letter) {
        if (!paused_) moves_ += letter;
    }
    // While paused (a replay on the board), moves are not the player's and are not followed.
    void pause(bool on) { paused_ = on; }
    // The last move was taken back.
    void moveUndone() {
        if (!moves_.empty()) moves_.pop_back();
    }
    const std::string& moves() const { return moves_; }

    // A completion: keeps the result in the progress file when the moves win the maze the game
    // began with; nullopt when they do not, and nothing is written.
    std::optional<CompletionOutcome> completed(const std::string& date);

    // The record, read from the play folder of `state` the first time it is needed.
    const ProgressBook& book(const GameState& state);

private:
    void open(const GameState& state);

    std::optional<ProgressFile> file_;
    ProgressBook book_;
    GameState start_; // the maze as the game began
    std::string startKey_;
    std::string moves_;
    bool paused_ = false;
};

} // namespace kelmo
