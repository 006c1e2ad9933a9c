// SPDX-License-Identifier: MIT
#pragma once
// Mazes of a play folder as text levels, the mirror of the import: each level is titled with the
// maze's title from the folder's index, or with its number when it has none.

// std
#include <string>
#include <vector>

namespace kelmo {

// Adds the maze numbers an argument names, "7" or "3-5", each within 1 .. MostMazes; throws
// std::invalid_argument for anything else, so a huge range never starts.
void addMazeNumbers(const std::string& text, std::vector<int>& numbers);

// Throws std::runtime_error naming the maze that cannot be read or written as text.
std::string exportMazes(const std::vector<int>& numbers, const std::string& folder);

} // namespace kelmo
