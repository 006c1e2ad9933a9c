// SPDX-License-Identifier: MIT
#include "level_export.h"

// own
#include "files/record_files.h"
#include "level_maze.h"
#include "level_source.h"
#include "level_text.h"

// std
#include <stdexcept>

namespace kelmo {

// Reads each numbered maze file into a fresh game state, turns its grid into rows and joins the
// formatted levels in the order given, with a blank line between them. One unreadable maze ends
// the export by exception, so no partial text is returned.
std::string exportMazes(const std::vector<int>& numbers, const std::string& folder) {
    std::string text;
    for (int number : numbers) {
        const std::string path = mazeFilePath(folder, number);
        TextLevel level{std::to_string(number), 0, {}, {}};
        try {
            GameState s;
            readMazeRecord(path, s);
            level.rows = mazeRows(s);
        } catch (const std::exception& e) {
            throw std::runtime_error(path + ": " + e.what());
        }
        if (!text.empty()) text += "\n";
        text += formatLevel(level);
    }
    return text;
}

} // namespace kelmo
