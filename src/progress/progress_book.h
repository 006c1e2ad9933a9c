// SPDX-License-Identifier: MIT
#pragma once
// The player's progress in one play folder: per maze (by its key), whether it was solved, the
// best result with its moves, and the step limit the maze had when the game first saw it.

// std
#include <map>
#include <string>

namespace kelmo {

struct MazeProgress {
    bool solved = false;
    int bestSteps = 0;
    int bestPushes = 0;
    std::string bestDate;  // when the best was played, ISO 8601 in UTC
    std::string bestMoves; // l u r d a step, L U R D a push
    int firstLimit = 0;    // the step limit when the maze was first seen
};

// What one completion did to the record.
struct CompletionOutcome {
    bool newBest = false;  // the first solution, or fewer steps, or as many steps and fewer pushes
    MazeProgress previous; // the record before this completion
};

class ProgressBook {
public:
    // The record of a maze, or nullptr for one never seen.
    const MazeProgress* find(const std::string& key) const;

    // Starts an unsolved record for a maze seen for the first time; a known maze keeps its own.
    void noteSeen(const std::string& key, int limit);

    // Keeps a solution when it beats the best so far.
    CompletionOutcome recordSolution(const std::string& key, int limit, int steps, int pushes,
                                     const std::string& moves, const std::string& date);

    const std::map<std::string, MazeProgress>& entries() const { return entries_; }
    void put(const std::string& key, const MazeProgress& progress) { entries_[key] = progress; }

private:
    std::map<std::string, MazeProgress> entries_;
};

} // namespace kelmo
