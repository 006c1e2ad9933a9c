// SPDX-License-Identifier: MIT
#include "history/move_history.h"

namespace kelmo {

void MoveHistory::Record(const MoveRecord& record) {
    undone_.clear();
    done_.push_back(record);
}

void MoveHistory::RecordRedone(const MoveRecord& record) {
    if (!undone_.empty()) undone_.pop_back();
    done_.push_back(record);
}

void MoveHistory::TakenBack() {
    if (done_.empty()) return;
    undone_.push_back(done_.back());
    done_.pop_back();
}

void MoveHistory::Clear() {
    done_.clear();
    undone_.clear();
}

} // namespace kelmo
