// SPDX-License-Identifier: MIT
// The player's progress as the game keeps it: completions, a game over, a damaged file or entry,
// another game in the same folder, a record that cannot be written, keys by the maze's content,
// and the message a completion leaves.

// own
#include "game_window.h"
#include "progress/progress_json.h"

// Qt
#include <QDir>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>

// GoogleTest
#include <gtest/gtest.h>

namespace kelmo::testing {
namespace {

// Solved by one push to the right: "rrR" at best, "rlrrR" the long way.
const std::vector<std::string> OnePush = {"#######", "#@  $.#", "#######"};
// The key of OnePush, worked out by hand: "#" is 1, "@" is 3, a space 0, "$" 2 and "." 6, so "#@
// $.#" becomes 1300261. Change the maze and this must change with it.
const std::string OnePushKey = "7x3:1111111/1300261/1111111";

// A maze of another game in the same folder, solved by one push.
const std::string ShortKey = "5x3:11111/13261/11111";

// Decodes the file on disk, not the window's own book, so what it returns has really been saved. A
// missing or rejected file counts as a failure and gives an empty book.
ProgressBook progressOf(GameWindow& window) {
    std::string why;
    auto decoded = decodeProgress(
        QByteArray::fromStdString(window.folder().readText("data/progress.json")), why);
    EXPECT_TRUE(decoded) << why;
    return decoded ? decoded->book : ProgressBook{};
}

// The file's entries as JSON, whatever the game understands of them.
QJsonObject entriesOf(GameWindow& window) {
    const QByteArray text =
        QByteArray::fromStdString(window.folder().readText("data/progress.json"));
    return QJsonDocument::fromJson(text).object().value("mazes").toObject();
}

// The pattern needs something after "progress.json.", so the progress file itself is not listed.
QStringList setAside(GameWindow& window) {
    return QDir(QString::fromStdString(window.folder().file("data")))
        .entryList({"progress.json.*"}, QDir::Files);
}

TEST(Progress, EachCompletionKeepsTheBestWithItsMoves) {
    auto window = startOn(OnePush, 150);
    window.tick();
    // From column 1 the player goes to 2, back to 1, then to 2 and 3, next to the box in column 4.
    // Nothing is pushed until the fifth step, which moves the box to its goal in column 5.
    window.keys("rlrr");
    EXPECT_EQ(window.game().PushCount, 0);
    window.keys("r");
    EXPECT_FALSE(window.folder().readText("data/progress.json").empty());
    // Copies the record, because the book that find points into is a temporary that ends with this
    // statement.
    MazeProgress p = *progressOf(window).find(OnePushKey);
    EXPECT_TRUE(p.solved);
    EXPECT_EQ(p.bestSteps, 5);
    EXPECT_EQ(p.bestPushes, 1);
    EXPECT_EQ(p.bestMoves, "rlrrR");
    EXPECT_EQ(p.firstLimit, 150);
    // The message says: cleared, 5 steps and 1 push, the first solution, Enter or N for the next
    // maze. The middle line is the one that changes with the outcome.
    EXPECT_EQ(window->Note->text(),
              QStringLiteral("クリア！ 5歩・1押し\n初めての解決です\nEnter か N で次の迷路へ"));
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
              QStringLiteral(
                  "クリア！ 3歩・1押し\n新記録！（これまで 5歩・1押し）\nEnter か N で次の迷路へ"));

