// SPDX-License-Identifier: MIT
// Replaying the best solution of a maze on the board: the stored moves go through the key handler
// one at a time, with the step limit off. Nothing is written and nothing counts as a result.
// Afterwards the interrupted game comes back as it was, or, when there was none in progress, the
// replayed maze starts afresh as if chosen.
#include "ui/tkelmo.h"

// own
#include "chooser/maze_summary.h"
#include "core/direction_keys.h"
#include "core/solution_replay.h"
#include "files/game_paths.h"
#include "files/record_files.h"
#include "platform/translation.h"
#include "progress/result_text.h"

// Qt
#include <QMenuBar>

namespace kelmo {
namespace {

// The arrow key of a move letter: the first key of its direction in the key table.
std::uint16_t keyOfMove(char move) {
    int dx = 0, dy = 0;
    moveDelta(move, dx, dy);
    for (const DirectionKey& key : DirectionKeys)
        if (key.dx == dx && key.dy == dy) return key.code;
    return 0;
}

} // namespace

bool TKelmo::ReplayBest(int number) {
    const MazeSummary maze = readMazeSummary(Game, number);
    const MazeProgress* best = maze.readable ? Progress.book(Game).find(maze.key) : nullptr;
    if (!best || !best->solved || best->bestMoves.empty()) return false;

    // A replay already on the board gives its game back first; the player's moves wait with it.
    EndPlay(PlayChange::ReplayStart);
    BestReplay& replay = Session.replay;
    BestReplay::Interrupted& kept = replay.interrupted;
    kept.game = Game;
    kept.counters = Counters();
    kept.board = Canvas.image();

    // The maze as its file holds it; the number, the limit and the rest of the side panel stay.
    GameState read;
    read.StartDir = Game.StartDir;
    readMazeRecord(mazePath(Game, number), read);
    Game.MazeGrid = read.MazeGrid;
    Game.GridWidth = read.GridWidth;
    Game.GridHeight = read.GridHeight;
    Game.BoxCount = read.BoxCount;
    Game.StepCount = 0;
    Game.PushCount = 0;
    Game.StoredCount = 0;
    Game.Unlimited = true;
    Game.PlayActive = true;

    replay.active = true;
    replay.number = number;
    replay.moves = best->bestMoves;
    KeysBeforeShortcuts = true; // H, Ctrl+Z and the rest end the replay like any other key
    GroupBox1->setEnabled(false);
    menuBar()->setEnabled(false);
    cls();
    DrawBoard();
    Edtstep->SetText(QStringLiteral("0"));
    lblCheck->SetCaption(QStringLiteral("0"));
    Note->Show(
        Translated(QT_TRANSLATE_NOOP("Kelmo", "迷路 %1 の最善手順（%2）を再生中\n"
                                              "キーかクリックで終了"))
            .arg(QString::number(number), StepsAndPushes(best->bestSteps, best->bestPushes)));
    replay.pacer.Start(replay.moves.size(), [this](std::size_t i) {
        std::uint16_t key = keyOfMove(Session.replay.moves[i]);
        FormKeyDown(key, Qt::NoModifier);
    });
    return true;
}

void TKelmo::ReplayReachedEnd() {
    Session.replay.pacer.Stop();
    Session.replay.endPause.SetInterval(BestReplay::EndPauseMilliseconds);
}

void TKelmo::StopReplay() {
    if (Mode() != PlayMode::Replaying) return;
    const BestReplay::Interrupted& kept = Session.replay.interrupted;
    const bool gameInProgress = kept.game.PlayActive && kept.game.StepCount > 0;
    const int number = Session.replay.number;
    EndPlay(PlayChange::ReplayEnd);

    // Nothing was lost when no game was in progress: the replayed maze is ready to play.
    if (gameInProgress) return;
    if (edtMN->Text() != QString::number(number))
        ChooseMaze(number);
    else
        BitInitClick();
}

void TKelmo::PutBackInterruptedGame() {
    BestReplay& replay = Session.replay;
    replay.active = false;
    replay.pacer.Stop();
    replay.endPause.SetInterval(0);
    KeysBeforeShortcuts = false;
    GroupBox1->setEnabled(true);
    menuBar()->setEnabled(true);
    Note->hide();

    const BestReplay::Interrupted& kept = replay.interrupted;
    const std::int32_t firstTick = Game.FirstTickDone;
    Game = kept.game;
    Game.FirstTickDone = firstTick;
    Canvas.Restore(kept.board);
    RestoreCounters(kept.counters);
    Session.history = kept.history;
    oto3(Game.ThemeBumpSound[Game.ThemeNo]);
    oto4(Game.MusicTrack);
}

} // namespace kelmo
