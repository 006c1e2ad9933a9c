// SPDX-License-Identifier: MIT
#pragma once
// The plain-text level notation players share: "#" wall, "@" man, "+" man on a storage place,
// "$" box, "*" box on a storage place, "." storage place, space (or "-", "_", a tab) floor, with
// counts and "|" between rows as level_row.h reads them. A file holds many levels separated by
// blank lines, each titled by a "Title:" line or a ";" line; other lines are comments. A
// "Solution:" line after a level holds moves for it ("lurd" walk, "LURD" push), continued on the
// lines below it that hold nothing but move letters. Lines end in "\n", "\r\n" or "\r"; a UTF-8
// byte order mark before the first line is passed over.

// own
#include "level_row.h"

// std
#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kelmo {

struct TextLevel {
    std::string title;             // may be empty
    int line = 0;                  // line of the first row in its file, from 1
    std::vector<std::string> rows; // floors as spaces, no trailing spaces
    std::string solution;          // move letters, or empty
    int tabLine = 0;               // the first line whose tabs were read as floor, or 0
    int strayLine = 0;             // the line of `stray`, or 0 when the rows are all notation
    StrayCharacter stray{};
};

// The first line of a text that is neither a level's row nor blank, for saying why a text holds
// no level.
struct ForeignLine {
    int line = 0; // from 1; 0 when every line is a row or blank
    std::string text;
};

// Every level of a file. A ";" line titles the level after it; "Title:" lines title the level
// after them when the file's first one stands before any level, else the level before them.
// Other text lines end a level and are otherwise ignored.
std::vector<TextLevel> parseLevels(std::string_view text, ForeignLine* foreign = nullptr);

// Why the reader could not trust a level's rows ("line 4, column 3: "X" is not a maze
// character"), or an empty text.
std::string strayProblem(const TextLevel& level);

// How messages name a level: its place in the file, its title, its first line.
std::string levelName(std::size_t index, const TextLevel& level);

// What a level's tabs were read as, for the note an import gives about them.
std::string tabNote(const TextLevel& level);

// The levels of a file one at a time, so that a file of any size is read in little memory: a
// level is handed out once the next one starts or the file ends (its "Title:" or "Solution:"
// lines may follow it). Lines longer than MaxLine characters are cut there.
//
// A level keeps at most MaxRowCells cells a row and MaxLevelRows rows, far more than any board
// and so still told as too large; without the bound, repeat counts and "|" rows let a few bytes
// stand for a whole row each, and a pasted text of a quarter megabyte took gigabytes.
class LevelReader {
public:
    static constexpr std::size_t MaxLine = 1 << 16;
    static constexpr std::size_t MaxRowCells = 256;
    static constexpr std::size_t MaxLevelRows = 256;

    // Reads the stream up to its first level to learn where its titles stand, then rewinds it.
    explicit LevelReader(std::istream& in);
    std::optional<TextLevel> next(); // nullopt at the end, or when the stream fails

    // What the lines read so far hold besides levels.
    const ForeignLine& firstForeignLine() const { return foreign_; }

private:
    bool readLine(std::string& line);
    void noteForeign(const std::string& line);

    std::istream& in_;
    bool titlesLead_ = false;
    int lineNumber_ = 0;
    std::optional<TextLevel> current_;
    std::string comment_, leadTitle_;
    ForeignLine foreign_;
    bool inLevel_ = false, trailTitleTaken_ = true, inSolution_ = false;
};

// A level in the notation, a ";" title line first when it has a title, rows ended by "\n", then
// its solution, if any, on a "Solution:" line.
std::string formatLevel(const TextLevel& level);

} // namespace kelmo
