// SPDX-License-Identifier: MIT
// Before an edited maze is saved, with the comfort rules on: the checks of editor/maze_checks.h.
// A maze that fails them has its faulty cells framed on the board and the player is asked whether
// to save it anyway or go back to editing it; going back changes nothing.
#include "ui/tkelmo.h"

// own
#include "editor/maze_checks.h"
#include "platform/confirm_box.h"
#include "platform/counted_text.h"

// Qt
#include <QStringList>

namespace kelmo {
namespace {

// Columns and rows are counted from 1 for the player.
QString cellText(const std::optional<CheckCell>& cell) {
    return Translated(QT_TRANSLATE_NOOP("Kelmo", "%1 列 %2 行"))
        .arg(cell->column + 1)
        .arg(cell->row + 1);
}

QString problemText(const MazeProblem& problem) {
    switch (problem.fault) {
    case MazeFault::NoMan:
        return Translated(QT_TRANSLATE_NOOP("Kelmo", "人がいません"));
    case MazeFault::SeveralMen:
        return Translated(QT_TRANSLATE_NOOP("Kelmo", "人が二人以上います（%1）"))
            .arg(cellText(problem.cell));
    case MazeFault::NoBox:
        return Translated(QT_TRANSLATE_NOOP("Kelmo", "荷物がありません"));
    case MazeFault::PlacesUnlikeBoxes:
        return Counted(QT_TRANSLATE_N_NOOP("Kelmo", "荷物 %n 個に%1です"), problem.boxes)
            .arg(Counted(QT_TRANSLATE_N_NOOP("Kelmo", "格納置場が %n か所"), problem.places));
    case MazeFault::BoxOutOfReach:
        return Translated(QT_TRANSLATE_NOOP("Kelmo", "人の届かない荷物があります（%1）"))
            .arg(cellText(problem.cell));
    case MazeFault::PlaceOutOfReach:
        return Translated(QT_TRANSLATE_NOOP("Kelmo", "人の届かない格納置場があります（%1）"))
            .arg(cellText(problem.cell));
    }
    return {};
}

QString saveCheckQuestion(const std::vector<MazeProblem>& problems) {
    QStringList lines;
    lines << Translated(QT_TRANSLATE_NOOP("Kelmo", "この迷路には問題があります："));
    for (const MazeProblem& problem : problems)
        lines << QStringLiteral("・") + problemText(problem);
    lines << QString()
          << Translated(QT_TRANSLATE_NOOP("Kelmo",
                                          "このまま保存しますか？（「いいえ」で編集に戻ります）"));
    return lines.join(QLatin1Char('\n'));
}

} // namespace

bool TKelmo::EditedMazeMaySave() {
    if (!ComfortRules()) return true;
    const std::vector<MazeProblem> problems =
        checkMaze(Game.MazeGrid, Game.GridWidth, Game.GridHeight);
    if (problems.empty()) return true;
    EndPlay(PlayChange::PlayerAct); // a walk does not go on behind the question
    for (const MazeProblem& problem : problems)
        if (problem.cell) FrameEditCell(problem.cell->column, problem.cell->row);
    return ConfirmBox(saveCheckQuestion(problems), seams_.questions);
}

// A red frame, three pixels wide, just inside the cell as the editing grid or the board shows it.
void TKelmo::FrameEditCell(int column, int row) {
    const int size =
        Game.EditArmed != 0 && Game.EditCellWidth > 0 ? Game.EditCellWidth : Game.TileWidth;
    const int left = Game.BoardLeft + column * size, top = Game.BoardTop + row * size;
    constexpr int Line = 3;
    Canvas.PenColor = colors::Red;
    Canvas.BrushColor = colors::Red;
    Canvas.Rectangle(left, top, left + size, top + Line);
    Canvas.Rectangle(left, top + size - Line, left + size, top + size);
    Canvas.Rectangle(left, top, left + Line, top + size);
    Canvas.Rectangle(left + size - Line, top, left + size, top + size);
}

} // namespace kelmo
