// SPDX-License-Identifier: MIT
#include "level_row.h"

// own
#include "core/cell_code.h"

// std
#include <algorithm>
#include <cctype>

namespace kelmo {
namespace {

constexpr char FloorCharacter = cellCharacter(CellCode::Floor);
constexpr char RowSeparator = '|';
constexpr std::size_t TabStop = 8;
// Files written elsewhere may draw floor as '-' or '_' beside the space.
constexpr std::string_view OtherFloorCharacters = "-_";

bool isDigit(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

// The cell a character draws, as the character the rows keep; nothing for one outside the
// notation.
std::optional<char> cellOf(char c) {
    if (OtherFloorCharacters.find(c) != std::string_view::npos || c == '\t') return FloorCharacter;
    if (cellCodeOf(c)) return c;
    return std::nullopt;
}

bool isUtf8Continuation(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// The whole UTF-8 sequence that starts at `at`, so that a message shows the character itself.
std::string sequenceAt(std::string_view line, std::size_t at) {
    std::size_t end = at + 1;
    while (end < line.size() && isUtf8Continuation(line[end]))
        ++end;
    return std::string(line.substr(at, end - at));
}

int columnOf(std::string_view line, std::size_t at) {
    int column = 1;
    for (std::size_t i = 0; i < at; ++i)
        column += !isUtf8Continuation(line[i]);
    return column;
}

// Looks like a row: its first character past the blanks (and any count) is a wall, and at least
// three of its four non-blank characters are notation.
bool looksLikeRow(std::string_view line) {
    const std::size_t first = line.find_first_not_of(" \t0123456789");
    if (first == std::string_view::npos || line[first] != cellCharacter(CellCode::Wall))
        return false;
    std::size_t shown = 0, notation = 0;
    for (char c : line) {
        if (c == ' ' || c == '\t' || isUtf8Continuation(c)) continue;
        ++shown;
        notation += cellOf(c) || isDigit(c) || c == RowSeparator;
    }
    return notation * 4 >= shown * 3;
}

void endRow(std::string& row) {
    row.erase(row.find_last_not_of(FloorCharacter) + 1);
}

} // namespace

std::optional<LevelRowLine> readRowLine(std::string_view line, std::size_t longest) {
    LevelRowLine result;
    std::string row;
    bool anyPiece = false; // a cell that is not floor
    std::size_t count = 0; // a pending repeat count, 0 for none
    const auto put = [&](char cell, std::size_t times) {
        row.append(std::min(times, longest - std::min(longest, row.size())), cell);
    };
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (isDigit(c)) {
            count = count * 10 + static_cast<std::size_t>(c - '0');
            if (count > longest) count = longest;
            continue;
        }
        if (c == RowSeparator) {
            if (count > 0) return std::nullopt; // "3|" is no cell
            endRow(row);
            result.rows.push_back(std::move(row));
            row.clear();
            continue;
        }
        const std::optional<char> cell = cellOf(c);
        if (!cell) {
            if (!result.stray)
                result.stray = StrayCharacter{columnOf(line, i), sequenceAt(line, i)};
            put(FloorCharacter, count > 0 ? count : 1);
            count = 0;
            continue;
        }
        if (c == '\t') {
            result.hadTab = true;
            put(FloorCharacter, TabStop - row.size() % TabStop);
        } else {
            put(*cell, count > 0 ? count : 1);
        }
        anyPiece = anyPiece || *cell != FloorCharacter;
        count = 0;
    }
    if (count > 0) return std::nullopt; // a line that ends in a number is text
    if (!anyPiece) return std::nullopt;
    if (result.stray && !looksLikeRow(line)) return std::nullopt;
    endRow(row);
    if (!row.empty() || result.rows.empty()) result.rows.push_back(std::move(row));
    return result;
}

} // namespace kelmo
