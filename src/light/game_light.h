// SPDX-License-Identifier: MIT
#pragma once
// The solvability light during play: after every push, and after every maze load, the position on
// the board is searched off the window's thread and the light tells whether the maze can still be
// won within the steps left. Between pushes the answer stands (a walk only lengthens a solution by
// its steps); a position the board already knows is lost turns the light red at once, without a
// search. The light is a display option; it shows nothing while an editor is armed, during a
// replay or after the game has ended.

// own
#include "light/light_lamp.h"
#include "light/light_search.h"

// Qt
#include <QObject>

// std
#include <optional>

namespace kelmo {

class TKelmo;

class GameLight : public QObject {
public:
    explicit GameLight(TKelmo& window);

    // The board has changed: a move, a move taken back, a full redraw.
    void Update();
    // Stops the search and puts the light out.
    void Withdraw();
    // Replaces the search (tests); a running search is stopped first.
    void SetSolve(LightSearch::Solve solve);

    const LightLamp& Lamp() const { return *lamp_; }
    const LightSearch& Search() const { return search_; }

private:
    struct Settled {
        HintPosition from;
        HintAdvice advice;
    };
    void answered(const HintPosition& from, const LevelSolution& solution);
    bool shows() const;
    void place();

    TKelmo& window_;
    LightSearch search_;
    LightLamp* lamp_;                   // owned by the board
    std::optional<HintPosition> asked_; // the position of the search running or waiting
    std::optional<Settled> settled_;    // the last answer for the boxes as they stand
};

} // namespace kelmo
