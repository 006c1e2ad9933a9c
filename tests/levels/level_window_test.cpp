// SPDX-License-Identifier: MIT
// Levels in the text notation inside the game: pasted with Ctrl+V and played at once, a file of
// them opened while the man can still be walked and cancelled without a trace, and the maze and
// its best solution copied out so that both read back.

// own
#include "chooser/chooser_dialog.h"
#include "core/solution_replay.h"
#include "game_window.h"
#include "levels/import_runner.h"
#include "levels/level_maze.h"
#include "levels/level_text.h"
#include "platform/clipboard.h"

// Qt
#include <QCoreApplication>
#include <QPushButton>
#include <QTest>

// GoogleTest
#include <gtest/gtest.h>

// std
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace kelmo::testing {
namespace {

namespace fs = std::filesystem;

// The man needs two steps to reach the box and one push to store it, so "rrr" wins. The tests for
// copying rely on exactly these moves.
const std::vector<std::string> OnePush = {"#######", "#@  $.#", "#######"};

// Handed to GameWindow to fill its folder. It leaves one maze, so imported mazes start at number
// 2, and the 150 is the number that the Maxstep box shows later.
void oneMazeFolder(PlayFolder& folder) {
    folder.writeSettings(1, 1);
    folder.writeMaze(1, OnePush, 150);
}

// The data folder's files and their bytes, to show that a refused or cancelled import wrote
// nothing.
std::map<std::string, std::string> dataFiles(GameWindow& window) {
    // A map sorts by file name, so two snapshots compare equal whatever order the directory is
    // listed in, and an added, missing or changed file makes them differ.
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(fs::path(window.folder().path()) / "data"))
        files[entry.path().filename().string()] =
            window.folder().readText("data/" + entry.path().filename().string());
    return files;
}

// Needs an import that is still under way, so call it straight after the action that starts one.
// After the wait, processEvents delivers what is queued for the window, so that the test sees the
// outcome. A failed assertion leaves this helper but not the test that called it.
void finishImport(GameWindow& window) {
    ASSERT_NE(window->Importing, nullptr) << "no import started";
    window->Importing->wait();
    QCoreApplication::processEvents();
}

TEST(LevelPaste, CtrlVAddsThePastedLevelsAndPlaysTheFirst) {
    GameWindow window(oneMazeFolder);
    window.tick();
    // The two levels use different forms on purpose: counted walls with one row a line, and a
    // whole level on one line with bars.
    SetClipboardText("Title: Pasted\r\n7#\r\n#@ $ .#\r\n7#\r\n\r\n"
                     "; Second\r\n#####|#@$.#|#####\r\n");
    window.key(Qt::Key_V, Qt::ControlModifier);
    finishImport(window);
    EXPECT_TRUE(window.errors.empty()) << window.errors.front();
    EXPECT_TRUE(window.notices.empty()) << "nothing was skipped, so nothing needs saying";
    EXPECT_EQ(window.game().MazeCount, 3);
    EXPECT_EQ(window.game().MazeNo, 2) << "the first pasted maze is played at once";
    EXPECT_EQ(window.game().GridWidth, 7);
    EXPECT_EQ(window.game().MazeGrid.dump(7, 3), "#######\n#@ $ .#\n#######\n");
    EXPECT_NE(window.folder().readText("data/S.txt").find("3\r\n"), std::string::npos);
    const std::string titles = window.folder().readText("data/titles.tsv");
    EXPECT_NE(titles.find("2\t\t"), std::string::npos) << titles;
    // The match runs across a line end: the title closes the line of maze 2, and maze 3 follows at
    // once, its second column empty as well because a paste has no file name.
    EXPECT_NE(titles.find("\tPasted\r\n3\t\t"), std::string::npos) << titles;
    EXPECT_NE(titles.find("\tSecond\r\n"), std::string::npos) << titles;
    window.keys("r");
    EXPECT_EQ(window.game().StepCount, 1) << "the pasted maze plays";
}

TEST(LevelPaste, TextWithoutALevelIsRefusedNamingItsFirstLine) {
    GameWindow window(oneMazeFolder);
    window.tick();
    // Taken after the first tick, so the comparison covers what the import does and not what the
    // window wrote before it.
    const auto before = dataFiles(window);
    SetClipboardText("\nhave a look at this:\n@ me\n");
    window->OptionMenu->Item(OptionItem::PasteMazes)->Click();
    finishImport(window);
    ASSERT_EQ(window.errors.size(), 1u);
    EXPECT_NE(window.errors[0].find("line 2 is not level notation (have a look at this:)"),
              std::string::npos)
        << window.errors[0];
    EXPECT_EQ(dataFiles(window), before);
    EXPECT_EQ(window.game().MazeCount, 1);

    // White space alone is turned down before an import exists, so finishImport would fail here.
    // The error joins the earlier one, which makes two.
    SetClipboardText(" \r\n\t");
    window->OptionMenu->Item(OptionItem::PasteMazes)->Click();
    EXPECT_EQ(window->Importing, nullptr) << "an empty clipboard starts nothing";
    ASSERT_EQ(window.errors.size(), 2u);
    EXPECT_EQ(window.errors[1], "クリップボードに迷路の文字がありません.");
}

TEST(LevelPaste, PlayableLevelsComeInAndTheOthersAreNamed) {
    GameWindow window(oneMazeFolder);
    window.tick();
    SetClipboardText("; Twins\n######\n#@$.@#\n######\n\n; Fine\n#####\n#@$.#\n#####\n");
    window.key(Qt::Key_V, Qt::ControlModifier);
    finishImport(window);
    // The refused level uses up no number: "Fine" comes second in the text but directly follows
    // maze 1.
    EXPECT_EQ(window.game().MazeNo, 2);
    ASSERT_EQ(window.notices.size(), 1u);
    EXPECT_NE(window.notices[0].indexOf("\"Twins\""), -1) << window.notices[0].toStdString();
}

TEST(LevelPaste, TheNumberBoxesKeepTheirClipboardKeys) {
    GameWindow window(oneMazeFolder);
    window.tick();
    // A level is put on the clipboard first, so that finding "150" there afterwards proves that
    // the box did the copying.
    SetClipboardText("#####\n#@$.#\n#####\n");
    window->Maxstep->setFocus();
    // An edit box copies its selection, and nothing without one. The selection also makes the
    // paste replace the number, which leaves "150" and not "150150".
    window->Maxstep->selectAll();
    window.key(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(ClipboardText(), "150") << "Ctrl+C copies the box's number, not the maze";
    window.key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(window->Importing, nullptr) << "Ctrl+V pastes into the box, not a maze";
    EXPECT_EQ(window->Maxstep->text(), "150");
    EXPECT_EQ(window.game().MazeCount, 1);
}

// The title comes from the last column of titles.tsv and is written as a "; " line, which
// parseLevels reads back as the title.
TEST(LevelCopy, TheMazeReadsBackAsItStartsWithItsTitle) {
    GameWindow window([](PlayFolder& folder) {
        oneMazeFolder(folder);
        folder.writeText("data/titles.tsv", "1\tteaching\t\tFirst Push\r\n");
    });
    window.tick();
    window.keys("rr"); // the copy is of the maze as it starts, not as it stands
    window.key(Qt::Key_C, Qt::ControlModifier);
    const std::string copied = ClipboardText();
    EXPECT_EQ(copied, "; First Push\n#######\n#@  $.#\n#######\n");
    const auto levels = parseLevels(copied);
    ASSERT_EQ(levels.size(), 1u);
    EXPECT_EQ(levels[0].title, "First Push");
    EXPECT_EQ(levels[0].rows, OnePush);
}

TEST(LevelCopy, TheBestSolutionSolvesTheMazeAndIsGreyedUntilThereIsOne) {
    GameWindow window(oneMazeFolder);
    window.tick();
    QAction* copySolution = window->OptionMenu->Item(OptionItem::CopySolution)->Action();
    // The menu item is brought up to date by this call, so it is repeated after the win before the
    // item is looked at again.
    window->OptionMenu->RefreshAvailable();
    EXPECT_FALSE(copySolution->isEnabled());

    window.keys("rrr");
    window->BitInit->click();
    window->OptionMenu->RefreshAvailable();
    EXPECT_TRUE(copySolution->isEnabled());
    window->OptionMenu->Item(OptionItem::CopySolution)->Click();
    const std::string moves = ClipboardText();
    // Steps are written in lower case and pushes in upper case: two steps and one push.
    EXPECT_EQ(moves, "rrR\n");
    // The moves are replayed on a maze built afresh from OnePush, so the check does not lean on
    // the state of the window.
    GameState maze;
    TextLevel level;
    level.rows = OnePush;
    levelToMaze(level, maze);
    EXPECT_EQ(replaySolution(maze, "rrR").problem, "") << "the copied solution wins the maze";
}

// 200 small levels of different lengths, so that the import takes a while.
std::string generatedLevels() {
    std::ostringstream text;
    for (int i = 0; i < 200; ++i) {
        // The gap runs from 1 to 15 and then starts again. The middle row has 2 + gap + 3 cells,
        // the same gap + 5 as the walls, so the widths go from 6 to 20 and stay within the board's
        // 22.
        const int gap = 1 + i % 15;
        text << "; Generated " << i + 1 << "\n"
             << std::string(gap + 5, '#') << "\n#@" << std::string(gap, ' ') << "$.#\n"
             << std::string(gap + 5, '#') << "\n\n";
    }
    return text.str();
}

TEST(LevelFile, OpensWhileTheManWalksAndACancelLeavesTheFolderAsBefore) {
    GameWindow window(oneMazeFolder);
    window.tick();
    const std::string file = window.folder().path() + "/generated.txt";
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before it is opened. It lies beside the data folder and so does not show up in the
    // snapshots.
    std::ofstream(file, std::ios::binary) << generatedLevels();
    const auto before = dataFiles(window);

    // The answer has to be waiting before the shortcut asks for a file.
    window.dialogAnswers.push_back(file);
    window.key(Qt::Key_O, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_NE(window->Importing, nullptr);
    window.keys("r");
    EXPECT_EQ(window.game().StepCount, 1) << "the man walks while the levels are solved";
    // Halfway through, the player cancels.
    QProgressDialog* dialog = window->Importing->dialog();
    // Importing is tested first, because the dialog was obtained from it and must not be touched
    // once the import has ended. Handling events inside the loop keeps the window and the progress
    // value moving; 100 is half of the 200 levels.
    while (window->Importing && dialog->value() < 100) {
        QCoreApplication::processEvents();
        QTest::qWait(5);
    }
    ASSERT_NE(window->Importing, nullptr) << "the import ended before it could be cancelled";
    QPushButton* cancel = dialog->findChild<QPushButton*>();
    ASSERT_NE(cancel, nullptr);
    EXPECT_EQ(cancel->text(), QStringLiteral("中止"));
    cancel->click();
    // The click does not end the import on the spot, so it still has to be waited for before the
    // folder is compared.
    finishImport(window);
    EXPECT_TRUE(window.errors.empty()) << window.errors.front();
    EXPECT_EQ(dataFiles(window), before);
    EXPECT_EQ(window.game().MazeCount, 1);
}

TEST(LevelFile, TheChooserOpensOnTheNewMazes) {
    GameWindow window(oneMazeFolder);
    window.tick();
    const std::string file = window.folder().path() + "/three.txt";
    std::ofstream(file, std::ios::binary)
        << "; A\n#####\n#@$.#\n#####\n\n; B\n######\n#@$ .#\n######\n\n; C\n5#\n#.$@#\n5#\n";
    window.dialogAnswers.push_back(file);
    window->OptionMenu->Item(OptionItem::OpenLevelFile)->Click();
    finishImport(window);
    EXPECT_TRUE(window.errors.empty()) << window.errors.front();
    ASSERT_EQ(window.notices.size(), 1u);
    // The notice says that 3 mazes were imported starting from number 2.
    EXPECT_EQ(window.notices[0], QStringLiteral("迷路 3 個を 2 番から取り込みました"));
    EXPECT_EQ(window.game().MazeCount, 4);
    ASSERT_NE(window->Chooser, nullptr);
    EXPECT_TRUE(window->Chooser->isVisible());
    EXPECT_EQ(window->Chooser->list()->model()->rowCount(), 3) << "only the new mazes are shown";
    EXPECT_EQ(window->Chooser->selectedNumber(), 2);
    window->Chooser->reject();
}

// The two pasted levels become mazes 2 and 3 and form one group. Maze 2 is the current one, so
// saving writes that group and leaves out maze 1.
TEST(LevelFile, SavesTheCurrentMazesGroupAsALevelFileThatOpensAgain) {
    GameWindow window(oneMazeFolder);
    window.tick();
    SetClipboardText("; A\n#####\n#@$.#\n#####\n\n; B\n######\n#@$ .#\n######\n");
    window.key(Qt::Key_V, Qt::ControlModifier);
    finishImport(window);
    ASSERT_EQ(window.game().MazeNo, 2);
    const std::string file = window.folder().path() + "/saved.txt";
    QString offered;
    // Notes the file name that the dialog proposes, then answers with the path the test wants.
    window.answerDialog = [&](const TFileDialog& dialog) -> std::optional<QString> {
        offered = dialog.FileName;
        return QString::fromStdString(file);
    };
    window->OptionMenu->Item(OptionItem::SaveLevelFile)->Click();
    EXPECT_TRUE(window.errors.empty()) << window.errors.front();
    EXPECT_EQ(offered, QStringLiteral("迷路 2-3.txt")) << "a paste has no file name of its own";
    const std::string saved = window.folder().readText("saved.txt");
    const auto levels = parseLevels(saved);
    ASSERT_EQ(levels.size(), 2u) << saved << "only the pasted group, not maze 1";
    EXPECT_EQ(levels[0].title, "A");
    EXPECT_EQ(levels[1].rows, (std::vector<std::string>{"######", "#@$ .#", "######"}));

    // A file that exists is replaced only when the player says so.
    std::ofstream(file, std::ios::binary) << "mine";
    window.answerQuestion = [](const QString&) { return false; };
    window->OptionMenu->Item(OptionItem::SaveLevelFile)->Click();
    EXPECT_EQ(window.folder().readText("saved.txt"), "mine");

    // The saved file opens again as new mazes with their titles.
    window.answerDialog = {};
    window.dialogAnswers.push_back(file);
    // The file still holds "mine", so the level text saved earlier is put back before it is
    // opened.
    std::ofstream(file, std::ios::binary) << saved;
    window->OptionMenu->Item(OptionItem::OpenLevelFile)->Click();
    finishImport(window);
    // Three mazes were there and the file adds two, so its second level is maze 5.
    EXPECT_EQ(window.game().MazeCount, 5);
    const std::string titles = window.folder().readText("data/titles.tsv");
    EXPECT_NE(titles.find("5\tsaved.txt\t"), std::string::npos) << titles;
    // The first and the last match differ only if the title B occurs twice, for maze 3 and for its
    // copy, maze 5. If it were missing, both searches would give npos and the check would fail.
    EXPECT_NE(titles.rfind("\tB\r\n"), titles.find("\tB\r\n")) << titles;
    if (window->Chooser) window->Chooser->reject();
}

} // namespace
} // namespace kelmo::testing
