// SPDX-License-Identifier: MIT
// The game in play has one owner: every command that replaces the game ends a walk made by mouse
// and the moves that could be taken back, so nothing of the old game goes on in the new one; a
// lost game can take back the step that lost; the original look keeps the documented rules.

// own
#include "game_window.h"
#include "options/option_values.h"

// Qt
#include <QTest>

// GoogleTest
#include <gtest/gtest.h>

// std
#include <functional>
#include <ostream>

namespace kelmo::testing {
namespace {

// Everything a player sees of the game or could take back, as text, so a failure shows the
// difference.
std::string position(GameWindow& window) {
    const GameState& game = window.game();
    std::string text = game.MazeGrid.dump(game.GridWidth, game.GridHeight);
    text += "maze " + std::to_string(game.MazeNo) + " man " + std::to_string(game.ManX) + "," +
            std::to_string(game.ManY) + " steps " + std::to_string(game.StepCount) + " stored " +
            std::to_string(game.StoredCount) + "/" + std::to_string(game.BoxCount) + " shown " +
            window->Edtstep->Text().toStdString() + "/" +
            window->lblCheck->Caption().toStdString() + " playing " +
            std::to_string(game.PlayActive) + "\n";
    for (int r = 0; r < game.GridHeight; ++r) {
        for (int c = 0; c < game.GridWidth; ++c)
            text += window.tileColour(c, r).name().toStdString() + " ";
        text += "\n";
    }
    return text;
}

// Two mazes of the same layout, a saved game of the first, and a box to push onto its place:
// from the man, l l u r pushes the left box onto the storage place to its right.
GameWindow twoYards(const std::function<void(OptionsStore&)>& choices = {}) {
    return GameWindow(
        [](PlayFolder& folder) {
            folder.writeSettings(2, 1);
            folder.writeMaze(1, Yard, 100);
            folder.writeMaze(2, Yard, 100);
            folder.writeText("data/G1.mzf", numberLines(mazeRecord(Yard, 0, 1)));
        },
        choices);
}

struct Replacing {
    const char* name;
    std::function<void(GameWindow&)> command;
};

void PrintTo(const Replacing& replacing, std::ostream* out) {
    *out << replacing.name;
}

class ReplacingTheGame : public ::testing::TestWithParam<Replacing> {};

TEST_P(ReplacingTheGame, EndsTheWalkAndEverythingThatCouldBeTakenBack) {
    auto window = twoYards();
    window.tick();
    window.keys("llur");
    ASSERT_EQ(window.game().StoredCount, 1);
    window.click(6, 4); // a walk of several steps to the far corner begins
    ASSERT_TRUE(window->Session.walk.Running());

    GetParam().command(window);
    EXPECT_FALSE(window->Session.walk.Running()) << "the walk goes with the game it walked in";
    const std::string replaced = position(window);
    window->Session.walk.Finish();
    EXPECT_EQ(position(window), replaced) << "no step of the old walk reaches the new game";
    window.key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(position(window), replaced) << "no move of the old game is taken back";
    window.errors.allowAll();
}

INSTANTIATE_TEST_SUITE_P(
    Commands, ReplacingTheGame,
    ::testing::Values(Replacing{"RestartByF2", [](GameWindow& w) { w.key(Qt::Key_F2); }},
                      Replacing{"RestartButton", [](GameWindow& w) { w->BitInit->click(); }},
                      Replacing{"NextMazeByPageDown",
                                [](GameWindow& w) { w.key(Qt::Key_PageDown); }},
                      Replacing{"MazeNumberTyped", [](GameWindow& w) { w.type(w->edtMN, "\b2"); }},
                      Replacing{"MazeChosenInTheChooser", [](GameWindow& w) { w->ChooseMaze(2); }},
                      Replacing{"GameLoad",
                                [](GameWindow& w) {
                                    w.dialogAnswers = {w.folder().file("data/G1.mzf")};
                                    w->GmLD->Click();
                                }},
                      Replacing{"GameByName",
                                [](GameWindow& w) {
                                    w.dialogAnswers = {w.folder().file("data/M2.mzf")};
                                    w->Simei->Click();
                                }},
                      Replacing{"Record", [](GameWindow& w) { w->BtnMem->click(); }},
                      Replacing{"MazeEditorTool", [](GameWindow& w) { w->Maze->Click(); }},
                      Replacing{"NewPattern", [](GameWindow& w) { w->New->Click(); }},
                      Replacing{"EditorAutoSave", [](GameWindow& w) { w->AutoExit->Click(); }},
                      Replacing{"EditorSaveAs",
                                [](GameWindow& w) {
                                    w.dialogAnswers = {w.folder().file("data/mine.mzf")};
                                    w->Nsave->Click();
                                }},
                      Replacing{"EditorCancel", [](GameWindow& w) { w->cancel->Click(); }},
                      Replacing{"CharacterTool", [](GameWindow& w) { w->create->Click(); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(EditorSave, ThenUndoAndAStepDeclareNoWinAndKeepTheLimit) {
    auto window = twoYards();
    window.tick();
    window.keys("llur");
    ASSERT_GT(window.game().PushCount, 0);
    window->AutoExit->Click();
    ASSERT_EQ(window.game().StepCount, 0);
    ASSERT_EQ(window.game().StoredCount, 0);
    EXPECT_EQ(window.game().PushCount, 0) << "the saved maze starts a game with no push made";
    window.key(Qt::Key_Z, Qt::ControlModifier);
    window.keys("l");
    EXPECT_TRUE(window.game().PlayActive) << "one box is still off its place";
    EXPECT_EQ(window.game().StepCount, 1);
    EXPECT_EQ(window.folder().readNumbers("data/M1.mzf").at(1), 100) << "the limit stays";
}

// A limit of two: the third step loses.
void limitTwo(PlayFolder& folder) {
    folder.writeMaze(1, Yard, 2);
}

TEST(AfterALoss, KeysDoNothingAndTheLosingStepCanBeTakenBack) {
    GameWindow window(limitTwo);
    window.tick();
    window.keys("llu");
    ASSERT_FALSE(window.game().PlayActive);
    const std::string lost = position(window);
    window.keys("rrd");
    EXPECT_EQ(position(window), lost) << "no key moves a man the board no longer shows";

    window.key(Qt::Key_Z, Qt::ControlModifier);
    GameWindow twoSteps(limitTwo);
    twoSteps.tick();
    twoSteps.keys("ll");
    EXPECT_EQ(position(window), position(twoSteps)) << "the board is drawn again and play goes on";
    EXPECT_EQ(window->Maxstep->Text(), QStringLiteral("2")) << "under the same limit";
    EXPECT_EQ(window.folder().readNumbers("data/M1.mzf").at(1), 2);

    window.keys("u");
    EXPECT_FALSE(window.game().PlayActive) << "the step over the limit loses again";
}

TEST(AfterALossInTheOriginalLook, KeysGoOnAndNothingIsTakenBack) {
    GameWindow window(limitTwo, [](OptionsStore& store) { store.Set(OriginalLook, true); });
    window.tick();
    window.keys("llu");
    ASSERT_FALSE(window.game().PlayActive);
    window.keys("r");
    EXPECT_EQ(window.game().StepCount, 4) << "the keys still move the man in the grid";
    const std::string moved = position(window);
    window.key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(position(window), moved);
}

TEST(CompletionNote, IsShownBesideTheOriginalLookOnly) {
    const std::vector<std::string> onePush = {"#####", "#@$.#", "#####"};
    for (const bool original : {false, true}) {
        GameWindow window([&](PlayFolder& folder) { folder.writeMaze(1, onePush, 50); },
                          [&](OptionsStore& store) { store.Set(OriginalLook, original); });
        window.tick();
        window.keys("r");
        ASSERT_FALSE(window.game().PlayActive);
        EXPECT_EQ(window->Note->isHidden(), original) << "original look: " << original;
    }
}

// After a win, Enter or N plays the next maze, and the completion's message says so; not after a
// loss, not on the last maze, not with a modifier, and never in the original look.
struct NextCase {
    const char* name;
    int mazeWon;   // the maze played to its end
    bool lose;     // lost instead of won
    bool original; // in the original look
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int mazeAfter;    // the maze in play after the key
    bool noteTellsOn; // the message names the keys
};

const NextCase NextCases[] = {
    {"EnterAfterAWin", 1, false, false, Qt::Key_Return, {}, 2, true},
    {"NAfterAWin", 1, false, false, Qt::Key_N, {}, 2, true},
    {"CtrlNIsNotN", 1, false, false, Qt::Key_N, Qt::ControlModifier, 1, true},
    {"NotAfterALoss", 1, true, false, Qt::Key_Return, {}, 1, false},
    {"NotOnTheLastMaze", 2, false, false, Qt::Key_Return, {}, 2, false},
    {"NotInTheOriginalLook", 1, false, true, Qt::Key_Return, {}, 1, false},
};

class AfterTheEnd : public ::testing::TestWithParam<NextCase> {};

TEST_P(AfterTheEnd, EnterOrNPlaysTheNextMazeAfterAWin) {
    const NextCase& c = GetParam();
    // One push wins; two steps (down and back) at a limit of one lose.
    const std::vector<std::string> onePush = {"######", "#@$. #", "#    #", "######"};
    GameWindow window(
        [&](PlayFolder& folder) {
            folder.writeSettings(2, c.mazeWon);
            folder.writeMaze(1, onePush, c.lose ? 1 : 50);
            folder.writeMaze(2, onePush, c.lose ? 1 : 50);
        },
        [&](OptionsStore& store) { store.Set(OriginalLook, c.original); });
    window.tick();
    window->ChooseMaze(c.mazeWon);
    window.tick();
    window.keys(c.lose ? "du" : "r");
    ASSERT_FALSE(window.game().PlayActive) << position(window);
    EXPECT_EQ(window->Note->isVisible() &&
                  window->Note->text().contains(QStringLiteral("Enter か N で次の迷路へ")),
              c.noteTellsOn)
        << window->Note->text().toStdString();
    window.key(c.key, c.modifiers);
    EXPECT_EQ(window.game().MazeNo, c.mazeAfter) << position(window);
    if (c.mazeAfter != c.mazeWon) {
        EXPECT_TRUE(window.game().PlayActive) << "the next maze is in play at once";
    }
}

INSTANTIATE_TEST_SUITE_P(Keys, AfterTheEnd, ::testing::ValuesIn(NextCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace kelmo::testing
