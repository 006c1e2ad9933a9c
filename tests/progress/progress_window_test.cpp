// SPDX-License-Identifier: MIT
// The player's progress as the game keeps it: completions, a game over, a damaged file, keys by
// the maze's content, and the message a completion leaves.

// own
#include "game_window.h"
#include "progress/progress_json.h"

// Qt
#include <QDir>

// GoogleTest
#include <gtest/gtest.h>

namespace kelmo::testing {
namespace {

// Solved by one push to the right: "rrR" at best, "rlrrR" the long way.
const std::vector<std::string> OnePush = {"#######", "#@  $.#", "#######"};
const std::string OnePushKey = "7x3:1111111/1300261/1111111";

ProgressBook progressOf(GameWindow& window) {
    std::string why;
    auto book = decodeProgress(
        QByteArray::fromStdString(window.folder().readText("data/progress.json")), why);
    EXPECT_TRUE(book) << why;
    return book ? *book : ProgressBook{};
}

TEST(Progress, EachCompletionKeepsTheBestWithItsMoves) {
    auto window = startOn(OnePush, 150);
    window.tick();
    window.keys("rlrr");
    EXPECT_EQ(window.game().PushCount, 0);
    window.keys("r");
    EXPECT_FALSE(window.folder().readText("data/progress.json").empty());
    MazeProgress p = *progressOf(window).find(OnePushKey);
    EXPECT_TRUE(p.solved);
    EXPECT_EQ(p.bestSteps, 5);
    EXPECT_EQ(p.bestPushes, 1);
    EXPECT_EQ(p.bestMoves, "rlrrR");
    EXPECT_EQ(p.firstLimit, 150);
    EXPECT_EQ(window->Note->text(), QStringLiteral("クリア！ 5歩・1押し\n初めての解決です"));
    EXPECT_TRUE(window->Note->isVisible());

    // The maze file now allows 5 steps; its key stays, so the record does too.
    window->BitInit->click();
    EXPECT_FALSE(window->Note->isVisible()) << "the restart clears the board and its message";
    window.keys("rrr");
    p = *progressOf(window).find(OnePushKey);
    EXPECT_EQ(p.bestSteps, 3);
    EXPECT_EQ(p.bestMoves, "rrR");
    EXPECT_EQ(p.firstLimit, 150);
    EXPECT_EQ(window->Note->text(),
              QStringLiteral("クリア！ 3歩・1押し\n新記録！（これまで 5歩・1押し）"));

    // A worse result under no limit is a completion too, but keeps the best.
    window->BitInit->click();
    window->btnMugen->click();
    window.keys("rlrrr");
    p = *progressOf(window).find(OnePushKey);
    EXPECT_EQ(p.bestSteps, 3);
    EXPECT_EQ(p.bestMoves, "rrR");
    EXPECT_EQ(window->Note->text(), QStringLiteral("クリア！ 5歩・1押し\n最高記録 3歩・1押し"));
    EXPECT_EQ(window.folder().readNumbers("data/M1.mzf"), mazeRecord(OnePush, 3, 1))
        << "the maze file is the game's own business";
}

TEST(Progress, MovesTakenBackAreNotPartOfTheKeptSolution) {
    auto window = startOn({"#######", "#@ $ .#", "#######"}, 100);
    window.tick();
    window.keys("rr");
    window->UndoClick();
    EXPECT_EQ(window.game().PushCount, 0) << "taking a push back takes its count back";
    window.keys("rr");
    const ProgressBook book = progressOf(window);
    const MazeProgress* p = book.find("7x3:1111111/1302061/1111111");
    ASSERT_NE(p, nullptr) << "the completion after an undo is recorded";
    EXPECT_EQ(p->bestSteps, 3);
    EXPECT_EQ(p->bestPushes, 2);
    EXPECT_EQ(p->bestMoves, "rRR");
}

TEST(Progress, AGameOverWritesNothing) {
    auto window = startOn(OnePush, 150);
    window.tick();
    window.keys("rrr");
    const std::string kept = window.folder().readText("data/progress.json");
    window->BitInit->click();
    window.keys("rlrr"); // the limit is 3 now: the fourth step ends the game
    EXPECT_FALSE(window.game().PlayActive);
    EXPECT_EQ(window.folder().readText("data/progress.json"), kept);

    auto fresh = startOn(OnePush, 2);
    fresh.tick();
    fresh.keys("rrr");
    EXPECT_FALSE(fresh.folder().exists("data/progress.json"));
    EXPECT_EQ(fresh.game().PushCount, 1) << "pushes stay counted after a game over, like steps";
}

TEST(Progress, ADamagedFileIsSetAsideAndTheGameGoesOn) {
    ::testing::internal::CaptureStderr();
    GameWindow window([](PlayFolder& folder) {
        folder.writeMaze(1, OnePush, 150);
        folder.writeText("data/progress.json", "{\"format\": \"kelmo-progress\", \"ver");
    });
    window.tick();
    window.keys("rrr");
    const std::string message = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(message.find("progress.json"), std::string::npos) << message;
    EXPECT_TRUE(window.errors.empty()) << "no error box for the player's record";
    const QStringList aside = QDir(QString::fromStdString(window.folder().file("data")))
                                  .entryList({"progress.json.damaged-*"}, QDir::Files);
    ASSERT_EQ(aside.size(), 1);
    EXPECT_EQ(window.folder().readText("data/" + aside[0].toStdString()),
              "{\"format\": \"kelmo-progress\", \"ver");
    EXPECT_EQ(progressOf(window).find(OnePushKey)->bestMoves, "rrR");
}

TEST(Progress, AnEditedMazeStartsFresh) {
    auto window = startOn(OnePush, 150);
    window.tick();
    window.keys("rrr");
    // The same maze with its box one cell further on: another maze for the record.
    window.folder().writeMaze(1, {"#######", "#@ $ .#", "#######"}, 150);
    window->BitInit->click();
    const ProgressBook seen = window->Progress.book(window.game());
    const MazeProgress* fresh = seen.find("7x3:1111111/1302061/1111111");
    ASSERT_NE(fresh, nullptr) << "seen at the restart";
    EXPECT_FALSE(fresh->solved);
    window.keys("rRR");
    const ProgressBook book = progressOf(window);
    EXPECT_EQ(book.find("7x3:1111111/1302061/1111111")->bestMoves, "rRR");
    EXPECT_EQ(book.find(OnePushKey)->bestMoves, "rrR") << "the old layout keeps its own record";
}

TEST(Progress, ALoadedGameIsNotRecorded) {
    auto window = startOn(OnePush, 150);
    window.tick();
    window.keys("rr");
    window.dialogAnswers.push_back(window.folder().file("data/G1.mzf"));
    window->GmSVClick();
    window->BitInit->click();
    window.dialogAnswers.push_back(window.folder().file("data/G1.mzf"));
    window->GmLDClick();
    window.keys("r");
    EXPECT_FALSE(window.game().PlayActive) << "the loaded game was won";
    EXPECT_FALSE(window.folder().exists("data/progress.json"))
        << "its moves before the load are not known, so there is no solution to keep";
    EXPECT_EQ(window->Note->text(), QStringLiteral("クリア！ 3歩・1押し"));
}

} // namespace
} // namespace kelmo::testing
