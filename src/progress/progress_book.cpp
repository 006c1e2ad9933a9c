// SPDX-License-Identifier: MIT
#include "progress/progress_book.h"

namespace kelmo {

// Holds the records by maze key and decides which result stays. recordSolution and merge both ask
// betterResult before replacing a held result, so a tie changes nothing in either. The limit first
// noted for a maze outlives later solutions and merges.
bool betterResult(const MazeProgress& a, const MazeProgress& b) {
    if (!a.solved) return false;
    return !b.solved || a.bestSteps < b.bestSteps ||
           (a.bestSteps == b.bestSteps && a.bestPushes < b.bestPushes);
}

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
    // Gives a maze not yet noted its first limit before the lookup below, which would otherwise
    // create a record with limit 0.
    noteSeen(key, limit);
    MazeProgress& progress = entries_[key];
    // Copying the record carries firstLimit along when the whole record is replaced.
    MazeProgress solution = progress;
    solution.solved = true;
    solution.bestSteps = steps;
    solution.bestPushes = pushes;
    solution.bestDate = date;
    solution.bestMoves = moves;
    CompletionOutcome outcome;
    outcome.previous = progress;
    // Against a best of 34 steps and 7 pushes, 34 and 6 wins, while 34 and 7 or 35 and 0 leave the
    // record alone.
    outcome.newBest = betterResult(solution, progress);
    if (outcome.newBest) progress = solution;
    return outcome;
}

void ProgressBook::merge(const ProgressBook& other) {
    for (const auto& [key, theirs] : other.entries_) {
        const auto [it, added] = entries_.try_emplace(key, theirs);
        if (added || !betterResult(theirs, it->second)) continue;
        const int firstLimit = it->second.firstLimit;
        it->second = theirs;
        it->second.firstLimit = firstLimit;
    }
}

} // namespace kelmo
