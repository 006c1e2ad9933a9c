// SPDX-License-Identifier: MIT
#include "progress/progress_keeper.h"

// own
#include "core/solution_replay.h"
#include "files/game_paths.h"
#include "files/text_file.h"
#include "progress/maze_key.h"

namespace kelmo {

void ProgressKeeper::open(const GameState& state) {
    if (file_) return;
    file_.emplace(progressPath(state));
    book_ = file_->load();
}

const ProgressBook& ProgressKeeper::book(const GameState& state) {
    open(state);
    file_->catchUp(book_);
    return book_;
}

void ProgressKeeper::gameStarted(const GameState& state) {
    countFrom(state);
    // A grid kept in memory for a number without a file is no maze the player can come back to.
    if (fileExists(mazePath(state, state.MazeNo))) book_.noteSeen(startKey_, state.StepLimit);
}

void ProgressKeeper::countFrom(const GameState& state) {
    open(state);
    start_ = state;
    startKey_ = mazeKey(state.MazeGrid, state.GridWidth, state.GridHeight);
    started_ = true;
}

std::optional<CompletionOutcome> ProgressKeeper::completed(const std::string& moves,
                                                           const std::string& date) {
    if (!file_ || !started_ || moves.empty()) return std::nullopt;
    const SolutionCheck replay = replaySolution(start_, moves);
    if (!replay.problem.empty()) return std::nullopt;
    // Kept under the folder's lock, against the record as the file holds it now: another game in
    // the same folder may have kept a better result meanwhile.
    CompletionOutcome outcome;
    const bool saved = file_->update(book_, [&](ProgressBook& book) {
        outcome = book.recordSolution(startKey_, start_.StepLimit, replay.steps, replay.pushes,
                                      moves, date);
    });
    outcome.saved = saved;
    return outcome;
}

} // namespace kelmo
