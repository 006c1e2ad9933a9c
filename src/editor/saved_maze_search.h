// SPDX-License-Identifier: MIT
#pragma once
// The solver on a maze just saved from the editor (the comfort rules on): it runs off the window's
// thread for at most ten seconds while a note over the board says so, then the note tells the
// answer, and a solved maze gets the step limit the shipped mazes have (levels/step_limit.h),
// written into its file unless the file changed meanwhile.

// own
#include "core/game_state.h"
#include "hint/hint_search.h"

// Qt
#include <QLabel>
#include <QObject>
#include <QString>

// std
#include <optional>
#include <string>

namespace kelmo {

inline constexpr double SavedMazeSeconds = 10.0;

// What the note says of the solver's answer, and the step limit the maze gets from it (none: the
// limit stays as saved).
struct SavedMazeAnswer {
    QString text;
    std::optional<int> stepLimit;
};
SavedMazeAnswer savedMazeAnswer(const LevelSolution& solution);
QString savedMazeSearchingText();

class SavedMazeSearch : public QObject {
public:
    explicit SavedMazeSearch(QWidget* board);

    HintSearch search; // its OnAnswer is the window's
    GameState saved;   // the maze as written, with the file it went to
    std::string path;
    QLabel* note; // owned by the board
    bool answered = false;

    void Show(const QString& text);
};

} // namespace kelmo
