// SPDX-License-Identifier: MIT
// The board filling the window: a small maze shown large beside the side panel at its own scale,
// presses landing on the cell the player sees, the win's picture and message over the board, no
// empty strip when maximised or in full screen, and the original look as before.

// own
#include "game_window.h"
#include "view_room.h"
#include "options/option_values.h"
#include "view/scaled_view.h"

// GoogleTest
#include <gtest/gtest.h>

// Qt
#include <QTest>

namespace kelmo::testing {
namespace {

// Seven by seven, as the first maze: one box a push away from being stored.
const std::vector<std::string> Square = {
    "#######", //
    "#     #", //
    "# @$ .#", //
    "#     #", //
    "#     #", //
    "#     #", //
    "#######", //
};

QImage shown(GameWindow& window) {
    return window->View()->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Where the player sees the middle of a cell.
QPoint cellSeen(GameWindow& window, int column, int row) {
    return seen(*window, QPointF(32 + 48 * column + 24, 32 + 48 * row + 24));
}

// A window of the laptop's size, as the first start shows it there.
void showAsOnALaptop(GameWindow& window) {
    window.tick();
    window->resize(1366 - 2, 768 - 60);
    settle();
}

TEST(BoardFill, ASmallMazeIsShownLargeAndPlayedWhereItIsSeen) {
    GameWindow window = startOn(Square);
    showAsOnALaptop(window);
    const TScaledView& view = *window->View();
    ASSERT_TRUE(view.FillsBoard());
    const BoardFill& board = view.Board();
    // At least twice what the whole client area's scale gives it, and most of the height.
    EXPECT_GE(board.boardScale, 2 * view.Scale());
    EXPECT_GE(7 * 48 * board.boardScale, 0.6 * view.viewport()->height());

    // Each tile shows its picture: the middle of every cell has the retained image's colour.
    const QImage screen = shown(window);
    for (int c = 0; c < 7; ++c)
        for (int r = 0; r < 7; ++r)
            EXPECT_EQ(screen.pixelColor(cellSeen(window, c, r)), window.tileColour(c, r))
                << c << ", " << r;

    // A click walks the man there; a drag of the box pushes it, onto its storage place.
    QWidget* viewport = window->View()->viewport();
    QTest::mouseClick(viewport, Qt::LeftButton, {}, cellSeen(window, 1, 4));
    window->Session.walk.Finish();
    EXPECT_EQ(std::pair(window.game().ManX, window.game().ManY), std::pair(1, 4));
    QTest::mousePress(viewport, Qt::LeftButton, {}, cellSeen(window, 3, 2));
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, cellSeen(window, 4, 2));
    window->Session.walk.Finish();
    EXPECT_EQ(window.game().MazeGrid(4, 2), CellCode::Box) << window.game().MazeGrid.dump(7, 7);

    // The side panel keeps its own scale, and its buttons answer where they are seen.
    QWidget* button = window->btnMugen;
    QTest::mouseClick(viewport, Qt::LeftButton, {},
                      seen(*window, button->mapTo(window->Client(), button->rect().center())));
    EXPECT_TRUE(window.game().Unlimited) << "無制限 was pressed";
    EXPECT_TRUE(window.errors.empty());
}

TEST(BoardFill, TheStripNamesTheMazeByItsTitle) {
    GameWindow window([](PlayFolder& folder) {
        folder.writeMaze(1, Square, 100);
        folder.writeText("data/titles.tsv", "1\tfirst steps\t\tCorner Shop\n");
    });
    showAsOnALaptop(window);
    shown(window);
    EXPECT_EQ(window->shownTitle_.text, QStringLiteral("Corner Shop"));
    // Moves read no file: the index emptied meanwhile changes nothing until the maze changes.
    window.folder().writeText("data/titles.tsv", "");
    window.keys("r");
    shown(window);
    EXPECT_EQ(window->shownTitle_.text, QStringLiteral("Corner Shop")) << "read once per maze";
}

TEST(BoardFill, APressNearATilesEdgeIsOnTheTileItIsSeenOn) {
    GameWindow window = startOn(Square);
    showAsOnALaptop(window);
    const BoardFill& board = window->View()->Board();
    // One device pixel inside the right edge of the floor cell (4, 4), which the man walks to.
    const QPointF edge = board.origin +
                         QPointF(32 + 48 * 5 - 0.5, 32 + 48 * 4 + 24) * board.boardScale -
                         QPointF(board.source.topLeft()) * board.boardScale;
    QWidget* viewport = window->View()->viewport();
    QTest::mouseClick(viewport, Qt::LeftButton, {}, QPoint(int(edge.x()) - 1, int(edge.y())));
    window->Session.walk.Finish();
    EXPECT_EQ(std::pair(window.game().ManX, window.game().ManY), std::pair(4, 4));
}

TEST(BoardFill, TheWinsPictureAndMessageLieOverTheBoard) {
    GameWindow window = startOn(Square);
    showAsOnALaptop(window);
    window.keys("rr");
    ASSERT_EQ(window->Mode(), PlayMode::Ended);
    settle();
    const BoardFill& board = window->View()->Board();
    const QSize banner = window->Images[ClearedImage].image().size();
    EXPECT_TRUE(board.source.contains(QRect({240, 200}, banner)));
    ASSERT_TRUE(window->Note->isVisible());
    EXPECT_TRUE(board.source.contains(window->Note->geometry()));
    // The message shows over the board where its place is magnified to, not under it.
    const QImage screen = shown(window);
    const QPointF note =
        board.origin +
        QPointF(window->Note->geometry().center() - board.source.topLeft()) * board.boardScale;
    EXPECT_NE(screen.pixelColor(note.toPoint()), colors::SkyBlue);
    EXPECT_TRUE(window.errors.empty());
}

TEST(BoardFill, MaximisedAndFullScreenLeaveNoEmptyStrip) {
    GameWindow window = startOn(Square);
    window.tick();
    for (const bool fullScreen : {false, true}) {
        SCOPED_TRACE(fullScreen ? "full screen" : "maximised");
        if (fullScreen)
            window.key(Qt::Key_F11);
        else
            window->showMaximized();
        settle();
        EXPECT_EQ(window->isFullScreen(), fullScreen);
        const TScaledView& view = *window->View();
        // The panel's right edge on the viewport's right edge, the board area all the rest.
        const QRect panel = view.mapFromScene(QRectF(window->GroupBox1->geometry())).boundingRect();
        EXPECT_NEAR(panel.right(), view.viewport()->width() - 1, 1);
        EXPECT_NEAR(view.Board().area.right(), panel.left() - 1, 1);
        EXPECT_EQ(view.Board().area.left(), 0);
        EXPECT_EQ(view.Board().area.height(), view.viewport()->height());
    }
    window.key(Qt::Key_Escape);
    EXPECT_FALSE(window->isFullScreen()) << "Escape leaves full screen";
    window.key(Qt::Key_F11);
    window.key(Qt::Key_F11);
    EXPECT_FALSE(window->isFullScreen()) << "F11 leaves it too";
}

TEST(BoardFill, TheOriginalLookShowsTheClientAreaAsDocumented) {
    GameWindow window = startOn(Square);
    showAsOnALaptop(window);
    window->OptionMenu->Item(OptionItem::OriginalLook)->Click();
    settle();
    EXPECT_FALSE(window->View()->FillsBoard());
    EXPECT_FALSE(window->OptionMenu->Item(OptionItem::BoardFillsWindow)->Action()->isEnabled());
    window->OptionMenu->Item(OptionItem::OriginalLook)->Click();
    settle();
    EXPECT_TRUE(window->View()->FillsBoard());
    window->OptionMenu->Item(OptionItem::BoardFillsWindow)->Click();
    settle();
    EXPECT_FALSE(window->View()->FillsBoard());
    EXPECT_FALSE(window->Options.Get(BoardFillsWindow));
}

} // namespace
} // namespace kelmo::testing
