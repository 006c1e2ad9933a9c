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

// Tags are kept in lower case because taggedText lowers only the line's letters before comparing.
constexpr std::string_view TitleTag = "title:";
constexpr std::string_view SolutionTag = "solution:";
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
constexpr std::size_t ForeignTextShown = 60; // characters of a foreign line a message quotes

std::string trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t");
    return std::string(text.substr(first, last - first + 1));
}

// The constructor's scan and next() both decide through this function what a row is, so they agree
// on where the first level starts.
std::optional<LevelRowLine> rowsOf(std::string_view line) {
    return readRowLine(line, LevelReader::MaxRowCells);
}

// The rest of a line that starts with `tag` in any letter case.
std::optional<std::string> taggedText(std::string_view line, std::string_view tag) {
    // An empty text after the tag differs from no tag at all: "TITLE:" gives an empty string,
    // "Titles" gives nullopt. The tag must stand at the very start of the line; a leading blank
    // makes it an ordinary line.
    if (line.size() < tag.size()) return std::nullopt;
    for (std::size_t i = 0; i < tag.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(line[i])) != tag[i]) return std::nullopt;
    return trimmed(line.substr(tag.size()));
}

std::optional<std::string> titleOf(std::string_view line) {
    return taggedText(line, TitleTag);
}

// Empty text is refused explicitly, since all_of is true for an empty range and a blank line would
// otherwise continue a solution.
bool isMoves(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), isMoveLetter);
}

} // namespace

LevelReader::LevelReader(std::istream& in) : in_(in) {
    // Whether the file's first "Title:" line comes before its first level.
    const auto start = in_.tellg();
    for (std::string line; readLine(line);) {
        if (rowsOf(line)) break;
        if (titleOf(line)) {
            titlesLead_ = true;
            break;
        }
    }
    // The scan may have run to the end of the stream, so its state is cleared before the rewind.
    // The line number goes back to 0 too: messages count from the true first line, and the byte
    // order mark is cut again on the second pass.
    in_.clear();
    in_.seekg(start);
    lineNumber_ = 0;
}

bool LevelReader::readLine(std::string& line) {
    line.clear();
    // The sentry is told not to skip white space, because leading spaces are floor cells and blank
    // lines separate levels.
    std::istream::sentry ok(in_, true);
    if (!ok) return false;
    std::streambuf* buffer = in_.rdbuf();
    bool any = false;
    constexpr int End = std::char_traits<char>::eof();
    for (int c = buffer->sbumpc(); c != End; c = buffer->sbumpc()) {
        any = true;
        if (c == '\n') break;
        if (c == '\r') {
            // "\r\n" is one line end. Without taking the "\n" here, each such line would be
            // followed by an empty one, which ends a level.
            if (buffer->sgetc() == '\n') buffer->sbumpc();
            break;
        }
        // Characters past the bound are dropped but still consumed, so the rest of a long line is
        // not taken for a new line.
        if (line.size() < MaxLine) line.push_back(static_cast<char>(c));
    }
    // Tells the end of the stream from an empty line: "\n" alone sets `any` and gives an empty
    // line, and a last line without a line end is still returned.
    if (!any) {
        in_.setstate(std::ios::eofbit);
        return false;
    }
    if (++lineNumber_ == 1 &&
        std::string_view(line).substr(0, ByteOrderMark.size()) == ByteOrderMark)
        line.erase(0, ByteOrderMark.size());
    return true;
}

