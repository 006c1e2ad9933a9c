// SPDX-License-Identifier: MIT
#include "level_text.h"

// std
#include <algorithm>
#include <cctype>
#include <optional>

namespace kelmo {
namespace {

constexpr std::string_view RowCharacters = "#@+$*.-_ ";
constexpr std::string_view PieceCharacters = "#@+$*.";
constexpr std::string_view TitleTag = "title:";
constexpr std::string_view SolutionTag = "solution:";
constexpr std::string_view MoveLetters = "lurdLURD";

std::string trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t");
    return std::string(text.substr(first, last - first + 1));
}

bool isRow(std::string_view line) {
    return line.find_first_not_of(RowCharacters) == std::string_view::npos &&
           line.find_first_of(PieceCharacters) != std::string_view::npos;
}

// The rest of a line that starts with `tag` in any letter case.
std::optional<std::string> taggedText(std::string_view line, std::string_view tag) {
    if (line.size() < tag.size()) return std::nullopt;
    for (std::size_t i = 0; i < tag.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(line[i])) != tag[i]) return std::nullopt;
    return trimmed(line.substr(tag.size()));
}

std::optional<std::string> titleOf(std::string_view line) {
    return taggedText(line, TitleTag);
}

bool isMoves(std::string_view text) {
    return !text.empty() && text.find_first_not_of(MoveLetters) == std::string_view::npos;
}

std::string rowOf(std::string_view line) {
    std::string row(line);
    std::replace(row.begin(), row.end(), '-', ' ');
    std::replace(row.begin(), row.end(), '_', ' ');
    row.erase(row.find_last_not_of(' ') + 1);
    return row;
}

std::vector<std::string_view> splitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const auto end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

// Whether the file's first "Title:" line comes before its first level.
bool titlesLead(const std::vector<std::string_view>& lines) {
    for (std::string_view line : lines) {
        if (isRow(line)) return false;
        if (titleOf(line)) return true;
    }
    return false;
}

} // namespace

std::vector<TextLevel> parseLevels(std::string_view text) {
    const auto lines = splitLines(text);
    const bool leading = titlesLead(lines);
    std::vector<TextLevel> levels;
    std::string comment, leadTitle;
    bool inLevel = false, trailTitleTaken = true, inSolution = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string_view line = lines[i];
        if (isRow(line)) {
            if (!inLevel) {
                levels.push_back({leadTitle.empty() ? comment : leadTitle, int(i) + 1, {}, {}});
                comment.clear();
                leadTitle.clear();
                inLevel = true;
                trailTitleTaken = false;
            }
            levels.back().rows.push_back(rowOf(line));
            inSolution = false;
            continue;
        }
        inLevel = false;
        if (const auto moves = taggedText(line, SolutionTag); moves && !levels.empty()) {
            inSolution = levels.back().solution.empty() && (moves->empty() || isMoves(*moves));
            if (inSolution) levels.back().solution = *moves;
            continue;
        }
        if (inSolution && isMoves(trimmed(line))) {
            levels.back().solution += trimmed(line);
            continue;
        }
        inSolution = false;
        if (const auto title = titleOf(line)) {
            if (leading)
                leadTitle = *title;
            else if (!trailTitleTaken) {
                levels.back().title = *title;
                trailTitleTaken = true;
            }
        } else if (!line.empty() && line.front() == ';') {
            const std::string note = trimmed(line.substr(1));
            if (!note.empty()) comment = note;
        }
    }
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
