// SPDX-License-Identifier: MIT
// Replaying a maze's best solution: it wins on the board through the key handler, writes nothing,
// counts for nothing, and gives the interrupted game back.

// own
#include "game_window.h"

// Qt
#include <QDir>
#include <QMenuBar>

// GoogleTest
#include <gtest/gtest.h>

// std
#include <utility>
#include <vector>

namespace kelmo::testing {
namespace {

// Solved by "rrR"; "rl" first leaves the man where he started.
const std::vector<std::string> OnePush = {"#######", "#@  $.#", "#######"};
const std::vector<std::string> Corridor = {"#####", "#@$.#", "#####"};

void twoMazes(PlayFolder& folder) {
    folder.writeSettings(2, 1);
    folder.writeMaze(1, OnePush, 150);
    folder.writeMaze(2, Corridor, 20);
}

// Maze 1 solved once in 3 steps, and started again.
void solveFirst(GameWindow& window) {
    window.tick();
    window.keys("rrr");
    window->BitInit->click();
}

// Every file of the play folder's data/ with its bytes.
std::map<std::string, std::string> dataFiles(GameWindow& window) {
    std::map<std::string, std::string> files;
    const QDir data(QString::fromStdString(window.folder().file("data")));
    for (const QString& name : data.entryList(QDir::Files))
        files[name.toStdString()] = window.folder().readText("data/" + name.toStdString());
    return files;
}

TEST(Replay, WinsTheMazeAndWritesNothing) {
    GameWindow window(twoMazes);
    solveFirst(window);
    const auto before = dataFiles(window);
    ASSERT_TRUE(window->ReplayBest(1));
    EXPECT_FALSE(window->GroupBox1->isEnabled()) << "the side panel waits for the replay";
    EXPECT_FALSE(window->menuBar()->isEnabled());
    window->Session.replay.pacer.Finish();
    EXPECT_EQ(window.game().StepCount, 3);
    EXPECT_EQ(window->Edtstep->Text(), QStringLiteral("3"));
    EXPECT_FALSE(window.game().PlayActive) << "the replay ended in the game's completion";
    EXPECT_EQ(window.pixel(240 + 64, 200 + 36), PlayFolder::pictureColour("\\Champ.bmp"));
    EXPECT_EQ(window->MPly3.OpenedFile(), window.folder().file("音源/Joycrowd.wav"));
    EXPECT_EQ(window.game().MazeGrid(5, 1), CellCode::BoxOnGoal);

    window->Session.replay.endPause.Tick();
    EXPECT_FALSE(window->Session.replay.active);
    EXPECT_TRUE(window->GroupBox1->isEnabled());
    // No game was in progress: the replayed maze is ready to play from its start.
    EXPECT_TRUE(window.game().PlayActive);
    EXPECT_EQ(window.game().MazeGrid(1, 1), CellCode::Man);
    EXPECT_EQ(window.game().StepLimit, 3);
    EXPECT_EQ(dataFiles(window), before) << "every file byte for byte as it was";
    EXPECT_TRUE(window.errors.empty());
}

TEST(Replay, AKeyStopsItAndTheGameInProgressComesBack) {
    GameWindow window(twoMazes);
    solveFirst(window);
    window.keys("rl");
    const GameState game = window.game();
    const QImage board = window->Canvas.image();
    const auto before = dataFiles(window);
    ASSERT_TRUE(window->ReplayBest(1));
    window.key(Qt::Key_Right); // stops the replay, and is no move
    EXPECT_FALSE(window->Session.replay.active);
    EXPECT_EQ(window.game().MazeGrid.dump(7, 3), game.MazeGrid.dump(7, 3));
    EXPECT_EQ(window.game().StepCount, 2);
    EXPECT_EQ(window.game().StepLimit, game.StepLimit);
    EXPECT_FALSE(window.game().Unlimited);
    EXPECT_EQ(window->Canvas.image(), board);
    EXPECT_EQ(window->Edtstep->Text(), QStringLiteral("2"));
    EXPECT_EQ(dataFiles(window), before);

    // The game goes on and counts as before: its own moves, not the replay's, are kept.
    window->btnMugen->click();
    window.keys("rrr");
    EXPECT_EQ(window->Note->text(),
              QStringLiteral("クリア！ 5歩・1押し\n最高記録 3歩・1押し\nEnter か N で次の迷路へ"));
}

// Keys that are also menu shortcuts end a replay like any other key, and do nothing else: no
// hint is searched, no move taken back.
TEST(Replay, AShortcutKeyStopsItAndDoesNothingElse) {
    for (const auto& [key, modifiers] : std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>>{
             {Qt::Key_H, Qt::NoModifier}, {Qt::Key_Z, Qt::ControlModifier}}) {
        GameWindow window(twoMazes);
        solveFirst(window);
        window.keys("rl");
        ASSERT_TRUE(window->ReplayBest(1));
        window.key(key, modifiers);
        EXPECT_FALSE(window->Session.replay.active) << key;
        EXPECT_FALSE(window->Session.hint->Searching()) << key;
        EXPECT_EQ(window.game().StepCount, 2) << key;
        window.key(key, modifiers); // the replay is over: the key is its menu item's again
        if (key == Qt::Key_H)
            EXPECT_TRUE(window->Session.hint->Searching());
        else
            EXPECT_EQ(window.game().StepCount, 1);
    }
}

TEST(Replay, ThePlayersMovesCanStillBeTakenBackAfterIt) {
    GameWindow window(twoMazes);
    solveFirst(window);
    window.keys("rl");
    ASSERT_TRUE(window->ReplayBest(1));
    window->UndoClick();
    EXPECT_TRUE(window->Session.replay.active)
        << "taking back is not the player's while a replay runs";
    EXPECT_EQ(window.game().StepCount, 0);
    window.key(Qt::Key_Right); // stops the replay
    window->UndoClick();
    EXPECT_EQ(window.game().StepCount, 1);
    EXPECT_EQ(window.game().ManX, 2) << "the player's last move, to the left, is taken back";
}

TEST(Replay, AnotherMazeIsReplayedAndThenReadyToPlay) {
    GameWindow window([](PlayFolder& folder) {
        folder.writeSettings(2, 2);
        folder.writeMaze(1, OnePush, 150);
        folder.writeMaze(2, Corridor, 20);
    });
    window.tick();
    window.keys("r"); // maze 2 solved in one push
    window->edtMN->SetText(QStringLiteral("1"));
    const auto before = dataFiles(window);
    ASSERT_TRUE(window->ReplayBest(2));
    window->Session.replay.pacer.Finish();
    EXPECT_EQ(window.game().MazeGrid(3, 1), CellCode::BoxOnGoal);
    window->Session.replay.endPause.Tick();
    EXPECT_EQ(window.game().MazeNo, 2);
    EXPECT_EQ(window->edtMN->Text(), QStringLiteral("2"));
    EXPECT_EQ(window.game().MazeGrid(2, 1), CellCode::Box);
    EXPECT_EQ(dataFiles(window), before);
}

TEST(Replay, AnUnsolvedMazeHasNothingToReplay) {
    GameWindow window(twoMazes);
    solveFirst(window);
    EXPECT_FALSE(window->ReplayBest(2));
    EXPECT_FALSE(window->Session.replay.active);
    EXPECT_TRUE(window->GroupBox1->isEnabled());
}

} // namespace
} // namespace kelmo::testing
