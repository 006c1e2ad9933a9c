// SPDX-License-Identifier: MIT
#pragma once
// Taking edits back and making them again while a maze is designed, apart from the moves of play.
// A step is one stroke of the mouse, from the press to the release, however many cells it
// painted; a stroke that changed nothing leaves no step.

// own
#include "core/cell_grid.h"

// std
#include <cstddef>
#include <optional>
#include <vector>

namespace kelmo {

// The maze as the editor holds it: the grid and its size.
struct EditedMaze {
    CellGrid grid;
    int width = 0, height = 0;
    friend bool operator==(const EditedMaze&, const EditedMaze&) = default;
};

class EditHistory {
public:
    // The oldest steps are dropped beyond this many.
    static constexpr std::size_t Depth = 200;

    // A stroke begins on `now`; one still open ends first.
    void Begin(const EditedMaze& now);
    // The stroke ends with the maze as `now` holds it.
    void End(const EditedMaze& now);
    // The maze before the last step, or none; `now` becomes the step to make again.
    std::optional<EditedMaze> Undo(const EditedMaze& now);
    // The maze after the step last taken back, or none.
    std::optional<EditedMaze> Redo(const EditedMaze& now);
    void Clear();

    std::size_t Steps() const { return undo_.size(); }
    std::size_t StepsToRedo() const { return redo_.size(); }

private:
    std::optional<EditedMaze> before_; // the open stroke's maze before it
    std::vector<EditedMaze> undo_, redo_;
};

} // namespace kelmo
