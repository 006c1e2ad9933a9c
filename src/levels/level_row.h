// SPDX-License-Identifier: MIT
#pragma once
// One line of a level file read as rows of a maze, in every form players write them: "#" "@" "+"
// "$" "*" "." with space, "-" or "_" for floor, a count before a character repeating it ("4#",
// "3-"), "|" between rows on one line, and tabs as floor up to the next column of eight.

// std
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kelmo {

// The first character of a line that looks like a row but is not in the notation.
struct StrayCharacter {
    int column = 0;        // from 1, in characters (a UTF-8 sequence counts once)
    std::string character; // its bytes
};

struct LevelRowLine {
    std::vector<std::string> rows;       // floors as spaces, trailing floor cut
    bool hadTab = false;                 // a tab was read as floor
    std::optional<StrayCharacter> stray; // when set, the rows are not to be trusted
};

// The rows of `line`, or nothing when the line is not level notation (text, a title, a blank
// line). A line that starts with a wall and is mostly notation is a row even with a stray
// character in it, so that a mistyped cell is reported rather than splitting the level. Rows
// longer than `longest` characters are cut there, whatever the counts ask for.
std::optional<LevelRowLine> readRowLine(std::string_view line, std::size_t longest);

} // namespace kelmo
