// SPDX-License-Identifier: MIT
// Taking moves back and making them again. Taking back restores what the move changed, silently;
// making a move again presses its key once more, so it sounds and counts like the move. After a
// loss, with the comfort rules on, the step that lost can be taken back and the game runs on.
#include "ui/tkelmo.h"

// own
#include "display/man_picture.h"

namespace kelmo {
namespace {

// Whether the grid and the man stand exactly as `codes` and the man's cell say for the record's
// cells: anything else means the game was changed behind the history's back.
bool standsAs(const GameState& game, const MoveRecord& record,
              const std::array<std::int32_t, 3>& codes, int manX, int manY) {
    if (game.ManX != manX || game.ManY != manY) return false;
    for (int i = 0; i < record.move.changedCount; ++i) {
        const CellChange& cell = record.move.changed[static_cast<std::size_t>(i)];
        if (game.MazeGrid.valueOr(cell.column, cell.row, CellCode::Wall) !=
            codes[static_cast<std::size_t>(i)])
            return false;
    }
    return true;
}

std::array<std::int32_t, 3> codesAfter(const MoveRecord& record) {
    std::array<std::int32_t, 3> codes{};
    for (int i = 0; i < record.move.changedCount; ++i)
        codes[static_cast<std::size_t>(i)] = record.move.changed[static_cast<std::size_t>(i)].code;
    return codes;
}

} // namespace

void TKelmo::PlayKey(std::uint16_t key, Qt::KeyboardModifiers shift) {
    FormKeyDown(key, shift);
    ShowLostBoxes();
    Session.light->Update();
}

void TKelmo::UndoClick() {
    if (DesigningMaze()) return DesignUndo(); // while designing, the edits are taken back
    EndPlay(PlayChange::PlayerAct);
    const MoveRecord* last = Session.history.Last();
    if (!MayTakeBack() || !last) return;
    const MoveRecord record = *last;
    if (!standsAs(Game, record, codesAfter(record), record.move.manX, record.move.manY)) {
        Session.history.Seal();
        return;
    }
    const bool afterLoss = Mode() == PlayMode::Ended;
    for (int i = record.move.changedCount - 1; i >= 0; --i) {
        const CellChange& cell = record.move.changed[static_cast<std::size_t>(i)];
        Game.MazeGrid(cell.column, cell.row) = record.before[static_cast<std::size_t>(i)];
    }
    RestoreCounters(record.countersBefore);
    Session.history.TakenBack();
    if (afterLoss) {
        // The game runs on from the step before the one that lost, under the same limit.
        cls();
        Gamen();
        return;
    }
    for (int i = 0; i < record.move.changedCount; ++i) {
        const CellChange& cell = record.move.changed[static_cast<std::size_t>(i)];
        const std::int32_t code = Game.MazeGrid(cell.column, cell.row);
        // The man keeps the facing he had; before any key he faces left, as a redraw shows him.
        const TBitmap* picture =
            holdsMan(code) ? &ManPicture(*this, ManImage >= 0 ? ManImage : ManLeftImage, code)
                           : PictureAt(code, cell.column, cell.row);
        if (picture) DrawCell(*picture, cell.column, cell.row);
    }
    ShowLostBoxes();
    Session.light->Update();
}

void TKelmo::RedoClick() {
    if (DesigningMaze()) return DesignRedo();
    EndPlay(PlayChange::PlayerAct);
    const MoveRecord* next = Session.history.NextRedo();
    if (Mode() != PlayMode::Playing || !next) return;
    if (!standsAs(Game, *next, next->before, next->countersBefore.manX,
                  next->countersBefore.manY)) {
        Session.history.Seal();
        return;
    }
    redoing_ = true;
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{redoing_};
    PlayKey(next->key);
}

} // namespace kelmo