    // A worse result under no limit is a completion too, but keeps the best.
    window->BitInit->click();
    // The best of 3 steps has become the maze's limit, so the five-step way can be completed only
    // with the limit off.
    window->btnMugen->click();
    window.keys("rlrrr");
    p = *progressOf(window).find(OnePushKey);
    EXPECT_EQ(p.bestSteps, 3);
    EXPECT_EQ(p.bestMoves, "rrR");
    EXPECT_EQ(window->Note->text(),
              QStringLiteral("クリア！ 5歩・1押し\n最高記録 3歩・1押し\nEnter か N で次の迷路へ"));
    EXPECT_EQ(window.folder().readNumbers("data/M1.mzf"), mazeRecord(OnePush, 3, 1))
        << "the maze file is the game's own business";
}

TEST(Progress, MovesTakenBackAreNotPartOfTheKeptSolution) {
    auto window = startOn({"#######", "#@ $ .#", "#######"}, 100);
    window.tick();
    // The box stands in column 3, so the second step already pushes it. The undo takes back that
    // step and its push and leaves one step; two more pushes then give 3 steps, 2 pushes and
    // "rRR". Had the undone push stayed, the record would show 4 steps and 3 pushes.
    window.keys("rr");
    window->UndoClick();
    EXPECT_EQ(window.game().PushCount, 0) << "taking a push back takes its count back";
    window.keys("rr");
    // The book is held in a variable because p points into it.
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
    // The whole text is kept for the comparison, so even a rewrite with just a new date would
    // show.
    const std::string kept = window.folder().readText("data/progress.json");
    window->BitInit->click();
    window.keys("rlrr"); // the limit is 3 now: the fourth step ends the game
    EXPECT_FALSE(window.game().PlayActive);
    EXPECT_EQ(window.folder().readText("data/progress.json"), kept);

    // The limit is 2, so the third step still pushes the box onto its goal but is one too many.
    // The game is lost, and not even the sighting of the maze reaches the disk.
    auto fresh = startOn(OnePush, 2);
    fresh.tick();
    fresh.keys("rrr");
    EXPECT_FALSE(fresh.folder().exists("data/progress.json"));
    EXPECT_EQ(fresh.game().PushCount, 1) << "pushes stay counted after a game over, like steps";
}

TEST(Progress, ADamagedFileIsSetAsideAndTheGameGoesOn) {
    ::testing::internal::CaptureStderr();
    // The callback fills the folder, so the damaged file is in place before the game first reads
    // it.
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

TEST(Progress, AnotherGameInTheSameFolderKeepsItsResults) {
    auto window = startOn(OnePush, 150);
    window.tick();
    // Meanwhile another game in this folder solves a maze of its own, and this one the long way.
    ProgressBook theirs;
    theirs.recordSolution(ShortKey, 40, 1, 1, "R", "2026-12-17T01:00:00Z");
    theirs.recordSolution(OnePushKey, 90, 5, 1, "rlrrR", "2026-12-17T01:00:01Z");
    // This replaces the file behind the window's back; the window's own book still knows nothing
    // of either result.
    window.folder().writeText("data/progress.json", encodeProgress(theirs).toStdString());

    // Asking for the book is enough to take in what the file has gained; no completion is needed
    // first.
    EXPECT_NE(window->Progress.book(window.game()).find(ShortKey), nullptr)
        << "the chooser shows what the other game kept";
    window.keys("rrr");
    EXPECT_EQ(window->Note->text().toStdString(),
              std::string(
                  "クリア！ 3歩・1押し\n新記録！（これまで 5歩・1押し）\nEnter か N で次の迷路へ"))
        << "the best is the folder's, whichever game kept it";
    ProgressBook book = progressOf(window);
    ASSERT_NE(book.find(ShortKey), nullptr) << "the other game's maze is not lost";
    EXPECT_EQ(book.find(ShortKey)->bestMoves, "R");
    EXPECT_EQ(book.find(OnePushKey)->bestMoves, "rrR");
    EXPECT_EQ(book.find(OnePushKey)->firstLimit, 90) << "the file's record knew the maze first";

    // The other game, still holding its old record, now keeps a worse result: the best stays.
    theirs.recordSolution(OnePushKey, 90, 7, 1, "rlrlrrR", "2026-12-17T01:00:02Z");
    window.folder().writeText("data/progress.json", encodeProgress(theirs).toStdString());
    window->BitInit->click();
    // An equal result is no new best, but its write still merges. The file holds the other game's
    // five steps and the window's memory its own three, and the three must come out on top.
    window.keys("rrr");
    book = progressOf(window);
    EXPECT_EQ(book.find(OnePushKey)->bestMoves, "rrR");
    EXPECT_EQ(book.find(ShortKey)->bestMoves, "R");
    EXPECT_EQ(window->Progress.book(window.game()).find(OnePushKey)->bestSteps, 3);
}

TEST(Progress, ARecordThatCannotBeWrittenSaysSoAndIsKeptLater) {
    auto window = startOn(OnePush, 150);
    window.tick();
    // Another game holds the folder's lock and does not let go.
    QLockFile held(QString::fromStdString(window.folder().file("data/progress.json.lock")));
    // The lock is held before the maze is solved, so the completion's write is the one that meets
    // it.
    ASSERT_TRUE(held.tryLock(0));
    ::testing::internal::CaptureStderr();
    QElapsedTimer clock;
    clock.start();
    window.keys("rrr");
    const std::string message = ::testing::internal::GetCapturedStderr();
    EXPECT_LT(clock.elapsed(), 10000) << "the window waits a short while, not until the lock goes";
    // The message is that of a first solution with one more line, which says that the record could
    // not be saved.
    EXPECT_EQ(
        window->Note->text().toStdString(),
        std::string("クリア！ 3歩・1押し\n初めての解決です\n記録を保存できませんでした\nEnter か N "
                    "で次の迷路へ"));
    EXPECT_NE(message.find("cannot write"), std::string::npos) << message;
    EXPECT_NE(message.find("progress.json"), std::string::npos) << message;
    EXPECT_TRUE(window.errors.empty()) << "no error box for the player's record";
    EXPECT_FALSE(window.folder().exists("data/progress.json"));

    held.unlock();
    window->BitInit->click();
    window.keys("rrr");
    EXPECT_EQ(progressOf(window).find(OnePushKey)->bestMoves, "rrR")
        << "the result kept in memory reaches the file with the next write";
    // The first win counts as known although it never reached the disk, so the equal second one is
    // called neither a first solution nor a new record; the middle line just repeats the best.
    EXPECT_EQ(window->Note->text().toStdString(),
              std::string("クリア！ 3歩・1押し\n最高記録 3歩・1押し\nEnter か N で次の迷路へ"));
}

TEST(Progress, ADamagedEntryIsLeftOutAndKeptTheRestRead) {
    // "solved" is a string in the second entry, where a boolean is needed. The first entry is
    // complete and has to survive beside it.
    const std::string text = R"({"format": "kelmo-progress", "version": 1, "mazes": {
        "5x3:11111/13261/11111": {"solved": true, "firstLimit": 40, "bestSteps": 1,
                                  "bestPushes": 1, "bestDate": "d", "bestMoves": "R"},
        "9x9:broken": {"solved": "yes", "firstLimit": 40}}})";
    ::testing::internal::CaptureStderr();
    GameWindow window([&](PlayFolder& folder) {
        folder.writeMaze(1, OnePush, 150);
        folder.writeText("data/progress.json", text);
    });
    window.tick();
    // The book is fetched before the capture ends, so the message is caught whether the file is
    // read at the start or by this call.
    const ProgressBook seen = window->Progress.book(window.game());
    const std::string message = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(message.find("9x9:broken"), std::string::npos) << "the message names the entry";
    ASSERT_NE(seen.find(ShortKey), nullptr) << "the rest of the file is read";
    EXPECT_TRUE(seen.find(ShortKey)->solved);
    EXPECT_EQ(seen.find("9x9:broken"), nullptr);
    EXPECT_TRUE(setAside(window).isEmpty()) << "the file stays where it is";

    window.keys("rrr");
    const QJsonObject entries = entriesOf(window);
    // The entry must come back with the same two fields and the string "yes": nothing filled in
    // and nothing corrected.
    EXPECT_EQ(entries.value("9x9:broken").toObject(),
              (QJsonObject{{"solved", "yes"}, {"firstLimit", 40}}))
        << "the damaged entry is written back as it was read";
    EXPECT_TRUE(entries.contains(QString::fromStdString(ShortKey)));
    EXPECT_EQ(progressOf(window).find(OnePushKey)->bestMoves, "rrR");
}

