// SPDX-License-Identifier: MIT
// The game in play has one owner. Every command that replaces the game, opens an editor, starts
// or ends a replay, and every end of a game calls EndPlay first, which ends what lived for the
// game in play in one order: the walk, the replay, the hint, the moves that can be taken back,
// and the progress keeper's start. The gates of the additions all read Mode().
#include "ui/tkelmo.h"

// own
#include "options/option_values.h"

// std
#include <algorithm>
#include <iterator>

namespace kelmo {
namespace {

// What becomes of the moves of the game in play.
enum class MovesFate {
    Keep,         // the game goes on
    Seal,         // the game goes on, but nothing before now can be taken back
    Clear,        // a new game: no moves at all
    PutAside,     // kept with the interrupted game, given back with it
    TakeBackLoss, // kept, so that the step that lost can be taken back; cleared in the original
                  // look
};

struct PlayChangeRow {
    PlayChange change;
    bool endsHint; // a hint searched for or shown goes
    MovesFate moves;
    bool forgetsStart; // the progress keeper no longer knows where the game began
};

// Every change ends a walk made by mouse, and every change but the player's own act ends a replay,
// which gives back the game it interrupted, before anything else happens.
constexpr PlayChangeRow PlayChanges[] = {
    // A move's own drawing takes a hint away. A key or a click during a replay ends it through
    // StopReplay, which then starts the replayed maze when no game was in progress.
    {PlayChange::PlayerAct, false, MovesFate::Keep, false},
    // The restart follows the progress keeper anew at its end.
    {PlayChange::Restart, true, MovesFate::Clear, true},
    {PlayChange::MazeNumber, true, MovesFate::Clear, true},
    {PlayChange::ChooserChoice, true, MovesFate::Clear, true},
    // The grid is read back from the maze file while the board still shows the game.
    {PlayChange::StepLimit, true, MovesFate::Seal, false},
    // The position stays on the board; the maze file now starts from it.
    {PlayChange::Record, false, MovesFate::Seal, false},
    {PlayChange::GameLoad, true, MovesFate::Clear, true},
    {PlayChange::GameByName, true, MovesFate::Clear, true},
    // The editors change the grid in place and the game goes on in it; a move made while one is
    // armed seals the moves before it.
    {PlayChange::EditorOpen, true, MovesFate::Keep, false},
    {PlayChange::EditorSave, true, MovesFate::Clear, true},
    {PlayChange::MazeReset, true, MovesFate::Clear, true},
    {PlayChange::ReplayStart, true, MovesFate::PutAside, false},
    // The interrupted game comes back with its own moves.
    {PlayChange::ReplayEnd, true, MovesFate::Keep, false},
    // A won game's moves were kept as its result; the maze is read back for the next game.
    {PlayChange::Won, true, MovesFate::Clear, false},
    {PlayChange::Lost, true, MovesFate::TakeBackLoss, false},
};

const PlayChangeRow& rowOf(PlayChange change) {
    const auto row = std::find_if(std::begin(PlayChanges), std::end(PlayChanges),
                                  [change](const PlayChangeRow& r) { return r.change == change; });
    return *row;
}

} // namespace

void TKelmo::BindPlaySession() {
    Session.hint = std::make_unique<GameHint>(*this);
    Session.light = std::make_unique<GameLight>(*this);
    // Whatever is drawn on the board next takes a hint's mark and message away.
    Canvas.onDrawn = [this] { Session.hint->Withdraw(); };
    Session.replay.endPause.OnTimer = [this] { StopReplay(); };
}

void TKelmo::EndPlay(PlayChange change) {
    const PlayChangeRow& row = rowOf(change);
    // A command that replaces the game ends a maze being tried first: it acts on the editor's
    // maze, as it would have without the trial.
    if (change != PlayChange::PlayerAct && TryingMaze()) EndTrial(TrialEnd::Stopped);
    Session.walk.Stop();
    if (Session.replay.active && change != PlayChange::PlayerAct) PutBackInterruptedGame();
    if (row.endsHint && Session.hint) Session.hint->Withdraw();
    // The lost-box note belongs to the board it stood on; the next full redraw finds it again.
    if (row.endsHint && LostNote) LostNote->hide();
    if (row.endsHint && Session.light) Session.light->Withdraw();

    MoveHistory& moves = Session.history;
    switch (row.moves) {
    case MovesFate::Keep:
        break;
    case MovesFate::Seal:
        moves.Seal();
        break;
    case MovesFate::Clear:
        moves.Clear();
        break;
    case MovesFate::PutAside:
        Session.replay.interrupted.history = moves;
        moves.Clear();
        break;
    case MovesFate::TakeBackLoss:
        if (!ComfortRules()) moves.Clear();
        break;
    }
    if (row.forgetsStart) Progress.forget();
    if (change == PlayChange::Won || change == PlayChange::Lost) Session.lastEnd = change;
}

void TKelmo::RememberMove(std::uint16_t key, char letter, const MoveResult& move,
                          int facingBefore) {
    // A replay's moves are not the player's: the player's moves wait with the interrupted game.
    if (Mode() == PlayMode::Replaying) return;
    MoveRecord record;
    record.key = key;
    record.letter = letter;
    record.move = move;
    for (int i = 0; i < move.changedCount; ++i) {
        const CellChange& cell = move.changed[static_cast<std::size_t>(i)];
        record.before[static_cast<std::size_t>(i)] = Game.MazeGrid(cell.column, cell.row);
    }
    record.countersBefore = Counters();
    record.countersBefore.manImage = facingBefore;
    MoveHistory& history = Session.history;
    if (redoing_)
        history.RecordRedone(record);
    else
        history.Record(record);
    // A move of an ended game, or one made while an editor is armed, cannot be taken back, and
    // nothing before it can either.
    if (Mode() != PlayMode::Playing && Mode() != PlayMode::Walking) history.Seal();
}

PlayMode TKelmo::Mode() const {
    if (Session.replay.active) return PlayMode::Replaying;
    if (Game.EditArmed != 0) return PlayMode::Editing;
    if (!Game.PlayActive) return PlayMode::Ended;
    if (Session.walk.Running()) return PlayMode::Walking;
    return PlayMode::Playing;
}

bool TKelmo::ComfortRules() const {
    return !Options.Get(OriginalLook);
}

bool TKelmo::MayPlayByMouse() const {
    const PlayMode mode = Mode();
    return mode == PlayMode::Playing || mode == PlayMode::Walking;
}

bool TKelmo::MayTakeBack() const {
    const PlayMode mode = Mode();
    // After a loss, the step that lost: the game then runs on.
    return mode == PlayMode::Playing || mode == PlayMode::Walking ||
           (mode == PlayMode::Ended && ComfortRules());
}

bool TKelmo::MayAskHint() const {
    return Mode() == PlayMode::Playing && StartupComplete() && Game.FirstTickDone != 0 &&
           holdsMan(Game.MazeGrid.valueOr(Game.ManX, Game.ManY, CellCode::Wall));
}

bool TKelmo::MayPlayNext() const {
    return ComfortRules() && Mode() == PlayMode::Ended && Session.lastEnd == PlayChange::Won &&
           Game.MazeNo < Game.MazeCount;
}

bool TKelmo::DirectionKeysAct() const {
    // Once a game has ended the board no longer shows the grid the keys would move on.
    return Mode() != PlayMode::Ended || !ComfortRules();
}

PlayCounters TKelmo::Counters() const {
    return {Game.ManX,      Game.ManY,        ManImage,      Game.StepCount,
            Game.PushCount, Game.StoredCount, Game.PushDelta};
}

void TKelmo::RestoreCounters(const PlayCounters& counters) {
    Game.ManX = counters.manX;
    Game.ManY = counters.manY;
    ManImage = counters.manImage;
    Game.StepCount = counters.stepCount;
    Game.PushCount = counters.pushCount;
    Game.StoredCount = counters.storedCount;
    Game.PushDelta = counters.pushDelta;
    Edtstep->SetText(Game.StepCount);
    lblCheck->SetCaption(Game.StoredCount);
}

} // namespace kelmo
