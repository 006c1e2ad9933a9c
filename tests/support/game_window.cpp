// SPDX-License-Identifier: MIT
#include "game_window.h"
#include "program_choices.h"

// own
#include "core/board_geometry.h"
#include "platform/application.h"
#include "options/option_values.h"
#include "options/options_store.h"
#include "platform/file_dialog.h"

// Qt
#include <QTest>

// GoogleTest
#include <gtest/gtest.h>

namespace kelmo::testing {
namespace {

std::function<void(OptionsStore&)>& programChoices() {
    static std::function<void(OptionsStore&)> choices;
    return choices;
}

} // namespace

void setProgramChoices(std::function<void(OptionsStore&)> choices) {
    programChoices() = std::move(choices);
}

GameWindow::GameWindow(const std::function<void(PlayFolder&)>& prepare,
                       const std::function<void(OptionsStore&)>& choices)
    : GameWindow(std::string(), prepare, choices) {}

GameWindow::GameWindow(const std::string& within, const std::function<void(PlayFolder&)>& prepare,
                       const std::function<void(OptionsStore&)>& choices)
    : folder_(within) {
    if (prepare) prepare(folder_);
    // Every window starts from the default options, whatever an earlier test chose, as a
    // returning player's does: how to play was shown at an earlier start.
    {
        OptionsStore store;
        store.Clear();
        store.Set(HowToPlaySeen, true);
        if (programChoices()) programChoices()(store);
        if (choices) choices(store);
    }
    WindowSeams seams;
    seams.startFolder = folder_.path();
    seams.errorSink = [this](const std::string& text) { errors.push_back(text); };
    seams.fileDialogs = [this](const TFileDialog& dialog) -> std::optional<QString> {
        ++dialogsShown;
        if (answerDialog) return answerDialog(dialog);
        if (dialogAnswers.empty()) {
            ADD_FAILURE() << "a file dialog opened that the test did not expect";
            return std::nullopt;
        }
        auto answer = dialogAnswers.front();
        dialogAnswers.pop_front();
        if (!answer) return std::nullopt;
        return QString::fromStdString(*answer);
    };
    seams.questions = [this](const QString& question) {
        if (!answerQuestion) {
            ADD_FAILURE() << "a question appeared that the test did not expect: "
                          << question.toStdString();
            return false;
        }
        return answerQuestion(question);
    };
    seams.notices = [this](const QString& notice) { notices.push_back(notice); };
    window_ = std::make_unique<TKelmo>(std::move(seams));
    // The clock is held while the window is first shown: on a busy machine making the window can
    // take over a second, and a tick of its own would then come before the test's first.
    const int interval = window_->PTim->Interval();
    window_->PTim->SetInterval(0);
    window_->show();
    QCoreApplication::processEvents();
    window_->PTim->SetInterval(interval);
}

void withoutWarnings(OptionsStore& options) {
    options.Set(DeadFloorShade, false);
    options.Set(LostBoxMark, false);
}

void PrintTo(const ErrorLog& log, std::ostream* out) {
    *out << ::testing::PrintToString(log.texts_);
}

GameWindow::~GameWindow() {
    window_.reset();
    for (const std::string& text : errors.unseen())
        ADD_FAILURE() << "an error box appeared that the test did not expect: " << text;
}

void GameWindow::key(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    // As from the keyboard: to the window's focused widget, usually the view that shows the
    // client area, which passes it on to the focused control inside.
    QWidget* target = window_->focusWidget();
    if (!target) target = window_.get();
    QTest::keyClick(target, key, modifiers);
}

void GameWindow::keys(const std::string& moves) {
    for (char move : moves) {
        switch (std::tolower(static_cast<unsigned char>(move))) {
        case 'l':
            key(Qt::Key_Left);
            break;
        case 'u':
            key(Qt::Key_Up);
            break;
        case 'r':
            key(Qt::Key_Right);
            break;
        case 'd':
            key(Qt::Key_Down);
            break;
        default:
            ADD_FAILURE() << "unknown move " << move;
        }
    }
}

void GameWindow::type(QWidget* edit, const std::string& text) {
    edit->setFocus();
    for (char c : text) {
        if (c == '\b')
            QTest::keyClick(edit, Qt::Key_Backspace);
        else
            QTest::keyClicks(edit, QString(QChar(c)));
    }
}

QPoint GameWindow::tileCentre(int column, int row) {
    using namespace geometry;
    return {BoardLeft + Tile * column + Tile / 2, BoardTop + Tile * row + Tile / 2};
}

void GameWindow::click(int column, int row, Qt::MouseButton button) {
    QTest::mouseClick(window_->Client(), button, {}, tileCentre(column, row));
}

void GameWindow::drag(int fromColumn, int fromRow, int toColumn, int toRow) {
    QTest::mousePress(window_->Client(), Qt::LeftButton, {}, tileCentre(fromColumn, fromRow));
    QTest::mouseMove(window_->Client(), tileCentre(toColumn, toRow));
    QTest::mouseRelease(window_->Client(), Qt::LeftButton, {}, tileCentre(toColumn, toRow));
}

QColor GameWindow::tileColour(int column, int row) const {
    const QPoint centre = tileCentre(column, row);
    return pixel(centre.x(), centre.y());
}

QColor GameWindow::pixel(int x, int y) const {
    return window_->Canvas.Pixel(x, y);
}

} // namespace kelmo::testing
