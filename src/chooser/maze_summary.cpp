// SPDX-License-Identifier: MIT
#include "chooser/maze_summary.h"

// own
#include "files/game_paths.h"
#include "files/record_files.h"
#include "core/run_time_error.h"
#include "files/text_file.h"
#include "progress/maze_key.h"

// Qt
#include <QtGlobal>

namespace kelmo {

// Reads one maze file into a summary that stands on its own, using a local game state so that the
// running game is not changed. A missing file or a RunTimeError returns early with readable still
// false and the reason in problem; other exceptions pass through.
MazeSummary readMazeSummary(const GameState& paths, int number) {
    MazeSummary summary;
    summary.number = number;
    const std::string path = mazePath(paths, number);
    if (!fileExists(path)) {
        summary.problem = QT_TRANSLATE_NOOP("Kelmo", "ファイルがありません");
        return summary;
    }
    GameState maze;
    try {
        readMazeRecord(path, maze);
    } catch (const RunTimeError& error) {
        summary.problem = error.what();
        return summary;
    }
    summary.readable = true;
    summary.width = maze.GridWidth;
    summary.height = maze.GridHeight;
    summary.limit = maze.StepLimit;
    // Made from the cells and size without the number, so identical layouts get equal keys.
    summary.key = mazeKey(maze.MazeGrid, maze.GridWidth, maze.GridHeight);
    summary.grid = maze.MazeGrid;
    for (int x = 0; x < maze.GridWidth; ++x)
        for (int y = 0; y < maze.GridHeight; ++y)
            summary.boxes += holdsBox(maze.MazeGrid(x, y));
    return summary;
}

} // namespace kelmo
