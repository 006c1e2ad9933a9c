// SPDX-License-Identifier: MIT
#include "history/move_history.h"

namespace kelmo {

// Keeps two stacks that meet at the present: the back of done_ is the last move standing, the back
// of undone_ the next to redo.
void MoveHistory::Record(const MoveRecord& record) {
    undone_.clear();
    done_.push_back(record);
}

void MoveHistory::RecordRedone(const MoveRecord& record) {
    if (!undone_.empty()) undone_.pop_back();
    done_.push_back(record);
}

const MoveRecord* MoveHistory::Last() const {
    return done_.size() > sealed_ ? &done_.back() : nullptr;
}

void MoveHistory::TakenBack() {
    if (done_.size() <= sealed_) return;
    undone_.push_back(done_.back());
    done_.pop_back();
}

void MoveHistory::Seal() {
    sealed_ = done_.size();
    undone_.clear();
}

void MoveHistory::Clear() {
    done_.clear();
    undone_.clear();
    // Left at 5, say, it would bar the new game's first five moves from being taken back.
    sealed_ = 0;
}

std::string MoveHistory::Letters() const {
    std::string letters;
    letters.reserve(done_.size());
    for (const MoveRecord& record : done_)
        letters += record.letter;
    return letters;
}

} // namespace kelmo
