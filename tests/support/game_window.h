// SPDX-License-Identifier: MIT
#pragma once
// The game window on the offscreen platform, started in a fresh play folder, with error boxes
// collected and file dialogs answered by the test.

// own
#include "play_folder.h"
#include "run_until.h"
#include "ui/tkelmo.h"

// Qt
#include <QPoint>
#include <QString>

// std
#include <cstddef>
#include <deque>
#include <ostream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kelmo::testing {

// Error box texts shown so far. Looking at them in any way counts as expecting them; a box that
// appears after the test last looked fails the test when the window closes.
class ErrorLog {
public:
    void push_back(std::string text) { texts_.push_back(std::move(text)); }

    const std::vector<std::string>& all() const {
        seen_ = texts_.size();
        return texts_;
    }
    std::size_t size() const { return all().size(); }
    bool empty() const { return all().empty(); }
    const std::string& front() const { return all().front(); }
    const std::string& back() const { return all().back(); }
    const std::string& operator[](std::size_t i) const { return all()[i]; }
    auto begin() const { return all().begin(); }
    auto end() const { return all().end(); }
    friend bool operator==(const ErrorLog& log, const std::vector<std::string>& texts) {
        return log.all() == texts;
    }
    friend void PrintTo(const ErrorLog& log, std::ostream* out);

    // For a test that allows any number of boxes: those shown so far count as expected.
    void allowAll() const { seen_ = texts_.size(); }

    // The boxes shown since the test last looked.
    std::vector<std::string> unseen() const {
        return {texts_.begin() + static_cast<std::ptrdiff_t>(seen_), texts_.end()};
    }

private:
    std::vector<std::string> texts_;
    mutable std::size_t seen_ = 0;
};

class GameWindow {
public:
    // `prepare` writes the play folder before the window starts.
    // `choices` sets the player's stored options, as an earlier run left them.
    explicit GameWindow(const std::function<void(PlayFolder&)>& prepare = {},
                        const std::function<void(OptionsStore&)>& choices = {});
    // Starts in a play folder placed `within` the temporary folder (see PlayFolder).
    GameWindow(const std::string& within, const std::function<void(PlayFolder&)>& prepare,
               const std::function<void(OptionsStore&)>& choices = {});
    ~GameWindow();

    TKelmo& operator*() { return *window_; }
    TKelmo* operator->() { return window_.get(); }
    PlayFolder& folder() { return folder_; }
    GameState& game() { return window_->Game; }

    // Error box texts shown so far.
    ErrorLog errors;

    // Answers for the next file dialogs, in order: a path confirms, nullopt cancels. A dialog
    // without an answer left fails the test.
    std::deque<std::optional<std::string>> dialogAnswers;
    int dialogsShown = 0;
    // When set, answers every file dialog in place of `dialogAnswers`.
    TFileDialog::Answerer answerDialog;
    // The notices the window showed, in order.
    std::vector<QString> notices;
    // Answers the window's yes/no questions; a question without it fails the test.
    std::function<bool(const QString& question)> answerQuestion;

    // Real key presses through the window's event handling.
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void keys(const std::string& moves); // "lurd": arrow keys
    // Types text into an edit box one keystroke at a time; backspaces with '\b'.
    void type(QWidget* edit, const std::string& text);
    // Real mouse presses on a tile of the board, drawn at the documented size.
    void click(int column, int row, Qt::MouseButton button = Qt::LeftButton);
    void drag(int fromColumn, int fromRow, int toColumn, int toRow);
    static QPoint tileCentre(int column, int row);

    // The retained board image's colour at a tile's centre.
    QColor tileColour(int column, int row) const;
    QColor pixel(int x, int y) const;

    // The first tick of the one-second timer puts the board on the screen.
    void tick() { window_->PTim->Tick(); }

private:
    PlayFolder folder_;
    std::unique_ptr<TKelmo> window_;
};

// The player's choices with the board's warnings off (darker dead floor, the lost-box mark), for
// tests that read the documented pictures of cells a push makes dead; the warnings have their
// own tests.
void withoutWarnings(OptionsStore& options);

// The window started on `rows` as maze 1 with the given step limit.
inline GameWindow startOn(const std::vector<std::string>& rows, int limit = 100) {
    return GameWindow([&](PlayFolder& folder) { folder.writeMaze(1, rows, limit); });
}

// One box in a corridor, three steps from its storage place.
inline const std::vector<std::string> Corridor = {
    "########", //
    "#@ $  .#", //
    "########", //
};

// Two boxes and two storage places: room to push a box on and off storage without solving.
inline const std::vector<std::string> Yard = {
    "########", //
    "#      #", //
    "# $.$  #", //
    "#  @   #", //
    "#   .  #", //
    "########", //
};

} // namespace kelmo::testing
