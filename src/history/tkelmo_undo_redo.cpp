// SPDX-License-Identifier: MIT
// Taking moves back and making them again. Taking back restores what the move changed, silently;
// making a move again presses its key once more, so it sounds and counts like the move.
#include "ui/tkelmo.h"

// own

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

bool TKelmo::HistoryOpen() const {
    // A replay's moves are not the player's: the player's history waits for the replay's end.
    return Game.PlayActive && Game.EditArmed == 0 && !Replay.active;
}

void TKelmo::RememberMove(std::uint16_t key, const MoveResult& move, int facingBefore) {
    // A move of an ended game, or one made while an editor is armed, cannot be taken back, and
    // nothing before it can either.
    if (!HistoryOpen()) {
        History.Clear();
        return;
    }
    MoveRecord record;
    record.key = key;
    record.move = move;
    for (int i = 0; i < move.changedCount; ++i) {
        const CellChange& cell = move.changed[static_cast<std::size_t>(i)];
        record.before[static_cast<std::size_t>(i)] = Game.MazeGrid(cell.column, cell.row);
    }
    record.manX = Game.ManX;
    record.manY = Game.ManY;
    record.manImage = facingBefore;
    record.stepCount = Game.StepCount;
    record.pushCount = Game.PushCount;
    record.storedCount = Game.StoredCount;
    record.pushDelta = Game.PushDelta;
    if (redoing_)
        History.RecordRedone(record);
    else
        History.Record(record);
}

void TKelmo::PlayKey(std::uint16_t key, Qt::KeyboardModifiers shift) {
    FormKeyDown(key, shift);
    // A move that ended the game closes its history for good.
    if (!Game.PlayActive) History.Clear();
}

void TKelmo::UndoClick() {
    Pacer.Stop();
    const MoveRecord* last = History.Last();
    if (!HistoryOpen() || !last) return;
    const MoveRecord record = *last;
    if (!standsAs(Game, record, codesAfter(record), record.move.manX, record.move.manY)) {
        History.Clear();
        return;
    }
    for (int i = record.move.changedCount - 1; i >= 0; --i) {
        const CellChange& cell = record.move.changed[static_cast<std::size_t>(i)];
        Game.MazeGrid(cell.column, cell.row) = record.before[static_cast<std::size_t>(i)];
    }
    Game.ManX = record.manX;
    Game.ManY = record.manY;
    ManImage = record.manImage;
    Game.StepCount = record.stepCount;
    Game.PushCount = record.pushCount;
    Game.StoredCount = record.storedCount;
    Game.PushDelta = record.pushDelta;
    Edtstep->SetText(Game.StepCount);
    lblCheck->SetCaption(Game.StoredCount);
    for (int i = 0; i < record.move.changedCount; ++i) {
        const CellChange& cell = record.move.changed[static_cast<std::size_t>(i)];
        const std::int32_t code = Game.MazeGrid(cell.column, cell.row);
        // The man keeps the facing he had; before any key he faces left, as a redraw shows him.
        const TBitmap* picture =
            holdsMan(code) ? &Images[ManImage >= 0 ? ManImage : ManLeftImage] : PictureFor(code);
        if (picture) DrawCell(*picture, cell.column, cell.row);
    }
    History.TakenBack();
    Progress.moveUndone();
}

void TKelmo::RedoClick() {
    Pacer.Stop();
    const MoveRecord* next = History.NextRedo();
    if (!HistoryOpen() || !next) return;
    if (!standsAs(Game, *next, next->before, next->manX, next->manY)) {
        History.Clear();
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