std::optional<TextLevel> LevelReader::next() {
    for (std::string line; readLine(line);) {
        if (auto rowLine = rowsOf(line)) {
            std::optional<TextLevel> done;
            if (!inLevel_) {
                // The level before is complete only now that another begins. It is handed out
                // below, after this row has gone into the new level; for the first level `done`
                // stays empty and reading goes on.
                done = std::move(current_);
                // A leading "Title:" wins over a ";" line. Both are cleared once used, so a title
                // is not carried over to a later level.
                current_ =
                    TextLevel{leadTitle_.empty() ? comment_ : leadTitle_, lineNumber_, {}, {}};
                comment_.clear();
                leadTitle_.clear();
                inLevel_ = true;
                trailTitleTaken_ = false;
            }
            TextLevel& level = *current_;
            if (rowLine->hadTab && level.tabLine == 0) level.tabLine = lineNumber_;
            if (rowLine->stray && level.strayLine == 0) {
                level.strayLine = lineNumber_;
                level.stray = *rowLine->stray;
            }
            for (std::string& row : rowLine->rows)
                if (level.rows.size() < MaxLevelRows) level.rows.push_back(std::move(row));
            inSolution_ = false;
            if (done) return done;
            continue;
        }
        // Any line that is not a row, a blank one included, ends the level's rows. current_ stays,
        // as its title or solution may still follow.
        inLevel_ = false;
        noteForeign(line);
        if (const auto moves = taggedText(line, SolutionTag); moves && current_) {
            // Only a level's first solution is kept. "Solution:" with nothing after it is
            // accepted, and the moves are then taken from the lines below; a text that is not all
            // move letters is ignored.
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
                // current_ is set here: trailTitleTaken_ starts true and becomes false only when a
                // level begins. The first "Title:" after a level replaces a title taken from a ";"
                // line, and later ones are ignored.
                current_->title = *title;
                trailTitleTaken_ = true;
            }
        } else if (!line.empty() && line.front() == ';') {
            const std::string note = trimmed(std::string_view(line).substr(1));
            // The last ";" line with text before a level becomes its title, so an earlier one is
            // overwritten.
            if (!note.empty()) comment_ = note;
        }
    }
    // Hands out the last level, which no following row can release, and leaves current_ empty so
    // that a further call returns nullopt.
    return std::exchange(current_, std::nullopt);
}

void LevelReader::noteForeign(const std::string& line) {
    if (foreign_.line != 0 || trimmed(line).empty()) return;
    foreign_.line = lineNumber_;
    foreign_.text = trimmed(line);
    if (foreign_.text.size() > ForeignTextShown) {
        // Steps back to the start of a UTF-8 sequence. If a three-byte character begins at byte
        // 59, bytes 60 and 61 continue it, so the cut moves from 60 to 59 and the character is
        // left out whole.
        std::size_t cut = ForeignTextShown;
        while (cut > 0 && (static_cast<unsigned char>(foreign_.text[cut]) & 0xC0) == 0x80)
            --cut;
        foreign_.text = foreign_.text.substr(0, cut) + "…";
    }
}

std::vector<TextLevel> parseLevels(std::string_view text, ForeignLine* foreign) {
    std::istringstream in{std::string(text)};
    LevelReader reader(in);
    std::vector<TextLevel> levels;
    while (auto level = reader.next())
        levels.push_back(std::move(*level));
    if (foreign) *foreign = reader.firstForeignLine();
    return levels;
}

std::string strayProblem(const TextLevel& level) {
    if (level.strayLine == 0) return {};
    return "line " + std::to_string(level.strayLine) + ", column " +
           std::to_string(level.stray.column) + ": \"" + level.stray.character +
           "\" is not a maze character";
}

std::string formatLevel(const TextLevel& level) {
    std::string text;
    if (!level.title.empty()) text += "; " + level.title + "\n";
    // A row with nothing on it would read as the blank line between levels; such a level is
    // written on one line, its rows joined by "|", where an empty row stays a row. A line's
    // last row is read only when it has a cell, so an empty last row is closed by one more "|".
    const bool emptyRow = std::any_of(level.rows.begin(), level.rows.end(),
                                      [](const std::string& row) { return row.empty(); });
    for (std::size_t r = 0; r < level.rows.size(); ++r) {
        const bool last = r + 1 == level.rows.size();
        text += level.rows[r];
        // The rows "###" and "" come out as "###||": the first bar ends "###", the second ends the
        // empty row, and the reader gets two rows back.
        if (last && level.rows[r].empty()) text += "|";
        text += !emptyRow || last ? "\n" : "|";
    }
    if (!level.solution.empty()) text += "Solution: " + level.solution + "\n";
    return text;
}

std::string levelName(std::size_t index, const TextLevel& level) {
    std::string name = "level " + std::to_string(index);
    if (!level.title.empty()) name += " \"" + level.title + "\"";
    return name + " (line " + std::to_string(level.line) + ")";
}

// Meant for a level whose tabLine is set; 0 means that no tab was read.
std::string tabNote(const TextLevel& level) {
    return "the tabs of line " + std::to_string(level.tabLine) +
           " were read as floor up to the next column of eight";
}

} // namespace kelmo
