// SPDX-License-Identifier: MIT
#include "progress/completion_note.h"

// own
#include "core/board_geometry.h"
#include "platform/translation.h"
#include "progress/result_text.h"

namespace kelmo {
namespace {

// Words a completion in up to three lines and shows text in a label laid over the board.
// completionText works from its arguments alone: the counts come first, then how they stand
// against the record before this completion, then a warning when the record was not saved. Show
// takes ready text, so the replay uses the same label for its own message.
QString result(int steps, int pushes) {
    return StepsAndPushes(steps, pushes);
}

} // namespace

QString completionText(int steps, int pushes, const std::optional<CompletionOutcome>& outcome) {
    QString text = Translated(QT_TRANSLATE_NOOP("Kelmo", "クリア！ %1")).arg(result(steps, pushes));
    if (!outcome) return text;
    // The earlier best is quoted from here, since the book may already hold the new one.
    const MazeProgress& before = outcome->previous;
    QString line;
    if (!before.solved)
        line = Translated(QT_TRANSLATE_NOOP("Kelmo", "初めての解決です"));
    else if (outcome->newBest)
        line = Translated(QT_TRANSLATE_NOOP("Kelmo", "新記録！（これまで %1）"))
                   .arg(result(before.bestSteps, before.bestPushes));
    else
        line = Translated(QT_TRANSLATE_NOOP("Kelmo", "最高記録 %1"))
                   .arg(result(before.bestSteps, before.bestPushes));
    text += QStringLiteral("\n") + line;
    if (!outcome->saved)
        text += QStringLiteral("\n") +
                Translated(QT_TRANSLATE_NOOP("Kelmo", "記録を保存できませんでした"));
    return text;
}

CompletionNote::CompletionNote(QWidget* board) : QLabel(board) {
    setObjectName(QStringLiteral("CompletionNote"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setStyleSheet(QStringLiteral("QLabel { background: rgb(0, 0, 128); color: white; "
                                 "border: 2px solid white; padding: 6px; font-size: 15px; }"));
    // A child hidden explicitly stays hidden when the board is shown, until Show is called.
    hide();
}

void CompletionNote::Show(const QString& text) {
    setText(text);
    // Needs the new text in place, as the size is taken from it.
    adjustSize();
    move(geometry::CompletionNoteLeft, geometry::CompletionNoteTop);
    show();
    raise();
}

} // namespace kelmo
