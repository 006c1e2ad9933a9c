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
    if (Replay.active) StopReplay();
    const MazeSummary maze = readMazeSummary(Game, number);
    const MazeProgress* best = maze.readable ? Progress.book(Game).find(maze.key) : nullptr;
    if (!best || !best->solved || best->bestMoves.empty()) return false;

    BestReplay::Interrupted& kept = Replay.interrupted;
    kept.game = Game;
    kept.manImage = ManImage;
    kept.board = Canvas.image();
    kept.steps = Edtstep->Text();
    kept.stored = lblCheck->Caption();
    kept.history = History;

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

    Replay.active = true;
    Replay.number = number;
    Replay.moves = best->bestMoves;
    Progress.pause(true);
    KeysBeforeShortcuts = true; // H, Ctrl+Z and the rest end the replay like any other key
    GroupBox1->setEnabled(false);
    menuBar()->setEnabled(false);
    cls();
    DrawBoard();
    Edtstep->SetText(QStringLiteral("0"));
    lblCheck->SetCaption(QStringLiteral("0"));
    Note->Show(Translated(QT_TRANSLATE_NOOP("Kelmo", "迷路 %1 の最善手順（%2歩・%3押し）を再生中\n"
                                                     "キーかクリックで終了"))
                   .arg(number)
                   .arg(best->bestSteps)
                   .arg(best->bestPushes));
    Replay.pacer.Start(Replay.moves.size(), [this](std::size_t i) {
        std::uint16_t key = keyOfMove(Replay.moves[i]);
        FormKeyDown(key, Qt::NoModifier);
    });
    return true;
}

void TKelmo::ReplayReachedEnd() {
    Replay.pacer.Stop();
    Replay.endPause.SetInterval(BestReplay::EndPauseMilliseconds);
}

void TKelmo::StopReplay() {
    if (!Replay.active) return;
    Replay.active = false;
    Replay.pacer.Stop();
    Replay.endPause.SetInterval(0);
    Progress.pause(false);
    KeysBeforeShortcuts = false;
    GroupBox1->setEnabled(true);
    menuBar()->setEnabled(true);
    Note->hide();

    const BestReplay::Interrupted& kept = Replay.interrupted;
    const std::int32_t firstTick = Game.FirstTickDone;
    Game = kept.game;
    Game.FirstTickDone = firstTick;
    ManImage = kept.manImage;
    Canvas.Restore(kept.board);
    Edtstep->SetTextSilently(kept.steps);
    lblCheck->SetCaption(kept.stored);
    History = kept.history;
    oto3(Game.ThemeBumpSound[Game.ThemeNo]);
    oto4(Game.MusicTrack);

    // Nothing was lost when no game was in progress: the replayed maze is ready to play.
    if (kept.game.PlayActive && kept.game.StepCount > 0) return;
    if (edtMN->Text() != QString::number(Replay.number))
        ChooseMaze(Replay.number);
    else
        BitInitClick();
}

} // namespace kelmo
