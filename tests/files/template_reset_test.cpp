// SPDX-License-Identifier: MIT
// "この迷路を元に戻す" for a game started from its build folder, not through the launcher: the
// template beside the program is found. This program keeps its own folder for that reason: the
// template it lays beside itself is seen by no other test.

// own
#include "game_window.h"

// Qt
#include <QCoreApplication>
#include <QDir>

// GoogleTest
#include <gtest/gtest.h>

namespace kelmo::testing {
namespace {

const std::vector<std::string> Shipped = {"#####", "#@$.#", "#####"};

// A template beside the test program, where the build tree keeps the game's.
struct TemplateBesideTheProgram {
    QString folder = QCoreApplication::applicationDirPath() + "/play";
    std::string bytes = numberLines(mazeRecord(Shipped, 40, 1));
    TemplateBesideTheProgram() {
        QDir(folder).removeRecursively();
        QDir().mkpath(folder + "/data");
        QFile file(folder + "/data/M1.mzf");
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes.data(), static_cast<qint64>(bytes.size()));
        qunsetenv("KELMO_TEMPLATE");
    }
    ~TemplateBesideTheProgram() { QDir(folder).removeRecursively(); }
};

TEST(TemplateReset, WorksWithoutTheLauncher) {
    auto window = GameWindow([](PlayFolder& folder) {
        folder.writeMaze(1, {"######", "# @$.#", "######"}, 12);
    });
    TemplateBesideTheProgram shipped;
    window.tick();
    window.answerQuestion = [](const QString&) { return true; };
    window->RefreshPlayItems();
    TMenuItem* reset = window->OptionMenu->Item(OptionItem::ResetMaze);
    ASSERT_TRUE(reset->Action()->isEnabled());
    reset->Click();
    EXPECT_EQ(window.folder().readText("data/M1.mzf"), shipped.bytes);
    EXPECT_EQ(window.game().StepLimit, 40);
}

} // namespace
} // namespace kelmo::testing
