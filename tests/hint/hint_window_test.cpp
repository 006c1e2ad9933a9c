// SPDX-License-Identifier: MIT
// The hint in the window: asked for with the key H or "ヒント", found off the window's thread,
// shown as a mark over the board and a small message; it changes nothing, and any change of the
// game takes it away or drops its answer.

// own
#include "core/move_rule.h"
#include "game_window.h"
#include "core/solution_replay.h"

// Qt
#include <QTest>

// GoogleTest
#include <gtest/gtest.h>

// std
#include <atomic>
#include <filesystem>
#include <map>
#include <stdexcept>

namespace kelmo::testing {
namespace {

// One way only: walk one step, then push the box three times to the right.
// Two boxes and two storage places with many ways to store them.
const std::vector<std::string> TwoBoxes = {
    "#########", //
    "#.      #", //
    "#  $@ $ #", //
    "#      .#", //
    "#########", //
};

// The box stands in a corner away from the storage place.
const std::vector<std::string> Cornered = {
    "######", //
    "#$  .#", //
    "#  @ #", //
    "######", //
};

// The game at maze 1, drawn by the first tick; maze 2 is the corridor.
class Playing : public GameWindow {
public:
    explicit Playing(const std::vector<std::string>& rows, int limit = 100)
        : GameWindow([&](PlayFolder& folder) {
              folder.writeSettings(2, 1);
              folder.writeMaze(1, rows, limit);
              folder.writeMaze(2, Corridor, 100);
          }) {
        tick();
    }
};

// Asks with the key H and waits for the answer.
void askWithKey(GameWindow& window) {
    window.key(Qt::Key_H);
    ASSERT_TRUE(window->Session.hint->Searching());
    ASSERT_TRUE(runUntil([&] { return !window->Session.hint->Searching(); }));
}

std::string message(GameWindow& window) {
    const QLabel& label = window->Session.hint->Message();
    return label.isVisible() ? label.text().toStdString() : std::string();
}

// The first push of `moves`, found by playing them with the move rule as the key handler does.
NextPush replayedFirstPush(const GameState& game, const std::string& moves) {
    CellGrid grid = game.MazeGrid;
    int x = game.ManX, y = game.ManY;
    for (char letter : moves) {
        const int dx = letter == 'l' || letter == 'L' ? -1 : letter == 'r' || letter == 'R' ? 1 : 0;
        const int dy = letter == 'u' || letter == 'U' ? -1 : letter == 'd' || letter == 'D' ? 1 : 0;
        const MoveResult move = applyMove(grid, x, y, dx, dy);
        if (std::isupper(static_cast<unsigned char>(letter))) {
            EXPECT_EQ(move.kind, MoveKind::Push) << moves;
            return {x + dx, y + dy, dx, dy};
        }
        EXPECT_TRUE(move.kind == MoveKind::Step || move.kind == MoveKind::SilentStep) << moves;
        commitMove(grid, move);
        x = move.manX;
        y = move.manY;
    }
    ADD_FAILURE() << "no push in " << moves;
    return {};
}

// The window as the player sees it, the mark included.
QImage screen(GameWindow& window) {
    return window->Client()->grab().toImage();
}

TEST(Hint, MarksTheOnlyPushAndTellsTheStepsLeft) {
    Playing window(Corridor);
    askWithKey(window);
    EXPECT_EQ(message(window), "残り 4 歩で解けます");
    const HintMark& mark = window->Session.hint->Mark();
    ASSERT_TRUE(mark.isVisible());
    EXPECT_EQ(mark.Push(), (NextPush{3, 1, 1, 0}));
    EXPECT_EQ(window->Session.hint->Solution().moves, "rRRR");

    // Drawn over the box's tile (column 3, row 1) and the arrow into the next one; the board's
    // own picture stays as it was.
    const GameState& game = window.game();
    const int left = game.BoardLeft + 3 * game.TileWidth, top = game.BoardTop + game.TileHeight;
    const QImage shown = screen(window);
    const QPoint frame(left + 3, top + game.TileHeight / 2);
    const QPoint arrow(left + game.TileWidth + game.TileWidth / 4, top + game.TileHeight / 2);
    EXPECT_EQ(QColor(shown.pixel(frame)), HintMark::Colour);
    EXPECT_EQ(QColor(shown.pixel(arrow)), HintMark::Colour);
    EXPECT_EQ(window.pixel(frame.x(), frame.y()),
              window.tileColour(3, 1)); // the box picture is one solid colour
}

TEST(Hint, NextPushMatchesAReplayOfTheSolution) {
    Playing window(TwoBoxes);
    window.keys("ul"); // somewhere else than at the start
    askWithKey(window);
    const std::string moves = window->Session.hint->Solution().moves;
    ASSERT_FALSE(moves.empty());
    // The whole solution stores every box when played from here by the game's rule ...
    GameState fromHere = window.game();
    const SolutionCheck replay = replaySolution(fromHere, moves);
    EXPECT_EQ(replay.problem, "") << moves;
    // ... and the mark shows its first push.
    ASSERT_TRUE(window->Session.hint->Mark().isVisible());
    EXPECT_EQ(window->Session.hint->Mark().Push(), replayedFirstPush(window.game(), moves))
        << moves;
    EXPECT_EQ(message(window), "残り " + std::to_string(replay.steps) + " 歩で解けます");
}

// Six boxes in a wide room: the first solution comes at once, the proof of the fewest steps not.
const std::vector<std::string> WideRoom = {
    "######################", //
    "#                    #", //
    "#  $     .      $  . #", //
    "#     #       #      #", //
    "#  .     $  @    $   #", //
    "#        .      #  . #", //
    "#    $            .  #", //
    "#                    #", //
    "######################", //
};

TEST(Hint, OnAWideRoomAnswersSoonAfterTheFirstSolution) {
    Playing window(WideRoom, 1000);
    askWithKey(window);
    const LevelSolution& solution = window->Session.hint->Solution();
    ASSERT_TRUE(solution.verdict == Verdict::Found || solution.verdict == Verdict::Fewest);
    // Shortening the solution took about its own short bound, not the rest of the hint's time
    // (the margin is for sanitizer builds on a shared machine).
    EXPECT_LT(solution.seconds - solution.foundSeconds, HintImproveSeconds + 1.5);
    EXPECT_EQ(message(window), "残り " + std::to_string(solution.steps) + " 歩で解けます");
    EXPECT_EQ(replaySolution(window.game(), solution.moves).problem, "") << solution.moves;
}

TEST(Hint, FromTheMenuItem) {
    Playing window(Corridor);
    window->OptionMenu->Item(OptionItem::Hint)->Click();
    ASSERT_TRUE(runUntil([&] { return !window->Session.hint->Searching(); }));
    EXPECT_EQ(message(window), "残り 4 歩で解けます");
}

TEST(Hint, TheMenuItemIsGreyedOnlyWhileTheMenuShowsNoHint) {
    Playing window(Corridor);
    TMenuItem* item = window->OptionMenu->Item(OptionItem::Hint);
    QMenu* menu = window->OptionMenu->Menu().Menu();
    emit menu->aboutToShow();
    EXPECT_TRUE(item->Action()->isEnabled());
    emit menu->aboutToHide();
    window->MazeClick(); // an editor: no hint
    emit menu->aboutToShow();
    EXPECT_FALSE(item->Action()->isEnabled());
    emit menu->aboutToHide();
    EXPECT_TRUE(item->Action()->isEnabled()) << "its key stays live for when play goes on";
}

TEST(Hint, TooFewStepsLeft) {
    Playing window(Corridor, 3);
    askWithKey(window);
    EXPECT_EQ(message(window), "この先は制限内に解けません");
    EXPECT_TRUE(window->Session.hint->Mark().isVisible()); // the push is still worth knowing
}

TEST(Hint, LiftedLimitLeavesRoom) {
    Playing window(Corridor, 3);
    window->btnMugen->click();
    askWithKey(window);
    EXPECT_EQ(message(window), "残り 4 歩で解けます");
}

TEST(Hint, StuckBoxIsADeadEnd) {
    Playing window(Cornered);
    askWithKey(window);
    EXPECT_EQ(message(window), "解けません（行き詰まり）");
    EXPECT_FALSE(window->Session.hint->Mark().isVisible());
}

TEST(Hint, NoAnswerInTimeSaysSo) {
    Playing window(Corridor);
    window->Session.hint->SetSolve([](const HintPosition&, const std::atomic<bool>&) {
        return LevelSolution{}; // the time ran out
    });
    askWithKey(window);
    EXPECT_EQ(message(window), "時間内に答えが見つかりませんでした");
    EXPECT_FALSE(window->Session.hint->Mark().isVisible());
}

TEST(Hint, APositionTheSolverRefusesHasNoAnswer) {
    Playing window(Corridor);
    window->Session.hint->SetSolve(
        [](const HintPosition&, const std::atomic<bool>&) -> LevelSolution {
            throw std::invalid_argument("the man's place is a wall");
        });
    askWithKey(window);
    EXPECT_EQ(message(window), "時間内に答えが見つかりませんでした");
    EXPECT_TRUE(window.errors.empty());
}

TEST(Hint, AFaultOfTheSearchIsAnErrorNotARunOutOfTime) {
    Playing window(Corridor);
    window->Session.hint->SetSolve(
        [](const HintPosition&, const std::atomic<bool>&) -> LevelSolution {
            throw std::logic_error("a box left its grid");
        });
    askWithKey(window);
    EXPECT_EQ(window.errors, std::vector<std::string>{"a box left its grid."});
    EXPECT_NE(message(window), "時間内に答えが見つかりませんでした");
    EXPECT_FALSE(window->Session.hint->Mark().isVisible());
    window.keys("r");
    EXPECT_EQ(window.game().StepCount, 1) << "the game goes on";
}

// Every file of the play folder with its bytes.
std::map<std::string, std::string> files(const PlayFolder& folder) {
    std::map<std::string, std::string> all;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.path()))
        if (entry.is_regular_file()) {
            const std::string relative =
                std::filesystem::relative(entry.path(), folder.path()).string();
            all[relative] = folder.readText(relative);
        }
    return all;
}

