// SPDX-License-Identifier: MIT
// The client area shown at one scale: presses and mouse play land where the player sees them, to a
// tile's last pixel; the spare area is the window's colour, tiles stay crisp at whole scales and
// exact at scale 1, and the zoom commands choose and remember a scale.

// own
#include "game_window.h"
#include "view_room.h"
#include "options/option_values.h"
#include "view/scaled_view.h"

// GoogleTest
#include <gtest/gtest.h>

// Qt
#include <QScreen>
#include <QTest>

namespace kelmo::testing {
namespace {

QPoint seen(GameWindow& window, QPointF client) {
    return kelmo::testing::seen(*window, client);
}

// The whole client area at one scale, as without the board filling the window.
void oneScale(OptionsStore& options) {
    options.Set(BoardFillsWindow, false);
}

QImage shown(GameWindow& window) {
    return window->View()->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The window's scale, and whether the board fills the window.
class AtScale : public ::testing::TestWithParam<std::tuple<double, bool>> {};

TEST_P(AtScale, PressesLandWhereThePlayerSeesThem) {
    const auto [scale, fills] = GetParam();
    GameWindow window([](PlayFolder& folder) { folder.writeMaze(1, Room, 100); },
                      [&](OptionsStore& options) { options.Set(BoardFillsWindow, fills); });
    window.tick();
    window->ShowAtScale(scale);
    settle();
    EXPECT_NEAR(window->Scale(), scale, 0.01);
    EXPECT_EQ(window->View()->FillsBoard(), fills);
    QWidget* viewport = window->View()->viewport();

    // Mouse play: a click on the floor below the man walks him there; a drag of the box one cell
    // to the right pushes it there, the man walking round to push.
    QTest::mouseClick(viewport, Qt::LeftButton, {},
                      seen(window, QPointF(32 + 48 + 24, 32 + 96 + 24)));
    window->Session.walk.Finish();
    EXPECT_EQ(std::pair(window.game().ManX, window.game().ManY), std::pair(1, 2));
    QTest::mousePress(viewport, Qt::LeftButton, {},
                      seen(window, QPointF(32 + 144 + 24, 32 + 48 + 24)));
    QTest::mouseMove(viewport, seen(window, QPointF(32 + 192 + 24, 32 + 48 + 24)));
    QTest::mouseRelease(viewport, Qt::LeftButton, {},
                        seen(window, QPointF(32 + 192 + 24, 32 + 48 + 24)));
    window->Session.walk.Finish();
    EXPECT_EQ(window.game().MazeGrid(4, 1), CellCode::Box) << window.game().MazeGrid.dump(7, 4);

    // A side-panel button.
    QWidget* button = window->btnMugen;
    const QPoint buttonCentre = button->mapTo(window->Client(), button->rect().center());
    QTest::mouseClick(viewport, Qt::LeftButton, {}, seen(window, buttonCentre));
    EXPECT_TRUE(window.game().Unlimited) << "無制限 was pressed";

    // An editor cell: the designing grid's 32-pixel cells lie over the board from (32, 32).
    window->Maze->Click();
    ASSERT_EQ(window.game().EditCellWidth, 32);
    QTest::mouseClick(viewport, Qt::LeftButton, {},
                      seen(window, QPointF(32 + 32 * 3 + 16, 32 + 32 * 2 + 16)));
    EXPECT_EQ(window.game().MazeGrid(3, 2), CellCode::Wall) << window.game().MazeGrid.dump(7, 4);
    EXPECT_EQ(window.pixel(32 + 32 * 3 + 16, 32 + 32 * 2 + 16),
              PlayFolder::pictureColour("\\mominoki.bmp"));
    EXPECT_TRUE(window.errors.empty());
}

// The last screen pixel of a tile, right and below, still belongs to that tile at any scale: a
// press there walks the man onto it (with rounding it fell on the wall below).
TEST_P(AtScale, APressAtATilesLastPixelLandsInThatTile) {
    const auto [scale, fills] = GetParam();
    GameWindow window([](PlayFolder& folder) { folder.writeMaze(1, Room, 100); },
                      [&](OptionsStore& options) { options.Set(BoardFillsWindow, fills); });
    window.tick();
    window->ShowAtScale(scale);
    settle();
    const QRectF tile(32 + 48, 32 + 96, 48, 48); // the floor below the man
    QPoint last = seen(window, tile.center());
    auto inside = [&](QPoint p) { // the tile's own pixels, not its right and bottom edges
        const TScaledView& view = *window->View();
        const QPointF at =
            view.FillsBoard() ? QPointF(boardPixelAt(view.Board(), p)) : view.mapToScene(p);
        return at.x() >= tile.left() && at.x() < tile.right() && at.y() >= tile.top() &&
               at.y() < tile.bottom();
    };
    while (inside(last + QPoint(1, 0)))
        last.rx()++;
    while (inside(last + QPoint(0, 1)))
        last.ry()++;

    QTest::mouseClick(window->View()->viewport(), Qt::LeftButton, {}, last);
    window->Session.walk.Finish();
    EXPECT_EQ(std::pair(window.game().ManX, window.game().ManY), std::pair(1, 2))
        << "pressed at " << last.x() << ", " << last.y();
}

INSTANTIATE_TEST_SUITE_P(Scales, AtScale,
                         ::testing::Combine(::testing::Values(0.5, 0.75, 0.78, 1.0, 1.5, 2.0),
                                            ::testing::Bool()));

TEST(ScaledView, AtScaleOneTheOriginalLookShowsTheClientAreaPixelForPixel) {
    GameWindow window([](PlayFolder& folder) { folder.writeMaze(1, Room, 100); },
                      [](OptionsStore& options) { options.Set(OriginalLook, true); });
    window.tick();
    settle();
    ASSERT_EQ(window->Scale(), 1.0);
    ASSERT_FALSE(window->View()->FillsBoard());
    const QImage screen = shown(window);
    const QPoint origin = seen(window, QPointF(0, 0));
    // All of the client area left of the side panel, where no control is shown.
    const QRect board(0, 0, window->GroupBox1->x(), window->Client()->height());
    const QImage& canvas = window->Canvas.image();
    int differing = 0;
    for (int y = board.top(); y <= board.bottom(); ++y)
        for (int x = board.left(); x <= board.right(); ++x)
            differing += screen.pixel(origin + QPoint(x, y)) != canvas.pixel(x, y);
    EXPECT_EQ(differing, 0);
}

TEST(ScaledView, WholeScalesKeepTilesCrisp) {
    GameWindow window([](PlayFolder& folder) { folder.writeMaze(1, Room, 100); }, oneScale);
    window.tick();
    window->ShowAtScale(2.0);
    settle();
    ASSERT_EQ(window->Scale(), 2.0);
    // Across the edge between the wall at column 0 and the man at column 1, row 1: only the two
    // pictures' own colours, no blend between them.
    const QImage screen = shown(window);
    const QColor wall = window.tileColour(0, 1), man = window.tileColour(1, 1);
    for (int x = 32 + 48 - 6; x < 32 + 48 + 6; ++x) {
        const QColor colour = screen.pixelColor(seen(window, QPointF(x + 0.25, 32 + 48 + 24)));
        EXPECT_TRUE(colour == wall || colour == man)
            << "x " << x << ": " << colour.name().toStdString();
    }
}

TEST(ScaledView, MaximisedTheSpareAreaIsTheWindowColour) {
    GameWindow window([](PlayFolder& folder) { folder.writeMaze(1, Room, 100); }, oneScale);
    window.tick();
    window->showMaximized();
    settle();
    EXPECT_GT(window->Scale(), 1.0);
    const QImage screen = shown(window);
    const QPoint topLeft = seen(window, QPointF(0, 0));
    ASSERT_GT(topLeft.x(), 1) << "a wide screen leaves room at the sides";
    for (int y = 0; y < screen.height(); y += 7) {
        EXPECT_EQ(screen.pixelColor(0, y), colors::SkyBlue) << y;
        EXPECT_EQ(screen.pixelColor(screen.width() - 1, y), colors::SkyBlue) << y;
    }
}

TEST(ScaledView, ZoomCommandsChooseAndRememberTheScale) {
    GameWindow window([](PlayFolder& folder) { folder.writeMaze(1, Room, 100); });
    TOptionsMenu& menu = *window->OptionMenu;
    menu.Item(OptionItem::ZoomOut)->Click();
    settle();
    EXPECT_NEAR(window->Scale(), 5.0 / 6, 0.01);
    EXPECT_NEAR(window->Options.Get(ZoomScale), 5.0 / 6, 1e-9);

    menu.Item(OptionItem::ZoomIn)->Click();
    menu.Item(OptionItem::ZoomIn)->Click();
    settle();
    const QRect area = window->screen()->availableGeometry();
    EXPECT_GT(window->Scale(), 1.0);
    EXPECT_TRUE(area.contains(window->frameGeometry()))
        << "as large as the screen allows, and no larger";

    menu.Item(OptionItem::ZoomFit)->Click();
    settle();
    EXPECT_NEAR(window->Scale(), 1.0, 1e-9);
    EXPECT_EQ(window->Options.Get(ZoomScale), 0.0) << "fitting the screen is the default again";

    window->Options.Set(ZoomScale, 0.5);
    TKelmo next(window.folder().path()); // the next start, in the same play folder
    next.show();
    settle();
    EXPECT_NEAR(next.Scale(), 0.5, 0.01) << "the next start remembers the zoom";
}

TEST(ScaledView, ZoomingInNeverMakesTheWindowSmaller) {
    // Shown larger than the screen has room for, as a window fitted before the window manager
    // told its frame is: Ctrl+Plus keeps the scale rather than shrinking the window to fit.
    GameWindow window([](PlayFolder& folder) { folder.writeMaze(1, Room, 100); });
    window->ShowAtScale(2.0);
    settle();
    const double before = window->Scale();
    ASSERT_GT(before, window->FitScale(4.0));
    window.key(Qt::Key_Plus, Qt::ControlModifier);
    settle();
    EXPECT_GE(window->Scale(), before - 1e-9);
}

} // namespace
} // namespace kelmo::testing
