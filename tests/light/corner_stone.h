// SPDX-License-Identifier: MIT
#pragma once
// The small maze the warning tests lose a box in.

// std
#include <string>
#include <vector>

namespace kelmo::testing {

// The box can go up into the corner at the top left (keys up, left, up), where it is lost; the
// solution takes it down to the storage place at the bottom left.
inline const std::vector<std::string> CornerStone = {
    " ######", //
    " #    #", //
    "##$## #", //
    "#     #", //
    "#  @ ##", //
    "#.   # ", //
    "###### ", //
};

} // namespace kelmo::testing
