// SPDX-License-Identifier: MIT
// The solver on a maze saved from the editor, with the comfort rules on: the search starts after
// the save, its answer comes back on the window's thread, and a solved maze's file and the game in
// play get the limit the shipped mazes have. Under the original look the limit stays as saved.
#include "ui/tkelmo.h"

// own
#include "editor/saved_maze_search.h"
#include "files/record_files.h"
#include "files/text_file.h"
#include "platform/application.h"

namespace kelmo {
namespace {

// Whether the file still holds the maze as it was saved: a win or a limit set since then wins.
bool fileHoldsSaved(const std::string& path, const GameState& saved) {
    if (!fileExists(path)) return false;
    GameState now;
    try {
        readMazeRecord(path, now);
    } catch (const std::exception&) {
        return false;
    }
    return now.MazeLeadValue == saved.MazeLeadValue && now.StepLimit == saved.StepLimit &&
           now.MazeNo == saved.MazeNo && now.GridWidth == saved.GridWidth &&
           now.GridHeight == saved.GridHeight && now.MazeGrid == saved.MazeGrid;
}

// The man of the maze as saved: the first found column by column, as a full redraw finds him.
std::optional<std::pair<int, int>> manOf(const GameState& game) {
    for (int c = 0; c < std::min(game.GridWidth, CellGrid::MaxUsedSize); ++c)
        for (int r = 0; r < std::min(game.GridHeight, CellGrid::MaxUsedSize); ++r)
            if (holdsMan(game.MazeGrid(c, r))) return std::pair(c, r);
    return std::nullopt;
}

} // namespace

void TKelmo::SolveSavedMaze() {
    if (!ComfortRules()) return;
    if (!SaveSearch) {
        SaveSearch = new SavedMazeSearch(Client());
        SaveSearch->search.OnAnswer = [this](const HintPosition&, const LevelSolution& solution) {
            runGuarded([&] { SavedMazeSolved(solution); });
        };
        // The answer stays over the board until the player's next move or command draws.
        const std::function<void()> drawn = Canvas.onDrawn;
        Canvas.onDrawn = [this, drawn] {
            if (drawn) drawn();
            if (SaveSearch->answered) SaveSearch->note->hide();
        };
    }
    SavedMazeSearch& job = *SaveSearch;
    job.search.Cancel();
    job.answered = false;
    job.saved = Game;
    job.path = Game.FilePath;
    const auto man = manOf(Game);
    if (!man) {
        // Nobody to push: nothing to solve, and the limit stays as saved.
        job.answered = true;
        LevelSolution none;
        none.verdict = Verdict::Unsolvable;
        job.Show(savedMazeAnswer(none).text);
        return;
    }
    HintPosition from;
    from.grid = Game.MazeGrid;
    from.width = std::clamp(Game.GridWidth, 0, CellGrid::MaxUsedSize);
    from.height = std::clamp(Game.GridHeight, 0, CellGrid::MaxUsedSize);
    from.manX = man->first;
    from.manY = man->second;
    from.mazeNo = Game.MazeNo;
    job.search.Start(from);
    job.Show(savedMazeSearchingText());
}

void TKelmo::SavedMazeSolved(const LevelSolution& solution) {
    SavedMazeSearch& job = *SaveSearch;
    const SavedMazeAnswer answer = savedMazeAnswer(solution);
    job.answered = true;
    job.Show(answer.text);
    if (!answer.stepLimit || !fileHoldsSaved(job.path, job.saved)) return;
    GameState limited = job.saved;
    limited.StepLimit = *answer.stepLimit;
    writeMazeRecord(job.path, limited);
    // The game in play is the saved maze while no other has been loaded since.
    if (Game.FilePath == job.path && Game.MazeNo == job.saved.MazeNo && !DesigningMaze()) {
        Game.StepLimit = *answer.stepLimit;
        Maxstep->SetTextSilently(Game.StepLimit);
        UDStep->SetPosition(Game.StepLimit);
    }
}

} // namespace kelmo
