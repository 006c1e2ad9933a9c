// SPDX-License-Identifier: MIT
#pragma once
// A small note over the board, in the look of the hint's message: the designing legend, the note
// of a maze being tried, the solver's answer on a saved maze. Presses go through it to the board.

// Qt
#include <QLabel>

namespace kelmo {

QLabel* makeBoardNote(QWidget* board, const QString& name);
// Sets the text, fits the note to it and shows it at (left, top) over everything else.
void showBoardNote(QLabel& note, const QString& text, int left, int top);

} // namespace kelmo
