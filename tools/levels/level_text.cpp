// SPDX-License-Identifier: MIT
#include "level_text.h"

// own
#include "core/cell_code.h"
#include "core/move_letters.h"

// std
#include <algorithm>
#include <cctype>
#include <optional>
#include <sstream>
#include <utility>

namespace kelmo {
namespace {

// Reads levels from a stream one at a time and writes a level back as text. The LevelReader
// constructor scans ahead to learn whether titles stand before or after their levels, then
// rewinds. next() takes each line as a row, solution, title or note, and hands a level out only
// when the next level's first row or the end of input shows that it is complete. parseLevels()
// collects them all.
constexpr std::string_view TitleTag = "title:";
constexpr std::string_view SolutionTag = "solution:";
// Files written elsewhere may draw floor as '-' or '_' beside the space.
constexpr std::string_view OtherFloorCharacters = "-_";

std::string trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t");
    return std::string(text.substr(first, last - first + 1));
}

// A row of a maze: notation characters only, and at least one that is not floor.
bool isRow(std::string_view line) {
    // A line of nothing but floor, blank or "---", is no row, so it ends a level; "#-@#" is one,
    // its '-' let through as other floor.
    bool piece = false;
    for (char c : line) {
        const auto code = cellCodeOf(c);
        if (!code && OtherFloorCharacters.find(c) == std::string_view::npos) return false;
        piece = piece || (code && *code != CellCode::Floor);
    }
    return piece;
}

// The rest of a line that starts with `tag` in any letter case.
std::optional<std::string> taggedText(std::string_view line, std::string_view tag) {
    if (line.size() < tag.size()) return std::nullopt;
    // Only the line's letters are lowered, so a tag must be given in lower case. The cast matters
    // because std::tolower is undefined for negative char values.
    for (std::size_t i = 0; i < tag.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(line[i])) != tag[i]) return std::nullopt;
    return trimmed(line.substr(tag.size()));
}

std::optional<std::string> titleOf(std::string_view line) {
    return taggedText(line, TitleTag);
}

bool isMoves(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), isMoveLetter);
}

std::string rowOf(std::string_view line) {
    std::string row(line);
    const char floor = cellCharacter(CellCode::Floor);
    for (char& c : row)
        if (OtherFloorCharacters.find(c) != std::string_view::npos) c = floor;
    // Cuts the floor after the last piece, so "#-#--" ends up as "# #".
    row.erase(row.find_last_not_of(floor) + 1);
    return row;
}

} // namespace

LevelReader::LevelReader(std::istream& in) : in_(in) {
    // Whether the file's first "Title:" line comes before its first level.
    const auto start = in_.tellg();
    for (std::string line; readLine(line);) {
        if (isRow(line)) break;
        if (titleOf(line)) {
            titlesLead_ = true;
            break;
        }
    }
    // A scan that met neither a row nor a title has run to the end and set eofbit. The line count
    // restarts too, or level lines would be counted on from the scan.
    in_.clear();
    in_.seekg(start);
    lineNumber_ = 0;
}

bool LevelReader::readLine(std::string& line) {
    line.clear();
    // The `true` keeps the sentry from skipping leading white space, which is floor at the start
    // of a row.
    std::istream::sentry ok(in_, true);
    if (!ok) return false;
    std::streambuf* buffer = in_.rdbuf();
    bool any = false;
    for (int c = buffer->sbumpc(); c != std::char_traits<char>::eof(); c = buffer->sbumpc()) {
        any = true;
        if (c == '\n') break;
        // Characters beyond MaxLine are still consumed but dropped, so an overlong line is cut
        // short and counts as one line.
        if (line.size() < MaxLine) line.push_back(static_cast<char>(c));
    }
    // A bare "\n" also sets `any`, so a blank line is returned as empty text, and a last line
    // without "\n" still counts.
    if (!any) {
        in_.setstate(std::ios::eofbit);
        return false;
    }
    if (!line.empty() && line.back() == '\r') line.pop_back();
    ++lineNumber_;
    return true;
}

std::optional<TextLevel> LevelReader::next() {
    for (std::string line; readLine(line);) {
        if (isRow(line)) {
            std::optional<TextLevel> done;
            if (!inLevel_) {
                // The finished level is moved out before current_ is overwritten; it is returned
                // only after this row has been stored in the new level, since the line cannot be
                // read again.
                done = std::move(current_);
                current_ =
                    TextLevel{leadTitle_.empty() ? comment_ : leadTitle_, lineNumber_, {}, {}};
                comment_.clear();
                leadTitle_.clear();
                inLevel_ = true;
                trailTitleTaken_ = false;
            }
            current_->rows.push_back(rowOf(line));
            inSolution_ = false;
            if (done) return done;
            continue;
        }
        inLevel_ = false;
        if (const auto moves = taggedText(line, SolutionTag); moves && current_) {
            // Only the first solution of a level is kept. A bare "Solution:" line also opens one,
            // its moves then coming from the lines below.
            inSolution_ = current_->solution.empty() && (moves->empty() || isMoves(*moves));
            if (inSolution_) current_->solution = *moves;
            continue;
        }
        if (inSolution_ && isMoves(trimmed(line))) {
            current_->solution += trimmed(line);
            continue;
        }
        inSolution_ = false;
        if (const auto title = titleOf(line)) {
            if (titlesLead_)
                leadTitle_ = *title;
            else if (!trailTitleTaken_) {
                // current_ holds a level here: without leading titles, the constructor met a row
                // before any title. The first title after a level replaces one taken from a ";"
                // line.
                current_->title = *title;
                trailTitleTaken_ = true;
            }
        } else if (!line.empty() && line.front() == ';') {
            const std::string note = trimmed(std::string_view(line).substr(1));
            if (!note.empty()) comment_ = note;
        }
    }
    // Leaves current_ empty, so the call after the last level returns nothing and ends the loop in
    // parseLevels().
    return std::exchange(current_, std::nullopt);
}

std::vector<TextLevel> parseLevels(std::string_view text) {
    std::istringstream in{std::string(text)};
    LevelReader reader(in);
    std::vector<TextLevel> levels;
    while (auto level = reader.next())
        levels.push_back(std::move(*level));
    return levels;
}

std::string formatLevel(const TextLevel& level) {
    std::string text;
    if (!level.title.empty()) text += "; " + level.title + "\n";
    for (const std::string& row : level.rows)
        text += row + "\n";
    if (!level.solution.empty()) text += "Solution: " + level.solution + "\n";
    return text;
}

} // namespace kelmo
