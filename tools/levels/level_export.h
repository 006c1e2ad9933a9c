// SPDX-License-Identifier: MIT
#pragma once
// "export": maze files of a play folder as text levels, each titled by its number.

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