TEST(Hint, ChangesNothing) {
    Playing window(TwoBoxes);
    window.keys("ul");
    const GameState& game = window.game();
    const std::string cells = game.MazeGrid.dump(game.GridWidth, game.GridHeight);
    const int steps = game.StepCount, stored = game.StoredCount, limit = game.StepLimit;
    const int manX = game.ManX, manY = game.ManY;
    const QString stepText = window->Edtstep->Text(), storedText = window->lblCheck->Caption();
    const QImage board = window->Canvas.image().copy();
    const auto before = files(window.folder());

    askWithKey(window);
    ASSERT_TRUE(window->Session.hint->Mark().isVisible());
    EXPECT_EQ(game.MazeGrid.dump(game.GridWidth, game.GridHeight), cells);
    EXPECT_EQ(game.StepCount, steps);
    EXPECT_EQ(game.StoredCount, stored);
    EXPECT_EQ(game.StepLimit, limit);
    EXPECT_EQ(game.ManX, manX);
    EXPECT_EQ(game.ManY, manY);
    EXPECT_TRUE(game.PlayActive);
    EXPECT_EQ(window->Edtstep->Text(), stepText);
    EXPECT_EQ(window->lblCheck->Caption(), storedText);
    EXPECT_TRUE(window->Canvas.image() == board);
    EXPECT_EQ(files(window.folder()), before);
    EXPECT_TRUE(window.errors.empty());
}

