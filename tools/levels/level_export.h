// SPDX-License-Identifier: MIT
#pragma once
// "export": maze files of a play folder as text levels, each titled by its number.

// std
#include <string>
#include <vector>

namespace kelmo {

// Throws std::runtime_error naming the maze that cannot be read or written as text.
std::string exportMazes(const std::vector<int>& numbers, const std::string& folder);

} // namespace kelmo
