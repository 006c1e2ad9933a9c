// SPDX-License-Identifier: MIT
#include "editor/edit_history.h"

namespace kelmo {

// Keeps whole mazes on two stacks: Begin holds a snapshot, End files it only if the maze differs,
// and Undo and Redo trade the caller's maze for a stack's top.
void EditHistory::Begin(const EditedMaze& now) {
    End(now);
    before_ = now;
}

void EditHistory::End(const EditedMaze& now) {
    if (!before_) return;
    if (*before_ != now) {
        undo_.push_back(*before_);
        // The 201st step pushes out the oldest, leaving 200.
        if (undo_.size() > Depth) undo_.erase(undo_.begin());
        redo_.clear();
    }
    before_.reset();
}

std::optional<EditedMaze> EditHistory::Undo(const EditedMaze& now) {
    End(now);
    if (undo_.empty()) return std::nullopt;
    redo_.push_back(now);
    EditedMaze back = undo_.back();
    undo_.pop_back();
    return back;
}

std::optional<EditedMaze> EditHistory::Redo(const EditedMaze& now) {
    // An open stroke that changed the maze clears redo_ here, so none is returned.
    End(now);
    if (redo_.empty()) return std::nullopt;
    undo_.push_back(now);
    EditedMaze again = redo_.back();
    redo_.pop_back();
    return again;
}

void EditHistory::Clear() {
    before_.reset();
    undo_.clear();
    redo_.clear();
}

} // namespace kelmo
