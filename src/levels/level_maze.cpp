// SPDX-License-Identifier: MIT
#include "level_maze.h"

// own
#include "core/man_walk.h"

// std
#include <algorithm>
#include <stdexcept>

namespace kelmo {
namespace {

// A character outside the notation is floor.
std::int32_t codeOf(char symbol) {
    return cellCodeOf(symbol).value_or(CellCode::Floor);
}

// Rows come with trailing floor cut, so they differ in length and the longest one sets the width.
// A level without rows gives 0.
int widthOf(const TextLevel& level) {
    std::size_t width = 0;
    for (const std::string& row : level.rows)
        width = std::max(width, row.size());
    return static_cast<int>(width);
}

// Pads short rows with floor, so callers can scan the whole rectangle: in a level 5 wide, column 4
// of the row "###" reads as a space. Only x may lie past the row's end; y must be a valid row
// index.
char charAt(const TextLevel& level, int x, int y) {
    const std::string& row = level.rows[y];
    return x < static_cast<int>(row.size()) ? row[x] : cellCharacter(CellCode::Floor);
}

// Whether the man can walk from his cell to the edge of the level's rectangle. He walks on the
// rectangle with a closed border of one cell round it, numbered row by row.
bool manReachesEdge(const TextLevel& level, int width, int height, int manX, int manY) {
    // The border shifts each coordinate by one. For a level 3 wide and 2 high, side is 5 and the
    // walk has 5 * 4 = 20 cells; the level's top left cell is 1 * 5 + 1 = 6, and 6 turns back into
    // x = 6 % 5 - 1 = 0, y = 6 / 5 - 1 = 0.
    const int side = width + 2;
    const auto cellOf = [side](int x, int y) { return (y + 1) * side + (x + 1); };
    ManWalk walk(side * (height + 2));
    walk.from(cellOf(manX, manY), {-1, -side, 1, side}, [&](int cell) {
        const int x = cell % side - 1, y = cell / side - 1;
        // Border cells decode to x or y of -1, width or height and are refused here, before charAt
        // could index a row that does not exist. Only walls stop the man; boxes count as open,
        // since he might push them away.
        return x >= 0 && y >= 0 && x < width && y < height &&
               codeOf(charAt(level, x, y)) != CellCode::Wall;
    });
    // Reaching a cell on the outer row or column is enough: no wall stands between it and the
    // outside.
    for (int cell : walk.reached()) {
        const int x = cell % side - 1, y = cell / side - 1;
        if (x == 0 || y == 0 || x == width - 1 || y == height - 1) return true;
    }
    return false;
}

} // namespace

std::string levelProblem(const TextLevel& level) {
    // The stray check comes first because the rows of such a level are not reliable, and a size or
    // man count taken from them would mislead.
    if (std::string stray = strayProblem(level); !stray.empty()) return stray;
    const int width = widthOf(level);
    const int height = static_cast<int>(level.rows.size());
    const int most = CellGrid::MaxUsedSize;
    if (width > most || height > most)
        return "it is " + std::to_string(width) + " × " + std::to_string(height) +
               ", larger than " + std::to_string(most) + " × " + std::to_string(most);
    int men = 0, manX = 0, manY = 0;
    // The position kept is that of the last man found, so it means something only once the count
    // is known to be exactly one. That is why the walk below comes after the count check.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (holdsMan(codeOf(charAt(level, x, y)))) ++men, manX = x, manY = y;
    if (men != 1)
        return "it has " + std::to_string(men) + (men == 1 ? " man" : " men") +
               ", a maze needs exactly one";
    if (manReachesEdge(level, width, height, manX, manY))
        return "it is not enclosed by walls: the man can walk off it";
    return {};
}

std::string importProblem(const TextLevel& level) {
    if (std::string problem = levelProblem(level); !problem.empty()) return problem;
    const int width = widthOf(level), height = static_cast<int>(level.rows.size());
    if (width > BoardColumns || height > BoardRows)
        return "it is " + std::to_string(width) + " × " + std::to_string(height) +
               ", larger than the board's " + std::to_string(BoardColumns) + " × " +
               std::to_string(BoardRows);
    // A stored box counts as both a box and a place. A level with one "$", one "*" and one "." has
    // 2 boxes and 2 places and passes; "$$." has 2 boxes for 1 place and is refused.
    const auto [boxes, places] = levelContents(level);
    // Needs its own test: with 0 boxes the comparison below could never fail, whatever the number
    // of places.
    if (boxes == 0) return "it has no boxes";
    if (places < boxes)
        return "it has " + std::to_string(places) +
               (places == 1 ? " storage place for " : " storage places for ") +
               std::to_string(boxes) + (boxes == 1 ? " box" : " boxes");
    return {};
}

void levelToMaze(const TextLevel& level, GameState& s) {
    // A level larger than the grid is cut here without any message, so a caller that must refuse
    // it asks levelProblem first. Cells outside the used area keep what they held.
    s.GridWidth = std::min(widthOf(level), CellGrid::MaxUsedSize);
    s.GridHeight = std::min(static_cast<int>(level.rows.size()), CellGrid::MaxUsedSize);
    for (int x = 0; x < s.GridWidth; ++x)
        for (int y = 0; y < s.GridHeight; ++y)
            s.MazeGrid(x, y) = codeOf(charAt(level, x, y));
    // Counts the filled grid, so it has to follow the loops. For "$*." it gives 1, where
    // levelContents gives 2 boxes, because "*" has a cell code of its own.
    s.BoxCount = s.MazeGrid.count(s.GridWidth, s.GridHeight, CellCode::Box);
}

LevelContents levelContents(const TextLevel& level) {
    LevelContents contents;
    for (const std::string& row : level.rows)
        for (char c : row) {
            contents.boxes += holdsBox(codeOf(c));
            contents.places += onStoragePlace(codeOf(c));
        }
    return contents;
}

std::vector<std::string> mazeRows(const GameState& s) {
    std::vector<std::string> rows;
    for (int y = 0; y < std::min(s.GridHeight, CellGrid::MaxUsedSize); ++y) {
        std::string row;
        for (int x = 0; x < std::min(s.GridWidth, CellGrid::MaxUsedSize); ++x) {
            const std::int32_t code = s.MazeGrid(x, y);
            const char symbol = cellCharacter(code);
            // The character is read back as a check: a code without a character of its own yields
            // one that cellCodeOf does not know, and throwing stops a damaged maze from being
            // written as something else.
            if (!cellCodeOf(symbol))
                throw std::invalid_argument("cell code " + std::to_string(code) + " at column " +
                                            std::to_string(x) + ", row " + std::to_string(y) +
                                            " has no character in the notation");
            row += symbol;
        }
        // "# " followed by more floor is cut to "#". In a row of floor alone the search gives
        // npos, and npos + 1 wraps to 0, so the whole row is erased and stays in the list as an
        // empty one.
        row.erase(row.find_last_not_of(cellCharacter(CellCode::Floor)) + 1);
        rows.push_back(row);
    }
    return rows;
}

} // namespace kelmo
