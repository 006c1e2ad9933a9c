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

// Whether `a` holds a better result than `b`: solved beats unsolved, then fewer steps, then as
// many steps and fewer pushes. Equal results are no better.
bool betterResult(const MazeProgress& a, const MazeProgress& b);

// What one completion did to the record.
struct CompletionOutcome {
    bool newBest = false;  // the first solution, or fewer steps, or as many steps and fewer pushes
    MazeProgress previous; // the record before this completion
    bool saved = true;     // false when the record could not be written to the play folder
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

    // Takes in another record of the same play folder (another game's): a maze only `other`
    // knows is added, and a maze both know takes `other`'s result where it is better. The limit
    // first seen stays this record's.
    void merge(const ProgressBook& other);

    const std::map<std::string, MazeProgress>& entries() const { return entries_; }
    void put(const std::string& key, const MazeProgress& progress) { entries_[key] = progress; }

private:
    std::map<std::string, MazeProgress> entries_;
};

} // namespace kelmo
