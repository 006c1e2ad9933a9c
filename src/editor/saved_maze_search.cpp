// SPDX-License-Identifier: MIT
#include "editor/saved_maze_search.h"

// own
#include "core/board_geometry.h"
#include "editor/board_note.h"
#include "levels/step_limit.h"
#include "platform/counted_text.h"
#include "platform/translation.h"

namespace kelmo {
namespace {

LevelSolution solveSaved(const HintPosition& from, const std::atomic<bool>& cancel) {
    LevelLimits limits;
    limits.seconds = SavedMazeSeconds;
    // The solver gets a pointer to the caller's flag, not a copy, so a cancel set while it runs
    // can be seen.
    limits.cancel = &cancel;
    return solvePosition(from.grid, from.width, from.height, from.manX, from.manY, limits);
}

} // namespace

SavedMazeAnswer savedMazeAnswer(const LevelSolution& solution) {
    switch (solution.verdict) {
    // The step count fills %n and the limit derived from it fills %1; the same limit is returned
    // for the caller to write to the file.
    case Verdict::Fewest:
        return {Counted(QT_TRANSLATE_N_NOOP("Kelmo", "解けます：最短 %n 歩（上限 %1 歩）"),
                        solution.steps)
                    .arg(stepLimitFor(solution.steps)),
                stepLimitFor(solution.steps)};
    case Verdict::Found:
        // The best steps known set the limit, as for an imported maze.
        return {Counted(QT_TRANSLATE_N_NOOP("Kelmo", "解けます：%n 歩の解（最短かは未確認）"),
                        solution.steps),
                stepLimitFor(solution.steps)};
    case Verdict::Unsolvable:
        return {Translated(QT_TRANSLATE_NOOP("Kelmo", "解けません")), std::nullopt};
    // Leaving the switch shares the answer below, whose empty limit makes SavedMazeSolved return
    // before it touches the file. The text spells out the 10 seconds, so it has to change together
    // with SavedMazeSeconds.
    case Verdict::NotFound:
        break;
    }
    return {Translated(QT_TRANSLATE_NOOP("Kelmo", "10 秒では解が見つかりませんでした")),
            std::nullopt};
}

QString savedMazeSearchingText() {
    return Translated(QT_TRANSLATE_NOOP("Kelmo", "保存した迷路を解いています…（10 秒まで）"));
}

// The board is the QObject parent, so it deletes this object along with itself.
SavedMazeSearch::SavedMazeSearch(QWidget* board)
    : QObject(board), search(solveSaved),
      note(makeBoardNote(board, QStringLiteral("SavedMazeNote"))) {}

void SavedMazeSearch::Show(const QString& text) {
    showBoardNote(*note, text, geometry::HintMessageLeft, geometry::HintMessageTop);
}

} // namespace kelmo
