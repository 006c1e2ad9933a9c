// SPDX-License-Identifier: MIT
// The editor with the comfort rules on (the default): the checks before saving, which frame the
// faulty cells and ask, and going back that loses nothing.

// own
#include "editor/editor_design.h"
#include "editor/saved_maze_search.h"
#include "core/notation_grid.h"
#include "game_window.h"
#include "options/option_values.h"

// Qt
#include <QLabel>
#include <QTest>
#include <QStringList>

// GoogleTest
#include <gtest/gtest.h>

namespace kelmo::testing {
namespace {

// A press on the centre of editing cell (column, row) at the grid's own cell size.
void pressEditCell(GameWindow& window, int column, int row,
                   Qt::MouseButton button = Qt::LeftButton) {
    // The cell size is read at the moment of the press, so the editor must already be open. With
    // the board at 32 and 32-pixel cells, column 2 gives 32 + 64 + 16 = 112.
    const GameState& game = window.game();
    const int size = game.EditCellWidth;
    window->PressClient(button, Qt::NoModifier, game.BoardLeft + size * column + size / 2,
                        game.BoardTop + size * row + size / 2);
}

// The room of the editor tests: one man, two boxes, two storage places, all within reach.
const std::vector<std::string> Room = {
    "#######", "#@ $ .#", "#     #", "# .$  #", "#     #", "#######",
};

// Room has no fault to ask about. The unset answer is itself a check, because a question raised
// here would fail the test.
TEST(SaveChecks, AGoodMazeIsSavedWithoutAQuestion) {
    auto window = startOn(Room, 50);
    window.tick();
    window->Maze->Click();
    pressEditCell(window, 2, 2); // a wall in the room
    window->AutoExit->Click();   // answerQuestion is unset: a question would fail the test
    EXPECT_EQ(window.game().EditArmed, 0);
    // The file starts with five numbers, the last two being width and height, and then lists the
    // cells column by column. With a height of 6, cell (2, 2) is number 5 + 2 * 6 + 2 = 19.
    EXPECT_EQ(window.folder().readNumbers("data/M1.mzf").at(5 + 2 * 6 + 2), Wall);
}

// A new maze with a single wall has neither man nor box, so both faults appear in one question.
// Answering no must leave the edit, the pending new maze, the count and the files as they were.
TEST(SaveChecks, GoingBackLosesNothingAndSavesNothing) {
    auto window = startOn(Room, 50);
    window.tick();
    window->New->Click();
    pressEditCell(window, 3, 3);
    // Read after the edit and before the first save command, so a later difference could come only
    // from the refused saves.
    const std::string s = window.folder().readText("data/S.txt");
    QStringList asked;
    window.answerQuestion = [&](const QString& question) {
        asked << question;
        return false;
    };
    window->AutoExit->Click();
    window->Nsave->Click(); // no file dialog either: the answers are empty
    // Two save commands give two questions, one each. This is an ASSERT because asked[0] is read
    // next and must exist.
    ASSERT_EQ(asked.size(), 2);
    EXPECT_TRUE(asked[0].contains(QStringLiteral("人がいません"))) << asked[0].toStdString();
    EXPECT_TRUE(asked[0].contains(QStringLiteral("荷物がありません"))) << asked[0].toStdString();

    // A reference to the live state, not a copy, so the checks after the second save below see the
    // new count through it.
    const GameState& game = window.game();
    EXPECT_EQ(game.EditArmed, 1) << "still editing";
    EXPECT_TRUE(game.NewMazePending);
    EXPECT_EQ(game.MazeCount, 12);
    EXPECT_EQ(game.MazeGrid(3, 3), Wall) << "the edit is kept";
    EXPECT_EQ(window.folder().readText("data/S.txt"), s);
    EXPECT_FALSE(window.folder().exists("data/M13.mzf"));
    EXPECT_EQ(window.dialogsShown, 0);

    // Saved anyway, the maze is numbered and written as the command writes any maze.
    window.answerQuestion = [](const QString&) { return true; };
    // The same maze with the same faults is saved this time because the answer is yes. The count
    // goes from 12 to 13, and the new file takes that number.
    window->AutoExit->Click();
    EXPECT_EQ(game.MazeCount, 13);
    EXPECT_TRUE(window.folder().exists("data/M13.mzf"));
    EXPECT_EQ(game.EditArmed, 0);
}

// The cell is counted from zero but the question counts from one, so column 5, row 1 is expected
// in the text as 6 and 2. The name becomes part of the test name and may hold only letters, digits
// and underscores.
struct FramedCase {
    const char* name;
    std::vector<std::string> rows;
    const char* says; // a part of the question
    int column, row;  // the framed cell
};

// GoogleTest finds this overload through the argument's namespace and prints the case name in
// failure messages instead of the bytes of the struct.
void PrintTo(const FramedCase& c, std::ostream* out) {
    *out << c.name;
}

class FramedCell : public ::testing::TestWithParam<FramedCase> {};

// The maze is saved unedited, so the fault comes straight from the rows of the case. Each case is
// built to hold one fault, which leaves no doubt about the cell to be framed.
TEST_P(FramedCell, IsFramedInRedWhileTheQuestionIsAsked) {
    const FramedCase& c = GetParam();
    auto window = startOn(c.rows, 50);
    window.tick();
    window->Maze->Click();
    const GameState& game = window.game();
    const int size = game.EditCellWidth;
    const int left = game.BoardLeft + size * c.column, top = game.BoardTop + size * c.row;
    QString asked;
    QColor edge, centre;
    // The pixels are read inside the callback, while the question is still open, and compared only
    // after the command returns. The edge sample lies one pixel inside the cell's left side at
    // half height, so for cell (5, 1) it is at x = 32 + 160 + 1 = 193.
    window.answerQuestion = [&](const QString& question) {
        asked = question;
        edge = window.pixel(left + 1, top + size / 2);
        centre = window.pixel(left + size / 2, top + size / 2);
        return false;
    };
    window->AutoExit->Click();
    EXPECT_TRUE(asked.contains(QString::fromUtf8(c.says))) << asked.toStdString();
    EXPECT_EQ(edge, colors::Red);
    EXPECT_NE(centre, colors::Red) << "a frame, not a filled cell";
    // After the answer no, the maze file from the start must still be there with its text.
    EXPECT_FALSE(window.folder().readText("data/M1.mzf").empty());
}

// Boxes and places balance in each maze, so no count fault joins the one under test. In
// BoxBehindAWall, for example, there are two of each, but the wall in column 4 keeps the man from
// the box at (6, 1).
INSTANTIATE_TEST_SUITE_P(Faults, FramedCell,
                         ::testing::Values(FramedCase{"SecondMan",
                                                      {"#######", "#@$. @#", "#######"},
                                                      "人が二人以上います（6 列 2 行）",
                                                      5,
                                                      1},
                                           FramedCase{"BoxBehindAWall",
                                                      {"########", "#@ .# $#", "#  .#  #",
                                                       "#  $####", "########"},
                                                      "人の届かない荷物があります（7 列 2 行）",
                                                      6,
                                                      1},
                                           FramedCase{"PlaceInAClosedRoom",
                                                      {"#######", "#@$$#.#", "#  .###", "#######"},
                                                      "人の届かない格納置場があります（6 列 2 行）",
                                                      5,
                                                      1}),
                         [](const auto& info) { return std::string(info.param.name); });

// The boxes in columns 2 and 3 face one place in column 4, which gives the numbers 2 and 1 in the
// text. This fault concerns the whole maze, so no cell is checked.
TEST(SaveChecks, CountBoxesAgainstStoragePlaces) {
    auto window = startOn({"#######", "#@$$. #", "#######"}, 50);
    window.tick();
    QString asked;
    window.answerQuestion = [&](const QString& question) {
        asked = question;
        return true;
    };
    window->Maze->Click();
    window->AutoExit->Click();
    EXPECT_TRUE(asked.contains(QStringLiteral("荷物 2 個に格納置場が 1 か所です")))
        << asked.toStdString();
}

// The centre of designing cell (column, row) on the client area.
QPoint cellCentre(GameWindow& window, int column, int row) {
    // Uses the fixed DesignCell instead of the current cell size, so it fits only the comfort
    // editor. With the original look, where cells are 16 pixels wide, these points would fall in
    // other cells.
    const GameState& game = window.game();
    return {game.BoardLeft + DesignCell * column + DesignCell / 2,
            game.BoardTop + DesignCell * row + DesignCell / 2};
}

// A stroke of the mouse: down on the first cell, through the others, up on the last.
void drag(GameWindow& window, const std::vector<QPoint>& cells,
          Qt::MouseButton button = Qt::LeftButton) {
    // The list must hold at least one cell, since front and back are read without a check. A
    // single cell makes a press and a release on the same spot, which is a plain click.
    std::vector<QPoint> at;
    for (const QPoint& cell : cells)
        at.push_back(cellCentre(window, cell.x(), cell.y()));
    window->PressClient(button, Qt::NoModifier, at.front().x(), at.front().y());
    // Each further cell sends just one move event, with nothing in between. Cells skipped by a
    // long step are left for the editor to fill, and the stroke tests rely on that.
    for (std::size_t i = 1; i < at.size(); ++i)
        window->MoveClient(at[i].x(), at[i].y());
    window->ReleaseClient(button, Qt::NoModifier, at.back().x(), at.back().y());
}

// Reads the cell codes from the game state, not from the screen, and turns them into maze
// notation. The caller picks the width, so cells to the right of it go unchecked.
std::string rowText(GameWindow& window, int row, int width) {
    std::string text;
    for (int c = 0; c < width; ++c)
        text += cellCharacter(window.game().MazeGrid(c, row));
    return text;
}

TEST(Designing, OneStrokePaintsEveryCellCrossedAndIsTakenBackAsOne) {
    auto window = startOn(Room, 50);
    window.tick();
    window->New->Click();
    // One move event across five cells: the cells between are painted too.
    drag(window, {{1, 1}, {6, 1}});
    EXPECT_EQ(rowText(window, 1, 8), " ###### ");
    // A stroke with a corner: down column 1 to row 5, then right to column 3. Row 5 therefore
    // shows walls in columns 1 to 3.
    drag(window, {{1, 3}, {1, 5}, {3, 5}});
    EXPECT_EQ(rowText(window, 5, 5), " ### ");

    // One undo must take back both legs of the second stroke and leave the first one alone. The
    // next undo removes the first, and the redo restores it.
    window.key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(rowText(window, 5, 5), "     ") << "the second stroke went back whole";
    EXPECT_EQ(rowText(window, 1, 8), " ###### ");
    window.key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(rowText(window, 1, 8), "        ");
    window.key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(rowText(window, 1, 8), " ###### ");
    // Undo in the editor must stay apart from the undo of play, so the step count may not move.
    EXPECT_EQ(window.game().StepCount, 0) << "no play move was made or taken back";

    // The right button erases to floor along its drag.
    drag(window, {{2, 1}, {4, 1}}, Qt::RightButton);
    EXPECT_EQ(rowText(window, 1, 8), " #   ## ");
}

// Cells are identified by the colour of their theme picture, read from single pixels.
TEST(Designing, ShowsTheThemesPicturesAtThirtyTwoPixelsACell) {
    auto window = startOn(Room, 50);
    window.tick();
    window->Maze->Click();
    EXPECT_EQ(window.game().EditCellWidth, DesignCell);
    const QColor wall = PlayFolder::pictureColour("\\mominoki.bmp");
    const QPoint corner = cellCentre(window, 0, 0);
    EXPECT_EQ(window.pixel(corner.x(), corner.y()), wall);
    // Pixel (63, 63) is the last one of cell (0, 0) when cells are 32 pixels wide. With 16-pixel
    // cells it would belong to the man's cell (1, 1) and have another colour.
    EXPECT_EQ(window.pixel(32 + 31, 32 + 31), wall) << "the whole 32-pixel cell";
    const QPoint box = cellCentre(window, 3, 1);
    EXPECT_EQ(window.pixel(box.x(), box.y()), PlayFolder::pictureColour("\\yuki.bmp"));
    // Sky blue is the colour of a box on the plain 16-pixel grid. This check fails if the
    // picture's expected colour happened to be the same, which would make the comparison above
    // prove nothing.
    EXPECT_NE(window.pixel(box.x(), box.y()), colors::SkyBlue) << "a box is not the sky";

    const QLabel* legend = window->Design.legend;
    ASSERT_NE(legend, nullptr);
    EXPECT_TRUE(legend->isVisible());
    EXPECT_TRUE(legend->text().startsWith(QStringLiteral("道具：壁")))
        << legend->text().toStdString();
    for (const char* part : {"1 W 壁", "2 B 荷物", "3 M 人", "4 サイズ", "5 F 床", "6 G 格納置場"})
        EXPECT_TRUE(legend->text().contains(QString::fromUtf8(part))) << part;
}

TEST(Designing, KeysChooseTheToolAndTheLegendNamesIt) {
    auto window = startOn(Room, 50);
    window.tick();
    window->Maze->Click();
    const QLabel* legend = window->Design.legend;
    // The editor opens with the wall tool, so the table starts with another one and comes to the
    // wall later. Each key picks a tool different from the one before, so a key that did nothing
    // would be noticed. The last row repeats the box with its digit.
    const struct {
        Qt::Key key;
        int tool;
        const char* named;
    } keys[] = {{Qt::Key_B, BoxTool, "道具：荷物"},    {Qt::Key_G, GoalTool, "道具：格納置場"},
                {Qt::Key_F, FloorTool, "道具：床"},    {Qt::Key_M, ManTool, "道具：人"},
                {Qt::Key_4, SizeTool, "道具：サイズ"}, {Qt::Key_W, WallTool, "道具：壁"},
                {Qt::Key_2, BoxTool, "道具：荷物"}};
    for (const auto& k : keys) {
        window.key(k.key);
        EXPECT_EQ(window.game().EditTool, k.tool) << k.named;
        EXPECT_TRUE(legend->text().startsWith(QString::fromUtf8(k.named))) << k.named;
    }
}

TEST(Designing, TheBoxAndTheManArePlacedOnceAndTheManMoves) {
    auto window = startOn(Room, 50);
    window.tick();
    window->Maze->Click();
    window.key(Qt::Key_B);
    // Dragging along columns 2 to 5 must not leave a trail of boxes as it would with walls. Only
    // the cell of the press gets one.
    drag(window, {{2, 2}, {5, 2}});
    EXPECT_EQ(rowText(window, 2, 7), "# $   #") << "one box, where the button went down";
    window.key(Qt::Key_M);
    // The man leaves (1, 1), which turns to floor, and lands on the storage place at (5, 1). The
    // place survives under him, hence the plus sign.
    drag(window, {{5, 1}});
    EXPECT_EQ(rowText(window, 1, 7), "#  $ +#") << "the man stands on the storage place";
    // A man on a storage place has a code of his own, so both codes are counted to prove there is
    // exactly one man.
    EXPECT_EQ(
        window.game().MazeGrid.count(7, 6, Man) + window.game().MazeGrid.count(7, 6, ManOnGoal), 1);
    window.key(Qt::Key_G);
    drag(window, {{2, 2}});
    EXPECT_EQ(rowText(window, 2, 7), "# *   #") << "a storage place goes under the box";
}

TEST(Designing, TheOriginalLookKeepsTheDocumentedGrid) {
    auto window = startOn(Room, 50);
    window.tick();
    // Set before the editor opens, so the grid is laid out with 16-pixel cells from the start.
    window->Options.Set(OriginalLook, true);
    window->New->Click();
    EXPECT_EQ(window.game().EditCellWidth, 16);
    // With 16-pixel cells, 32 + 16 + 8 is the centre of column 1 and 32 + 16 * 5 + 8 that of
    // column 5. The points are written out because cellCentre assumes the larger cells. Only
    // column 1 becomes a wall, as the move paints nothing.
    window->PressClient(Qt::LeftButton, Qt::NoModifier, 32 + 16 + 8, 32 + 16 + 8);
    window->MoveClient(32 + 16 * 5 + 8, 32 + 16 + 8);
    window->ReleaseClient(Qt::LeftButton, Qt::NoModifier, 32 + 16 * 5 + 8, 32 + 16 + 8);
    EXPECT_EQ(rowText(window, 1, 7), " #     ") << "only presses count";
    window.key(Qt::Key_B);
    EXPECT_EQ(window.game().EditTool, WallTool);
    EXPECT_EQ(window->Design.legend, nullptr);
}

// Waits for the solver's answer on a maze just saved.
void waitForAnswer(GameWindow& window) {
    // Runs the event loop until the answer arrives. SaveSearch is tested first because it can
    // still be null, and the function returns void because ASSERT_TRUE requires that.
    ASSERT_TRUE(runUntil([&] { return window->SaveSearch && window->SaveSearch->answered; }))
        << "no answer";
}

// Call it only after a save has created SaveSearch, since the pointer is not checked.
QString noteText(GameWindow& window) {
    return window->SaveSearch->note->text();
}

// The save happens in two stages: the file is first written with the old limit, and the answer
// then replaces it. The first read must come before the events run, or it would already find 100.
TEST(SolverAtSave, SetsTheLimitOfTheShippedMazesFromTheFewestSteps) {
    auto window = startOn(Room, 14);
    window.tick();
    window->Maze->Click();
    window->AutoExit->Click();
    EXPECT_TRUE(window->SaveSearch->note->isVisible());
    EXPECT_EQ(window.folder().readNumbers("data/M1.mzf").at(1), 14) << "saved as written first";
    waitForAnswer(window);
    // Room: the man pushes the near box two cells right and the other one up, 14 steps at best.
    ASSERT_EQ(window->SaveSearch->saved.StepLimit, 14);
    // The note is checked from its start and its end, which leaves the number of steps between
    // them open.
    EXPECT_TRUE(noteText(window).startsWith(QStringLiteral("解けます：最短 ")))
        << noteText(window).toStdString();
    EXPECT_TRUE(noteText(window).endsWith(QStringLiteral("歩（上限 100 歩）")));
    // The new limit has to reach the file, the running game and the label on the form alike.
    EXPECT_EQ(window.folder().readNumbers("data/M1.mzf").at(1), 100);
    EXPECT_EQ(window.game().StepLimit, 100);
    EXPECT_EQ(window->Maxstep->Text(), QStringLiteral("100"));
    window.keys("r");
    EXPECT_FALSE(window->SaveSearch->note->isVisible()) << "the next move takes the note away";
}

// The solution is what the replaced solver returns; the note and the limit are what the window
// must make of it.
struct AnswerCase {
    const char* name;
    LevelSolution solution;
    const char* note;
    int limit;
};

void PrintTo(const AnswerCase& c, std::ostream* out) {
    *out << c.name;
}

class SolverAnswer : public ::testing::TestWithParam<AnswerCase> {};

TEST_P(SolverAnswer, IsToldAndSetsTheLimitOnlyWhenSolved) {
    const AnswerCase& c = GetParam();
    auto window = startOn(Room, 14);
    window.tick();
    window->Maze->Click();
    window->AutoExit->Click();
    // The first save runs the real solver, because SaveSearch exists only after a save and its
    // solver cannot be replaced earlier.
    waitForAnswer(window);
    window->SaveSearch->search.SetSolve(
        [&](const HintPosition&, const std::atomic<bool>&) { return c.solution; });
    // Puts the maze file back to its first state, with limit 14, before the second save, which is
    // the one under test.
    window.folder().writeMaze(1, Room, 14);
    window->Maze->Click();
    window->AutoExit->Click();
    waitForAnswer(window);
    EXPECT_EQ(noteText(window), QString::fromUtf8(c.note));
    EXPECT_EQ(window.folder().readNumbers("data/M1.mzf").at(1), c.limit);
}

LevelSolution solved(Verdict verdict, int steps) {
    LevelSolution solution;
    solution.verdict = verdict;
    solution.steps = steps;
    return solution;
}

// The limit is not the step count itself: 300 steps give 450, and 701 give 1000. For the two
// unsolved verdicts, the expected 100 is the limit that the real answer to the first save had
// already set, not one worked out from the zero steps.
INSTANTIATE_TEST_SUITE_P(
    Verdicts, SolverAnswer,
    ::testing::Values(AnswerCase{"Fewest", solved(Verdict::Fewest, 300),
                                 "解けます：最短 300 歩（上限 450 歩）", 450},
                      AnswerCase{"FoundLong", solved(Verdict::Found, 701),
                                 "解けます：701 歩の解（最短かは未確認）", 1000},
                      AnswerCase{"Unsolvable", solved(Verdict::Unsolvable, 0), "解けません", 100},
                      AnswerCase{"NotFound", solved(Verdict::NotFound, 0),
                                 "10 秒では解が見つかりませんでした", 100}),
    [](const auto& info) { return std::string(info.param.name); });

// The answer belongs to the maze as it was saved, with limit 14. Once the file holds 20 instead,
// writing 100 would destroy a newer version, so the answer must leave it alone.
TEST(SolverAtSave, LeavesAFileChangedMeanwhileAlone) {
    auto window = startOn(Room, 14);
    window.tick();
    window->Maze->Click();
    window->AutoExit->Click();
    // The answer waits for the window's events; the file changes before they run.
    window.folder().writeMaze(1, Room, 20);
    waitForAnswer(window);
    EXPECT_EQ(window.folder().readNumbers("data/M1.mzf").at(1), 20);
}

TEST(SolverAtSave, TheOriginalLookKeepsTheLimitAsSaved) {
    auto window = startOn(Room, 14);
    window.tick();
    window->Options.Set(OriginalLook, true);
    window->Maze->Click();
    window->AutoExit->Click();
    // Lets events run for 50 ms, so a search started by the save would have had time to show
    // itself.
    QTest::qWait(50);
    EXPECT_EQ(window->SaveSearch, nullptr);
    EXPECT_EQ(window.folder().readNumbers("data/M1.mzf").at(1), 14);
}

TEST(TryingAMaze, PlaysTheMazeUnderEditAndEscapeBringsItBackAsItWas) {
    auto window = startOn(Room, 50);
    window.tick();
    window->Maze->Click();
    // The stroke covers the storage place at (2, 3), which the last check of this test expects
    // back after an undo.
    drag(window, {{2, 2}, {2, 4}}); // a wall down the room, not saved
    // Picks a tool other than the wall the editor opens with, so that its return after the trial
    // proves it was restored and not just reset.
    window.key(Qt::Key_G);
    const std::string designed = window.game().MazeGrid.dump(7, 6);
    const std::string file = window.folder().readText("data/M1.mzf");

    window.key(Qt::Key_F5);
    EXPECT_EQ(window->Mode(), PlayMode::Playing);
    EXPECT_EQ(window.tileColour(2, 3), PlayFolder::pictureColour("\\mominoki.bmp"))
        << "the edited maze in play pictures";
    // The first step takes the man to (2, 1), and the second pushes the box from (3, 1) to (4, 1).
    window.keys("rr");
    EXPECT_EQ(window.game().MazeGrid(4, 1), Box) << "the box was pushed";
    EXPECT_EQ(window.game().StepCount, 2);

    window.key(Qt::Key_Escape);
    EXPECT_EQ(window->Mode(), PlayMode::Editing);
    EXPECT_EQ(window.game().MazeGrid.dump(7, 6), designed);
    EXPECT_EQ(window.game().EditTool, GoalTool);
    EXPECT_EQ(window.game().StepCount, 0);
    EXPECT_EQ(window.folder().readText("data/M1.mzf"), file) << "nothing was saved";
    // The edits before the trial can still be taken back.
    window.key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(window.game().MazeGrid(2, 3), Goal) << "the storage place under the wall is back";
}

// With a limit of one step, a single push to the right solves the corridor. Going left first uses
// up that step, so the move back to the right goes over the limit. Both ends must return to the
// editor with the maze as it was designed.
TEST(TryingAMaze, TheEndOfTheGameBringsTheEditorBackAndRecordsNothing) {
    const std::vector<std::string> corridor = {"######", "# @$.#", "######"};
    struct {
        const char* keys;
        const char* note;
    } const ends[] = {{"r", "試しに遊んだ迷路が解けました"},
                      {"lr", "試しに遊んだ迷路は歩数の上限を超えました"}};
    for (const auto& end : ends) {
        auto window = startOn(corridor, 1);
        window.tick();
        window->Maze->Click();
        const std::string file = window.folder().readText("data/M1.mzf");
        window.key(Qt::Key_F5);
        window.keys(end.keys);
        EXPECT_EQ(window->Mode(), PlayMode::Editing) << end.keys;
        EXPECT_EQ(window.game().MazeGrid.dump(6, 3), gridFromNotation(corridor).dump(6, 3));
        const QLabel* note = window->Design.trialNote;
        EXPECT_EQ(note->text(), QString::fromUtf8(end.note));
        EXPECT_EQ(window.folder().readText("data/M1.mzf"), file) << "no limit written";
        EXPECT_FALSE(window.folder().exists("data/progress.json")) << "no result recorded";
    }
}

} // namespace
} // namespace kelmo::testing
