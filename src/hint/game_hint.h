// SPDX-License-Identifier: MIT
#pragma once
// The hint during play: "ヒント" in the menu "オプション" and the key H. A search from the
// position on the board runs on a worker thread (a moment, at most a few seconds) while the game
// goes on; then the board shows the next push of the solution found and a small message says
// whether the maze can still be solved within the steps left. The hint changes nothing of the game
// and no file.
//
// The hint belongs to the board as it was when asked for: the play session withdraws it when
// anything is drawn on the board next (a move, a restart, another maze, a loaded game, an editor),
// and a search whose position is gone hands nothing back. There is no hint while an editor is
// armed, during a walk or a replay or after the game has ended, and a request during a search
// does nothing.

// own
#include "hint/hint_advice.h"
#include "hint/hint_mark.h"
#include "hint/hint_search.h"

// Qt
#include <QLabel>
#include <QObject>

namespace kelmo {

class TKelmo;

class GameHint : public QObject {
public:
    explicit GameHint(TKelmo& window);
    ~GameHint() override;

    void Request();
    // Whether a hint can be asked for now (the play session's gate).
    bool Available() const;
    // Stops a search and takes the mark and the message away.
    void Withdraw();
    bool Searching() const { return search_.Running(); }
    // Replaces the search (tests); a running search is stopped first.
    void SetSolve(HintSearch::Solve solve);

    // What shows now, and the solution behind it (tests).
    const HintMark& Mark() const { return *mark_; }
    const QLabel& Message() const { return *message_; }
    const LevelSolution& Solution() const { return solution_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void answered(const HintPosition& from, const LevelSolution& solution);
    void showMessage(const QString& text);
    void clear();

    TKelmo& window_;
    HintSearch search_;
    HintMark* mark_;  // owned by the board
    QLabel* message_; // owned by the board
    LevelSolution solution_;
};

} // namespace kelmo