TEST(Hint, GoesAtTheNextMove) {
    Playing window(Corridor);
    askWithKey(window);
    ASSERT_TRUE(window->Session.hint->Mark().isVisible());
    window.keys("r");
    EXPECT_FALSE(window->Session.hint->Mark().isVisible());
    EXPECT_EQ(message(window), "");
    // Asked again, it starts from the new position.
    askWithKey(window);
    EXPECT_EQ(message(window), "残り 3 歩で解けます");
}

TEST(Hint, BumpKeepsIt) {
    Playing window(Corridor);
    askWithKey(window);
    window.keys("u"); // into the wall: nothing moves, nothing is drawn
    EXPECT_TRUE(window->Session.hint->Mark().isVisible());
}

// A search that holds its answer until the test lets it go, or until it is cancelled.
struct HeldSearch {
    std::atomic<int> started{0};
    std::atomic<bool> release{false};
    std::atomic<bool> sawCancel{false};

    HintSearch::Solve solve() {
        return [this](const HintPosition&, const std::atomic<bool>& cancel) {
            ++started;
            while (!release && !cancel)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            sawCancel = cancel.load();
            LevelSolution solution;
            solution.verdict = Verdict::Found;
            solution.moves = "rRRR";
            solution.steps = 4;
            return solution; // an answer even when cancelled: it must be dropped
        };
    }
};

