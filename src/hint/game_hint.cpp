// SPDX-License-Identifier: MIT
#include "hint/game_hint.h"

// own
#include "core/board_geometry.h"
#include "ui/tkelmo.h"

// Qt
#include <QEvent>

namespace kelmo {

// Runs one hint from request to display. Request starts a search from a copy of the position and
// shows a waiting message; the answer arrives through OnAnswer in answered, which puts up the mark
// and the message only if the board still stands as it was. Both widgets are children of the
// window's client widget, and clear hides them without deleting them.
GameHint::GameHint(TKelmo& window)
    : window_(window), mark_(new HintMark(window.Client())), message_(new QLabel(window.Client())) {
    message_->setObjectName(QStringLiteral("HintMessage"));
    message_->setAttribute(Qt::WA_TransparentForMouseEvents);
    message_->setFocusPolicy(Qt::NoFocus);
    message_->setStyleSheet(QStringLiteral("QLabel { background: rgb(255, 255, 225); color: black; "
                                           "border: 1px solid rgb(64, 64, 64); padding: 2px 8px; "
                                           "font-size: 14px; }"));
    message_->hide();
    search_.OnAnswer = [this](const HintPosition& from, const LevelSolution& solution) {
        answered(from, solution);
    };
    window_.installEventFilter(this);
}

GameHint::~GameHint() {
    window_.removeEventFilter(this);
}

void GameHint::SetSolve(HintSearch::Solve solve) {
    // The search about to be stopped will never answer, so its waiting message has to be hidden
    // here.
    clear();
    search_.SetSolve(std::move(solve));
}

bool GameHint::Available() const {
    return window_.MayAskHint();
}

void GameHint::Request() {
    if (!Available() || search_.Running()) return;
    clear();
    search_.Start(hintPositionOf(window_.Game));
    showMessage(hintSearchingMessage());
}

void GameHint::answered(const HintPosition& from, const LevelSolution& solution) {
    // Hidden before the checks below, so the waiting message goes even when the answer is dropped
    // as out of date.
    clear();
    const GameState& game = window_.Game;
    if (!Available()) return;
    const HintPosition now = hintPositionOf(game);
    if (!samePosition(from, now)) return;
    const HintAdvice advice = adviceFor(from, solution, now.stepsLeft);
    solution_ = solution;
    if (advice.push)
        mark_->Show(*advice.push, game.BoardLeft, game.BoardTop, game.TileWidth, game.TileHeight);
    showMessage(hintMessage(advice));
}

void GameHint::Withdraw() {
    search_.Cancel();
    clear();
}

void GameHint::showMessage(const QString& text) {
    message_->setText(text);
    message_->adjustSize();
    message_->move(geometry::HintMessageLeft, geometry::HintMessageTop);
    message_->show();
    message_->raise();
}

void GameHint::clear() {
    mark_->hide();
    message_->hide();
}

bool GameHint::eventFilter(QObject* watched, QEvent* event) {
    // Closing the window ends the hint too; returning false lets the event go on to the window.
    if (watched == &window_ && event->type() == QEvent::Close) {
        search_.Cancel();
        clear();
    }
    return false;
}

} // namespace kelmo
