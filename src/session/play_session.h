// SPDX-License-Identifier: MIT
#pragma once
// The game in play and everything that lives for it alone: the moves that can be taken back, a
// walk made by mouse, a replay on the board, a hint asked for, the solvability light's search. One
// owner, so that one entry (TKelmo::EndPlay, src/session/tkelmo_play_session.cpp) ends them all
// whenever a command replaces the game, and every gate reads one mode.

// own
#include "hint/game_hint.h"
#include "history/move_history.h"
#include "light/game_light.h"
#include "platform/step_pacer.h"
#include "replay/best_replay.h"

// std
#include <memory>

namespace kelmo {

// What the player is doing now, as every gate of the additions sees it.
enum class PlayMode {
    Playing,   // a game is running and nothing else goes on
    Walking,   // a walk or push made by mouse is stepping
    Replaying, // a best solution is shown on the board; the player's game waits
    Editing,   // an editor has the mouse (the documented keys still move the man)
    Ended,     // the game was won or lost; nothing runs until the next full redraw
};

// The commands and events that end what lives for one game in play. The table in
// tkelmo_play_session.cpp says what each of them ends.
enum class PlayChange {
    PlayerAct,     // a key, a click on the board, taking back or making again
    Restart,       // やり直し, the picture under the title, and every maze (re)load
    MazeNumber,    // a maze number set in 迷路番号: typed, by its arrows, Page Up / Down
    ChooserChoice, // a maze chosen in the maze chooser
    StepLimit, // a step limit written to the maze file (最大, 許容歩数), which reloads the grid
    Record,    // 記録: the position written to the maze file
    GameLoad,    // ゲームの展開
    GameByName,  // ゲーム指名
    EditorOpen,  // a tool of ゲーム編集, 新規パターン, or the character tool
    EditorSave,  // 名前を指定して保存, 終了（自動保存）
    MazeReset,   // この迷路を元に戻す
    ReplayStart, // 最善手順を再生
    ReplayEnd,   // a replay's end: its last move's pause, or the player's key or click
    Won,         // the completion
    Lost,        // the game over
};

struct PlaySession {
    explicit PlaySession(QObject* owner) : walk(owner), replay(owner) {}

    MoveHistory history;                      // the player's moves of this game
    TStepPacer walk;                          // a walk or push made by mouse, one step at a time
    BestReplay replay;                        // a best solution on the board
    std::unique_ptr<GameHint> hint;           // made with the board
    PlayChange lastEnd = PlayChange::Restart; // how the last game ended: Won or Lost
    std::unique_ptr<GameLight> light;         // made with the board
};

} // namespace kelmo
