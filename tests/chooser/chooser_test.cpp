// SPDX-License-Identifier: MIT
// The maze chooser: what it lists, its thumbnails, its filter, and a choice that is exactly the
// maze number typed into the side panel.

// own
#include "chooser/chooser_dialog.h"
#include "game_window.h"
#include "options/option_values.h"

// Qt
#include <QTest>

// GoogleTest
#include <gtest/gtest.h>

namespace kelmo::testing {
namespace {

// Small mazes are written to a play folder, a game window is started on it, and the chooser is
// opened and read through its models and widgets. Captions, thumbnails, groups and filters are
// compared with what the folder holds, and choices are made by key, double click and button. The
// catalogue works behind the dialog, so the helper that opens it lets that work settle before
// anything is read. The last test makes the same choice by dialog and by typing in two separate
// windows and compares the outcomes.
const std::vector<std::string> OnePush = {"#######", "#@  $.#", "#######"};
const std::vector<std::string> TwoBoxes = {"######", "#@$ .#", "# $ .#", "######"};
const std::vector<std::string> Corridor = {"#####", "#@$.#", "#####"};

// Mazes 1 .. 3 with files, maze 4 without one.
void threeMazeFolder(PlayFolder& folder) {
    // The settings announce four mazes with maze 1 current, but only three files follow.
    folder.writeSettings(4, 1);
    folder.writeMaze(1, OnePush, 150);
    folder.writeMaze(2, TwoBoxes, 80);
    folder.writeMaze(3, Corridor, 20);
}

// Maze 1 solved once in 3 steps, and started again.
void solveFirst(GameWindow& window) {
    // In OnePush the man walks two cells and pushes the box once onto its goal, hence 3 steps and
    // 1 push in the captions.
    window.tick();
    window.keys("rrr");
    window->BitInit->click();
}

// The dialog belongs to the window, so the reference must not outlive it. Tests call this again
// after closing the dialog or changing an option, to read fresh thumbnails.
ChooserDialog& openChooser(GameWindow& window) {
    window->ChooserClick();
    ChooserDialog& chooser = *window->Chooser;
    QCoreApplication::processEvents();
    // Two rounds are needed: thumbnails are requested only once the view has been shown, so the
    // first settling cannot cover them.
    window->Catalogue->settle();
    QCoreApplication::processEvents(); // the view asks for the thumbnails of what it shows
    window->Catalogue->settle();
    return chooser;
}

// Takes a maze number counted from 1 and reads the chooser's own model. The filter tests look at
// the list's model instead, where rows shift when mazes are hidden.
QString caption(ChooserDialog& chooser, int number) {
    return chooser.model().index(number - 1).data(Qt::DisplayRole).toString();
}

TEST(Chooser, ListsEveryMazeWithItsFiguresAndTheBest) {
    GameWindow window(threeMazeFolder);
    solveFirst(window);
    ChooserDialog& chooser = openChooser(window);
    EXPECT_TRUE(chooser.isVisible());
    EXPECT_EQ(chooser.windowTitle(), QStringLiteral("迷路一覧"));
    EXPECT_EQ(chooser.model().rowCount(), 4);
    // The file was written with a limit of 150; the solution in 3 steps has brought it down to 3.
    EXPECT_EQ(caption(chooser, 1), QStringLiteral("1　7×3\n箱 1・上限 3\n✔ 3歩・1押し"));
    EXPECT_EQ(caption(chooser, 2), QStringLiteral("2　6×4\n箱 2・上限 80\n未解決"));
    EXPECT_EQ(caption(chooser, 3), QStringLiteral("3　5×3\n箱 1・上限 20\n未解決"));
    // A maze without a file keeps its place in the list, so row and number stay in step.
    EXPECT_EQ(caption(chooser, 4), QStringLiteral("4\nファイルがありません"));
    EXPECT_EQ(chooser.selectedNumber(), 1) << "the maze in play is selected";
    EXPECT_TRUE(chooser.replayButton()->isEnabled());
}

TEST(Chooser, EveryCardHasRoomForItsThreeLines) {
    GameWindow window(threeMazeFolder);
    solveFirst(window);
    ChooserDialog& chooser = openChooser(window);
    const QListView& list = *chooser.list();
    // What the card has below its picture is left for the text, which needs three lines as in the
    // caption of a solved maze.
    const int textHeight =
        list.visualRect(list.model()->index(0, 0)).height() - list.iconSize().height();
    EXPECT_GE(textHeight, 3 * list.fontMetrics().lineSpacing())
        << "a card sized while its maze was still being read keeps room for its figures";
}

TEST(Chooser, ThumbnailsShowTheMazeInTheThemesPictures) {
    GameWindow window(threeMazeFolder);
    solveFirst(window);
    ChooserDialog& chooser = openChooser(window);
    const QImage thumbnail = chooser.model().index(0).data(Qt::DecorationRole).value<QImage>();
    // A wrong size would shift every sample below, so the test stops here.
    ASSERT_EQ(thumbnail.size(), ThumbnailSize);
    // 7 × 3 cells of 16 pixels, centred: the maze starts at (19, 31).
    const auto cell = [&](int c, int r) {
        // Adding 8 reads the middle of a cell: the box in cell (4, 1) is sampled at pixel (91,
        // 55).
        return QColor(thumbnail.pixel(19 + 16 * c + 8, 31 + 16 * r + 8));
    };
    // These four samples are a wall, the man, the box and the goal, in that order.
    EXPECT_EQ(cell(0, 0), PlayFolder::pictureColour("\\mominoki.bmp"));
    EXPECT_EQ(cell(1, 1), PlayFolder::pictureColour("\\ErzaL.bmp"));
    EXPECT_EQ(cell(4, 1), PlayFolder::pictureColour("\\yuki.bmp"));
    EXPECT_EQ(cell(5, 1), PlayFolder::pictureColour("\\Pl.bmp"));
    // This pixel lies in the margin left of and above the maze, where the background shows.
    EXPECT_EQ(QColor(thumbnail.pixel(2, 2)), QColor(166, 202, 240));

    chooser.reject();
    window->ChooseTheme(2);
    openChooser(window);
    const QImage cat = chooser.model().index(0).data(Qt::DecorationRole).value<QImage>();
    // The same wall cell (0, 0) as before, now in the second theme's picture.
    EXPECT_EQ(QColor(cat.pixel(19 + 8, 31 + 8)), PlayFolder::pictureColour("\\FishBone.bmp"))
        << "another theme draws anew";
}

TEST(Chooser, ThumbnailsLeaveTheFloorOutsideTheWallsInTheBackgroundAsTheBoardDoes) {
    // Three floor cells above the wall, outside it; the floor inside is the man's.
    const std::vector<std::string> OpenGround = {"   ####", "####  #", "#@$ . #", "#######"};
    GameWindow window([&](PlayFolder& folder) {
        folder.writeSettings(1, 1);
        folder.writeMaze(1, OpenGround, 50);
    });
    window.tick();
    // The sky blue is the colour that the margin of a thumbnail has.
    const QColor skyBlue(166, 202, 240), floor = PlayFolder::pictureColour("\\Back.bmp");
    // 7 × 4 cells of 16 pixels, centred: the maze starts at (19, 23).
    const auto cell = [](const QImage& thumbnail, int c, int r) {
        return QColor(thumbnail.pixel(19 + 16 * c + 8, 23 + 16 * r + 8));
    };
    // With the option on, outside cells take the background; with it off, they are drawn as floor.
    const struct {
        bool emptyOutside;
        QColor outside;
    } looks[] = {{true, skyBlue}, {false, floor}};
    for (const auto& look : looks) {
        window->Options.Set(EmptyOutsideWalls, look.emptyOutside);
        ChooserDialog& chooser = openChooser(window);
        const QImage thumbnail = chooser.model().index(0).data(Qt::DecorationRole).value<QImage>();
        // Columns 0 to 2 of the top row are the open cells outside the wall.
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(cell(thumbnail, c, 0), look.outside) << "outside cell " << c;
        EXPECT_EQ(cell(thumbnail, 3, 0), PlayFolder::pictureColour("\\mominoki.bmp"));
        EXPECT_EQ(cell(thumbnail, 3, 2), floor) << "the floor inside stays floor";
        // Closed before the option changes, so that the next pass opens the chooser anew.
        chooser.reject();
    }
    // The original look draws every cell as the documented board does.
    window->Options.Set(EmptyOutsideWalls, true);
    // The outside option is on as well, so floor in the corner shows that the original look
    // overrides it.
    window->Options.Set(OriginalLook, true);
    ChooserDialog& chooser = openChooser(window);
    const QImage original = chooser.model().index(0).data(Qt::DecorationRole).value<QImage>();
    EXPECT_EQ(cell(original, 0, 0), floor);
}

TEST(Chooser, OpensFromTheOptionsMenuAndOnF3) {
    GameWindow window(threeMazeFolder);
    solveFirst(window);
    window->OptionMenu->Item(OptionItem::MazeList)->Click();
    // The pointer is dereferenced next, so a missing dialog has to end the test.
    ASSERT_NE(window->Chooser, nullptr);
    EXPECT_TRUE(window->Chooser->isVisible());
    // The dialog has to be closed first, or its being visible after F3 would prove nothing.
    window->Chooser->reject();
    window.key(Qt::Key_F3);
    EXPECT_TRUE(window->Chooser->isVisible());
    EXPECT_EQ(window.game().StepCount, 0) << "F3 is no move";
}

TEST(Chooser, ListsNoMoreMazesThanTheSelectorReachesAndSaysSo) {
    struct Count {
        std::int32_t inSettings;
        int listed;
        bool told;
    };
    // The cases sit on both sides of the limit: 1000 is listed in full without a note, 1001 is cut
    // to 1000 with one. The last count still fits in 32 bits and shows that a huge setting is cut
    // as well.
    for (const Count c : {Count{4, 4, false}, Count{1000, 1000, false}, Count{1001, 1000, true},
                          Count{2000000000, 1000, true}}) {
        SCOPED_TRACE(c.inSettings);
        GameWindow window([&](PlayFolder& folder) {
            folder.writeSettings(c.inSettings, 1);
            folder.writeMaze(1, OnePush, 150);
        });
        window.tick();
        ChooserDialog& chooser = openChooser(window);
        EXPECT_EQ(chooser.model().rowCount(), c.listed);
        EXPECT_EQ(chooser.countNote()->isVisible(), c.told);
        // The note carries its text even while it is hidden, so this holds in each case.
        EXPECT_EQ(chooser.countNote()->text(), QStringLiteral("迷路 1000 まで表示"));
        // Nothing is solved here, so the limit is still the 150 from the file.
        EXPECT_EQ(caption(chooser, 1), QStringLiteral("1　7×3\n箱 1・上限 150\n未解決"));
    }
}

// Maze 1 shipped, mazes 2 and 3 imported from a file, a paste after them with a file missing.
void groupedFolder(PlayFolder& folder) {
    threeMazeFolder(folder);
    // Raises the count from the 4 set by threeMazeFolder to 5, so it has to come after that call.
    folder.writeSettings(5, 1);
    folder.writeMaze(5, Corridor, 20);
    // The tab-separated columns are number, source, time and title. Lines that agree in source and
    // time form a group, and an empty source stands for a paste.
    folder.writeText("data/titles.tsv", "1\tteaching\t\tFirst Push\r\n"
                                        "2\tfriends.txt\t2026-12-17 20:30\tTwo Boxes\r\n"
                                        "3\tfriends.txt\t2026-12-17 20:30\t\r\n"
                                        "4\t\t2026-12-18 09:05\tGone\r\n"
                                        "5\t\t2026-12-18 09:05\tCorridor\r\n");
}

TEST(Chooser, GroupsTheMazesByWhereTheyCameFromAndShowsTheirTitles) {
    GameWindow window(groupedFolder);
    window.tick();
    ChooserDialog& chooser = openChooser(window);
    // A title takes the first line, and the size moves down to join the boxes and the limit, so
    // the card still has three lines.
    EXPECT_EQ(caption(chooser, 1), QStringLiteral("1　First Push\n7×3・箱 1・上限 150\n未解決"));
    EXPECT_EQ(caption(chooser, 3), QStringLiteral("3　5×3\n箱 1・上限 20\n未解決"))
        << "an empty title keeps the card as it was";
    // Its title, Gone, is not shown, because the maze has no file.
    EXPECT_EQ(caption(chooser, 4), QStringLiteral("4\nファイルがありません"));

    QComboBox* groups = chooser.groupBox();
    // One entry for the whole list and three for the groups.
    ASSERT_EQ(groups->count(), 4);
    EXPECT_EQ(groups->itemText(0), QStringLiteral("すべての迷路（5）"));
    EXPECT_EQ(groups->itemText(1), QStringLiteral("teaching（1）"));
    EXPECT_EQ(groups->itemText(2), QStringLiteral("friends.txt 2026-12-17 20:30（2–3）"));
    // Mazes 4 and 5 have no source but the same time, so they share one entry labelled as a paste.
    EXPECT_EQ(groups->itemText(3), QStringLiteral("貼り付け 2026-12-18 09:05（4–5）"));

    QAbstractItemModel* shown = chooser.list()->model();
    // The arguments are the first and last maze number of the group.
    chooser.showGroup(2, 3);
    ASSERT_EQ(shown->rowCount(), 2);
    EXPECT_EQ(shown->index(0, 0).data(MazeListModel::NumberRole).toInt(), 2);
    EXPECT_EQ(chooser.selectedNumber(), 2) << "the current maze 1 is not in the group";
    EXPECT_EQ(groups->currentIndex(), 2);
    chooser.unsolvedOnly()->click();
    // Mazes 2 and 3 are both unsolved, so the count stays at 2; had the second filter replaced the
    // first, it would be 5.
    EXPECT_EQ(shown->rowCount(), 2) << "both filters hold together";
    // Zero for both ends lifts the group filter. The other filter is still on, but with nothing
    // solved it hides no maze.
    chooser.showGroup(0, 0);
    EXPECT_EQ(shown->rowCount(), 5);
    EXPECT_EQ(groups->currentIndex(), 0);
}

// Without data/titles.tsv there is nothing to group by, and the list must still be complete.
TEST(Chooser, AFolderWithoutTitlesShowsNoGroupBox) {
    GameWindow window(threeMazeFolder);
    window.tick();
    ChooserDialog& chooser = openChooser(window);
    EXPECT_FALSE(chooser.groupBox()->isVisible());
    EXPECT_EQ(chooser.list()->model()->rowCount(), 4);
}

TEST(Chooser, UnsolvedOnlyHidesTheSolvedMazes) {
    GameWindow window(threeMazeFolder);
    solveFirst(window);
    ChooserDialog& chooser = openChooser(window);
    // This is the filtered model behind the view; its row count changes with the check box.
    QAbstractItemModel* shown = chooser.list()->model();
    EXPECT_EQ(shown->rowCount(), 4);
    chooser.unsolvedOnly()->click();
    // Mazes 2, 3 and 4 remain: a maze without a file counts as unsolved.
    ASSERT_EQ(shown->rowCount(), 3);
    EXPECT_EQ(shown->index(0, 0).data(MazeListModel::NumberRole).toInt(), 2);
    EXPECT_EQ(chooser.selectedNumber(), 2)
        << "the hidden maze gives its selection to the first shown";
    EXPECT_FALSE(chooser.replayButton()->isEnabled()) << "an unsolved maze has nothing to replay";
    chooser.unsolvedOnly()->click();
    EXPECT_EQ(shown->rowCount(), 4);
}

TEST(Chooser, KeysMoveAndEnterChooses) {
    GameWindow window(threeMazeFolder);
    solveFirst(window);
    ChooserDialog& chooser = openChooser(window);
    // End goes to maze 4, so a maze without a file can be selected too.
    QTest::keyClick(chooser.list(), Qt::Key_End);
    EXPECT_EQ(chooser.selectedNumber(), 4);
    QTest::keyClick(chooser.list(), Qt::Key_Home);
    // Starting from Home makes this step independent of where End left the selection.
    QTest::keyClick(chooser.list(), Qt::Key_Right);
    EXPECT_EQ(chooser.selectedNumber(), 2);
    QTest::keyClick(chooser.list(), Qt::Key_Return);
    EXPECT_FALSE(chooser.isVisible());
    EXPECT_EQ(window.game().MazeNo, 2);
    // The choice must reach the side panel as well as the game.
    EXPECT_EQ(window->edtMN->Text(), QStringLiteral("2"));
    EXPECT_TRUE(window.errors.empty());
}

TEST(Chooser, ADoubleClickChooses) {
    GameWindow window(threeMazeFolder);
    solveFirst(window);
    ChooserDialog& chooser = openChooser(window);
    QListView* list = chooser.list();
    // Row 2 is maze 3. The rectangle is in viewport coordinates, which is why the clicks go to the
    // viewport and not to the list.
    const QRect third = list->visualRect(list->model()->index(2, 0));
    // A real double click begins with a single one, so the selection is made first.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, third.center());
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, third.center());
    EXPECT_EQ(window.game().MazeNo, 3);
}

// Everything a player can see or find on disk after a choice.
struct Outcome {
    std::string grid;
    std::int32_t mazeNo, stepLimit, stepCount;
    QString edtMN, maxstep;
    int upDown, udStep;
    QImage board;
    std::string files;
};

// Called while the window still lives, since it copies from the game, the side panel, the canvas
// and the folder.
Outcome outcomeOf(GameWindow& window) {
    const GameState& g = window.game();
    std::string files;
    // The progress file differs only in the time of the best, written once in each game.
    for (const char* name : {"data/M1.mzf", "data/M2.mzf", "data/M3.mzf", "data/S.txt"})
        files += window.folder().readText(name) + "|";
    // The values fill Outcome by position, so their order must match its fields.
    return {g.MazeGrid.dump(g.GridWidth, g.GridHeight),
            g.MazeNo,
            g.StepLimit,
            g.StepCount,
            window->edtMN->Text(),
            window->Maxstep->Text(),
            window->UpDownMaze->Position(),
            window->UDStep->Position(),
            window->Canvas.image(),
            files};
}

TEST(Chooser, AChoiceIsTheNumberTypedIntoTheMazeBox) {
    // Maze 3 is a change of maze, while maze 1 is the one in play and is chosen again.
    for (int number : {3, 1}) {
        Outcome chosen, typed;
        {
            // Each way has its own window and folder in its own scope, so neither can affect the
            // other.
            GameWindow window(threeMazeFolder);
            solveFirst(window);
            // One step is under way when the choice is made, so a step count left over from it
            // would show.
            window.keys("r");
            ChooserDialog& chooser = openChooser(window);
            // No filter is on, so row number - 1 is the maze wanted.
            chooser.list()->setCurrentIndex(chooser.list()->model()->index(number - 1, 0));
            chooser.chooseButton()->click();
            chosen = outcomeOf(window);
        }
        {
            GameWindow window(threeMazeFolder);
            solveFirst(window);
            window.keys("r");
            window->edtMN->setFocus();
            // The typed digit has to replace the number in the box, not be added to it.
            window->edtMN->selectAll();
            QTest::keyClicks(window->edtMN, QString::number(number));
            typed = outcomeOf(window);
        }
        // Names the maze in a failure message, as the comparisons below are the same for both.
        SCOPED_TRACE(number);
        EXPECT_EQ(chosen.grid, typed.grid);
        EXPECT_EQ(chosen.mazeNo, typed.mazeNo);
        EXPECT_EQ(chosen.stepLimit, typed.stepLimit);
        EXPECT_EQ(chosen.stepCount, typed.stepCount);
        EXPECT_EQ(chosen.edtMN, typed.edtMN);
        EXPECT_EQ(chosen.maxstep, typed.maxstep);
        EXPECT_EQ(chosen.upDown, typed.upDown);
        EXPECT_EQ(chosen.udStep, typed.udStep);
        EXPECT_EQ(chosen.board, typed.board);
        EXPECT_EQ(chosen.files, typed.files);
    }
}

} // namespace
} // namespace kelmo::testing
