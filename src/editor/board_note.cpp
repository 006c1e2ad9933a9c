// SPDX-License-Identifier: MIT
#include "editor/board_note.h"

namespace kelmo {

// Creates a label that starts hidden and belongs to the board as its parent, then fills, places
// and shows it on request, so one label serves changing texts.
QLabel* makeBoardNote(QWidget* board, const QString& name) {
    auto* note = new QLabel(board);
    note->setObjectName(name);
    note->setAttribute(Qt::WA_TransparentForMouseEvents);
    note->setFocusPolicy(Qt::NoFocus);
    note->setStyleSheet(QStringLiteral("QLabel { background: rgb(255, 255, 225); color: black; "
                                       "border: 1px solid rgb(64, 64, 64); padding: 2px 8px; "
                                       "font-size: 14px; }"));
    note->hide();
    return note;
}

void showBoardNote(QLabel& note, const QString& text, int left, int top) {
    note.setText(text);
    note.adjustSize();
    note.move(left, top);
    note.show();
    // Sibling widgets created or raised since the last showing would otherwise cover the note.
    note.raise();
}

} // namespace kelmo
