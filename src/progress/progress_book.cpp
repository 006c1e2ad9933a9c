// SPDX-License-Identifier: MIT
#include "progress/progress_book.h"

namespace kelmo {

const MazeProgress* ProgressBook::find(const std::string& key) const {
    const auto it = entries_.find(key);
    return it == entries_.end() ? nullptr : &it->second;
}

void ProgressBook::noteSeen(const std::string& key, int limit) {
    MazeProgress seen;
    seen.firstLimit = limit;
    entries_.try_emplace(key, seen);
}

CompletionOutcome ProgressBook::recordSolution(const std::string& key, int limit, int steps,
                                               int pushes, const std::string& moves,
                                               const std::string& date) {
    noteSeen(key, limit);
    MazeProgress& progress = entries_[key];
    CompletionOutcome outcome;
    outcome.previous = progress;
    outcome.newBest = !progress.solved || steps < progress.bestSteps ||
                      (steps == progress.bestSteps && pushes < progress.bestPushes);
    if (!outcome.newBest) return outcome;
    progress.solved = true;
    progress.bestSteps = steps;
    progress.bestPushes = pushes;
    progress.bestDate = date;
    progress.bestMoves = moves;
    return outcome;
}

} // namespace kelmo
