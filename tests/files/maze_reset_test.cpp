// SPDX-License-Identifier: MIT
// "この迷路を元に戻す": after a Yes, the maze file is the installed template's again, byte for
// byte, and the maze starts afresh; a No, or a maze of the player's own, changes nothing.

// own
#include "game_window.h"
#include "platform/confirm_box.h"

// Qt
#include <QDir>
#include <QTemporaryDir>

// GoogleTest
#include <gtest/gtest.h>

namespace kelmo::testing {
namespace {

const std::vector<std::string> Shipped = {"#####", "#@$.#", "#####"};

// An installed template holding maze 1 only, named to the game as the launcher names it.
struct Template {
    QTemporaryDir folder;
    std::string bytes = numberLines(mazeRecord(Shipped, 40, 1));
    Template() {
        QDir(folder.path()).mkpath(QStringLiteral("data"));
        QFile file(folder.filePath(QStringLiteral("data/M1.mzf")));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes.data(), static_cast<qint64>(bytes.size()));
        qputenv("KELMO_TEMPLATE", folder.path().toUtf8());
    }
    ~Template() { qunsetenv("KELMO_TEMPLATE"); }
};

GameWindow playersOwnCopy() {
    return GameWindow([](PlayFolder& folder) {
        folder.writeSettings(2, 1);
        // The player recorded a position in maze 1 and made maze 2 with the editor.
        folder.writeMaze(1, {"######", "# @$.#", "######"}, 12);
        folder.writeMaze(2, {"######", "#@ $.#", "######"}, 30);
    });
}

TMenuItem* resetItem(GameWindow& window) {
    return window->OptionMenu->Item(OptionItem::ResetMaze);
}

TEST(MazeReset, AYesBringsBackTheTemplatesBytesAndRestarts) {
    Template shipped;
    auto window = playersOwnCopy();
    window.tick();
    std::vector<QString> asked;
    window.answerQuestion = [&](const QString& question) {
        asked.push_back(question);
        return true;
    };
    window.keys("l");
    window->RefreshPlayItems();
    ASSERT_TRUE(resetItem(window)->Action()->isEnabled());
    resetItem(window)->Click();
    EXPECT_EQ(asked.size(), 1u);
    EXPECT_EQ(window.folder().readText("data/M1.mzf"), shipped.bytes);
    EXPECT_EQ(window.game().StepCount, 0) << "the maze starts afresh";
    EXPECT_EQ(window.game().StepLimit, 40);
    EXPECT_EQ(window.game().MazeGrid(1, 1), Man);
    EXPECT_EQ(window.game().MazeGrid(2, 1), Box);
    EXPECT_TRUE(window.errors.empty());
}

TEST(MazeReset, ANoChangesNothing) {
    Template shipped;
    auto window = playersOwnCopy();
    window.tick();
    const std::string before = window.folder().readText("data/M1.mzf");
    window.answerQuestion = [](const QString&) { return false; };
    window.keys("l");
    resetItem(window)->Click();
    EXPECT_EQ(window.folder().readText("data/M1.mzf"), before);
    EXPECT_EQ(window.game().StepCount, 1);
}

TEST(MazeReset, IsGreyedForAMazeWithoutATemplateVersion) {
    Template shipped;
    auto window = playersOwnCopy();
    window.tick();
    window.key(Qt::Key_PageDown); // maze 2, the player's own
    ASSERT_EQ(window.game().MazeNo, 2);
    window->RefreshPlayItems();
    EXPECT_FALSE(resetItem(window)->Action()->isEnabled());
    int asked = 0;
    window.answerQuestion = [&](const QString&) { return ++asked, true; };
    const std::string before = window.folder().readText("data/M2.mzf");
    window->ResetMazeClick();
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(window.folder().readText("data/M2.mzf"), before);
}

TEST(MazeReset, IsGreyedWhenTheGameKnowsNoTemplate) {
    auto window = playersOwnCopy();
    window->RefreshPlayItems();
    EXPECT_FALSE(resetItem(window)->Action()->isEnabled());
}

} // namespace
} // namespace kelmo::testing
