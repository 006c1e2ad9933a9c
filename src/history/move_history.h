// SPDX-License-Identifier: MIT
#pragma once
// The moves of the current game, for taking them back and making them again. A move is kept with
// everything it changed and everything as it was before, so taking it back needs no replay.

// own
#include "core/move_rule.h"

// std
#include <array>
#include <cstdint>
#include <vector>

namespace kelmo {

struct MoveRecord {
    std::uint16_t key = 0; // the direction key that made the move; redo presses it again
    MoveResult move;       // the cells it changed, with their codes after it
    std::array<std::int32_t, 3> before{}; // the same cells' codes before it
    // The man's cell and facing, and the counters, before it.
    int manX = 0, manY = 0;
    int manImage = -1;
    std::int32_t stepCount = 0, pushCount = 0, storedCount = 0, pushDelta = 0;
};

class MoveHistory {
public:
    // A new move: kept for taking back, and the moves taken back are dropped.
    void Record(const MoveRecord& record);
    // A move made again: kept for taking back; the next move to make again is the one after it.
    void RecordRedone(const MoveRecord& record);

    // The move to take back next, or nullptr.
    const MoveRecord* Last() const { return done_.empty() ? nullptr : &done_.back(); }
    // The move to make again next, or nullptr.
    const MoveRecord* NextRedo() const { return undone_.empty() ? nullptr : &undone_.back(); }
    // The last move has been taken back: it becomes the next to make again.
    void TakenBack();

    void Clear();

private:
    std::vector<MoveRecord> done_, undone_;
};

} // namespace kelmo