TEST(Progress, AnEditedMazeStartsFresh) {
    auto window = startOn(OnePush, 150);
    window.tick();
    window.keys("rrr");
    // The same maze with its box one cell further on: another maze for the record.
    window.folder().writeMaze(1, {"#######", "#@ $ .#", "#######"}, 150);
    // The restart reads the changed maze file, and the new layout gives a new key. The book
    // therefore gains a second entry, unsolved so far, and the record of the old layout is not
    // touched.
    window->BitInit->click();
    const ProgressBook seen = window->Progress.book(window.game());
    const MazeProgress* fresh = seen.find("7x3:1111111/1302061/1111111");
    ASSERT_NE(fresh, nullptr) << "seen at the restart";
    EXPECT_FALSE(fresh->solved);
    window.keys("rRR");
    // Both keys must be in the saved file, each with its own moves.
    const ProgressBook book = progressOf(window);
    EXPECT_EQ(book.find("7x3:1111111/1302061/1111111")->bestMoves, "rRR");
    EXPECT_EQ(book.find(OnePushKey)->bestMoves, "rrR") << "the old layout keeps its own record";
}

TEST(Progress, ALoadedGameIsNotRecorded) {
    auto window = startOn(OnePush, 150);
    window.tick();
    window.keys("rr");
    // The answer is queued before the click, because the click opens the dialog that takes it. The
    // load below needs an answer of its own.
    window.dialogAnswers.push_back(window.folder().file("data/G1.mzf"));
    window->GmSVClick();
    window->BitInit->click();
    window.dialogAnswers.push_back(window.folder().file("data/G1.mzf"));
    window->GmLDClick();
    // The game was saved after two steps with the player beside the box, so this one step wins it.
    window.keys("r");
    EXPECT_FALSE(window.game().PlayActive) << "the loaded game was won";
    EXPECT_FALSE(window.folder().exists("data/progress.json"))
        << "its moves before the load are not known, so there is no solution to keep";
    // The steps and pushes come with the loaded game, two steps before the save and one after. The
    // line about a first solution or a best is absent, since nothing was recorded.
    EXPECT_EQ(window->Note->text(), QStringLiteral("クリア！ 3歩・1押し\nEnter か N で次の迷路へ"));
}

} // namespace
} // namespace kelmo::testing
