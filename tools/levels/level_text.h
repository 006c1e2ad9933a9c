// SPDX-License-Identifier: MIT
#pragma once
// The plain-text level notation players share: "#" wall, "@" man, "+" man on a storage place,
// "$" box, "*" box on a storage place, "." storage place, space (or "-", "_") floor. A file holds
// many levels separated by blank lines, each titled by a "Title:" line or a ";" line. A
// "Solution:" line after a level holds moves for it ("lurd" walk, "LURD" push), continued on the
// lines below it that hold nothing but move letters.

// std
#include <string>
#include <string_view>
#include <vector>

namespace kelmo {

struct TextLevel {
    std::string title;             // may be empty
    int line = 0;                  // line of the first row in its file, from 1
    std::vector<std::string> rows; // floors as spaces, no trailing spaces
    std::string solution;          // move letters, or empty
};

// Every level of a file. A ";" line titles the level after it; "Title:" lines title the level
// after them when the file's first one stands before any level, else the level before them.
// Other text lines end a level and are otherwise ignored.
std::vector<TextLevel> parseLevels(std::string_view text);

// A level in the notation, a ";" title line first when it has a title, rows ended by "\n", then
// its solution, if any, on a "Solution:" line.
std::string formatLevel(const TextLevel& level);

} // namespace kelmo
