// SPDX-License-Identifier: MIT
#pragma once
// The moves of the current game. A move is kept with everything it changed and everything as it
// was before, so taking it back needs no replay. Every move since the game began stays, also those
// that can no longer be taken back, so that the game's moves can be written out as a solution.

// own
#include "core/move_rule.h"
#include "history/play_counters.h"

// std
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace kelmo {

struct MoveRecord {
    std::uint16_t key = 0; // the direction key that made the move; redo presses it again
    char letter = 0;       // l u r d a step, L U R D a push
    MoveResult move;       // the cells it changed, with their codes after it
    std::array<std::int32_t, 3> before{}; // the same cells' codes before it
    PlayCounters countersBefore;
};

class MoveHistory {
public:
    // A new move: kept for taking back, and the moves taken back are dropped.
    void Record(const MoveRecord& record);
    // A move made again: kept for taking back; the next move to make again is the one after it.
    void RecordRedone(const MoveRecord& record);

    // The move to take back next, or nullptr.
    const MoveRecord* Last() const;
    // The move to make again next, or nullptr.
    const MoveRecord* NextRedo() const { return undone_.empty() ? nullptr : &undone_.back(); }
    // The last move has been taken back: it becomes the next to make again.
    void TakenBack();

    // The moves made so far can no longer be taken back, nor those taken back made again; they
    // still count as the game's moves.
    void Seal();
    // A new game: no moves at all.
    void Clear();

    // Every move of the game that stands, in order: l u r d a step, L U R D a push.
    std::string Letters() const;

private:
    std::vector<MoveRecord> done_, undone_;
    std::size_t sealed_ = 0; // done_[0 .. sealed_) cannot be taken back
};

} // namespace kelmo
