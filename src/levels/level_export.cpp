// SPDX-License-Identifier: MIT
#include "level_export.h"

// own
#include "core/maze_range.h"
#include "files/record_files.h"
#include "level_import.h"
#include "level_maze.h"
#include "level_text.h"
#include "maze_titles.h"

// std
#include <stdexcept>

namespace kelmo {

// For "3-5" the first stoi gives 3 and used = 1; text[1] is the dash, the rest gives last = 5 and
// rest = 1, and 1 + 1 + 1 equals the length of 3, so nothing trails. For "7" used equals the
// length, and first and last are both 7.
void addMazeNumbers(const std::string& text, std::vector<int>& numbers) {
    std::size_t used = 0;
    int first = 0, last = 0;
    try {
        first = last = std::stoi(text, &used);
        if (used < text.size()) {
            if (text[used] != '-') throw std::invalid_argument(text);
            std::size_t rest = 0;
            last = std::stoi(text.substr(used + 1), &rest);
            if (used + 1 + rest != text.size()) throw std::invalid_argument(text);
        }
    } catch (const std::out_of_range&) {
        // A number too large for int is reported like other bad input, so callers catch one type.
        throw std::invalid_argument(text);
    }
    // Checked before the loop, so a refused argument adds nothing to numbers.
    if (first < 1 || last < first || last > MostMazes) throw std::invalid_argument(text);
    for (int n = first; n <= last; ++n)
        numbers.push_back(n);
}

std::string exportMazes(const std::vector<int>& numbers, const std::string& folder) {
    const MazeTitles titles = MazeTitles::read(folder + "/data");
    std::string text;
    for (int number : numbers) {
        const std::string path = mazeFilePath(folder, number);
        const MazeOrigin* origin = titles.find(number);
        TextLevel level{
            origin && !origin->title.empty() ? origin->title : std::to_string(number), 0, {}, {}};
        try {
            GameState s;
            readMazeRecord(path, s);
            level.rows = mazeRows(s);
        } catch (const std::exception& e) {
            throw std::runtime_error(path + ": " + e.what());
        }
        // Separates levels without a leading newline.
        if (!text.empty()) text += "\n";
        text += formatLevel(level);
    }
    return text;
}

} // namespace kelmo
