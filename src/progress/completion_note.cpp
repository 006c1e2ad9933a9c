// SPDX-License-Identifier: MIT
#include "progress/completion_note.h"

namespace kelmo {
namespace {

// Below the completion picture, which stands at (240, 200) and is 72 pixels high.
constexpr int NoteLeft = 240, NoteTop = 280;

QString result(int steps, int pushes) {
    return QStringLiteral("%1歩・%2押し").arg(steps).arg(pushes);
}

} // namespace

QString completionText(int steps, int pushes, const std::optional<CompletionOutcome>& outcome) {
    QString text = QStringLiteral("クリア！ ") + result(steps, pushes);
    if (!outcome) return text;
    const MazeProgress& before = outcome->previous;
    if (!before.solved) return text + QStringLiteral("\n初めての解決です");
    if (outcome->newBest)
        return text + QStringLiteral("\n新記録！（これまで ") +
               result(before.bestSteps, before.bestPushes) + QStringLiteral("）");
    return text + QStringLiteral("\n最高記録 ") + result(before.bestSteps, before.bestPushes);
}

CompletionNote::CompletionNote(QWidget* board) : QLabel(board) {
    setObjectName(QStringLiteral("CompletionNote"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setStyleSheet(QStringLiteral("QLabel { background: rgb(0, 0, 128); color: white; "
                                 "border: 2px solid white; padding: 6px; font-size: 15px; }"));
    hide();
}

void CompletionNote::Show(const QString& text) {
    setText(text);
    adjustSize();
    move(NoteLeft, NoteTop);
    show();
    raise();
}

} // namespace kelmo