TEST(Hint, SecondRequestWhileSearchingDoesNothing) {
    Playing window(Corridor);
    HeldSearch held;
    window->Session.hint->SetSolve(held.solve());
    window.key(Qt::Key_H);
    ASSERT_TRUE(runUntil([&] { return held.started == 1; }));
    const std::string searching = message(window);
    EXPECT_EQ(searching, "ヒントを探しています…");
    // The window keeps running meanwhile, and more requests start nothing.
    window.key(Qt::Key_H);
    window->OptionMenu->Item(OptionItem::Hint)->Click();
    QTest::qWait(50);
    EXPECT_EQ(held.started, 1);
    EXPECT_EQ(message(window), searching);
    EXPECT_TRUE(window->Session.hint->Searching());

    held.release = true;
    ASSERT_TRUE(runUntil([&] { return !window->Session.hint->Searching(); }));
    EXPECT_EQ(message(window), "残り 4 歩で解けます");
    EXPECT_EQ(window->Session.hint->Mark().Push(), (NextPush{3, 1, 1, 0}));
}

struct GameChange {
    const char* name;
    std::function<void(GameWindow&)> change;
    std::function<void(GameWindow&)> before = {};
};

void PrintTo(const GameChange& c, std::ostream* out) {
    *out << c.name;
}

class HintDuringSearch : public ::testing::TestWithParam<GameChange> {};

TEST_P(HintDuringSearch, GameChangeStopsTheSearchAndDropsItsAnswer) {
    Playing window(Corridor);
    if (GetParam().before) GetParam().before(window);
    HeldSearch held;
    window->Session.hint->SetSolve(held.solve());
    window.key(Qt::Key_H);
    ASSERT_TRUE(runUntil([&] { return held.started == 1; }));

    GetParam().change(window);
    EXPECT_FALSE(window->Session.hint->Searching());
    ASSERT_TRUE(runUntil([&] { return held.sawCancel.load(); }));
    QTest::qWait(50); // room for a wrongly delivered answer to arrive
    EXPECT_FALSE(window->Session.hint->Mark().isVisible());
    EXPECT_EQ(message(window), "");
    EXPECT_TRUE(window.errors.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Changes, HintDuringSearch,
    ::testing::Values(GameChange{"Move", [](GameWindow& w) { w.keys("r"); }},
                      GameChange{"Restart", [](GameWindow& w) { w->BitInitClick(); }},
                      GameChange{"OtherMaze",
                                 [](GameWindow& w) { w->edtMN->SetText(QStringLiteral("2")); }},
                      GameChange{"LoadedGame",
                                 [](GameWindow& w) {
                                     w.dialogAnswers.push_back(w.folder().file("data/G1.mzf"));
                                     w->GmLDClick();
                                 },
                                 [](GameWindow& w) {
                                     w.dialogAnswers.push_back(w.folder().file("data/G1.mzf"));
                                     w->GmSVClick();
                                     w.keys("r");
                                 }},
                      GameChange{"MazeEditor", [](GameWindow& w) { w->MazeClick(); }},
                      GameChange{"Close", [](GameWindow& w) { w->close(); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Hint, ClosingTheWindowDuringASearchEndsIt) {
    HeldSearch held;
    {
        Playing window(Corridor);
        window->Session.hint->SetSolve(held.solve());
        window.key(Qt::Key_H);
        ASSERT_TRUE(runUntil([&] { return held.started == 1; }));
    } // the window goes while its search runs
    EXPECT_TRUE(held.sawCancel);
    QTest::qWait(20); // an answer queued for the gone window is never delivered
}

TEST(Hint, NotOfferedInAnEditorOrAfterTheGame) {
    for (const auto& [name, leave] :
         std::vector<std::pair<std::string, std::function<void(GameWindow&)>>>{
             {"maze editor", [](GameWindow& w) { w->MazeClick(); }},
             {"character tool", [](GameWindow& w) { w->createClick(); }},
             {"completed", [](GameWindow& w) { w.keys("rRRR"); }},
             {"game over", [](GameWindow& w) { w.keys("rRR"); }}}) {
        Playing window(Corridor, name == "game over" ? 2 : 100);
        HeldSearch held;
        window->Session.hint->SetSolve(held.solve());
        leave(window);
        window.key(Qt::Key_H);
        QTest::qWait(20);
        EXPECT_FALSE(window->Session.hint->Searching()) << name;
        EXPECT_EQ(held.started, 0) << name;
        EXPECT_EQ(message(window), "") << name;
    }
}

} // namespace
} // namespace kelmo::testing
