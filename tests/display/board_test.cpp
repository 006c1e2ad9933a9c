// SPDX-License-Identifier: MIT
// Drawing the board: the code-to-picture mapping read back from the retained image, the status
// fields, the board clear, and the step-limit change a redraw can set off.

// own
#include "game_window.h"
#include "platform/edit.h"

// GoogleTest
#include <gtest/gtest.h>

// Qt
#include <QFont>
#include <QImage>

// std
#include <cstdint>
#include <vector>

namespace kelmo::testing {
namespace {

TEST(Board, FullRedrawMapsEveryCodeToItsPicture) {
    GameWindow window([](PlayFolder& folder) { folder.writeMaze(1, {"#@$.*+"}, 100); });
    window.tick();
    GameState& game = window.game();
    game.GridWidth = 12;
    game.GridHeight = 1;
    const std::int32_t strange[] = {4, 5, 7, 10, -1, 0};
    for (int i = 0; i < 6; ++i)
        game.MazeGrid(6 + i, 0) = strange[i];
    window->cls();
    window->Gamen();

    const struct {
        int column;
        const char* picture; // nullptr: nothing drawn, the cleared board shows
    } expected[] = {{0, "\\mominoki.bmp"}, {1, "\\ErzaL.bmp"}, {2, "\\yuki.bmp"},
                    {3, "\\Pl.bmp"},       {4, "\\yuki.bmp"},  {5, "\\ErzaL.bmp"},
                    {6, nullptr},          {7, nullptr},       {8, nullptr},
                    {9, nullptr},          {10, nullptr},      {11, "\\Back.bmp"}};
    for (const auto& cell : expected) {
        const QColor wanted =
            cell.picture ? PlayFolder::pictureColour(cell.picture) : colors::SkyBlue;
        EXPECT_EQ(window.tileColour(cell.column, 0), wanted) << "column " << cell.column;
    }
    // Two men: the later one in column order is the man.
    EXPECT_EQ(game.ManX, 5);
    EXPECT_EQ(game.ManY, 0);
    EXPECT_TRUE(game.PlayActive);
    EXPECT_EQ(game.AskFileOnLoad, 0);
}

TEST(Board, RedrawWritesTheStatusFields) {
    GameWindow window([](PlayFolder& folder) { folder.writeMaze(1, {"#@$.#"}, 100); });
    window.game().StepCount = 17;
    window.game().MazeCount = 30;
    window.game().GridWidth = 0;
    window->Gamen();
    EXPECT_EQ(window->Edtstep->Text(), QStringLiteral("17"));
    EXPECT_EQ(window->LblMax->Caption(), QStringLiteral("30"));
    EXPECT_TRUE(window->EdtPT->Text().contains(':')) << "the time of day, not an elapsed time";
}

// The step counter lays its text out without shaping, as it changes on every move: every number
// looks exactly as in a field laid out as usual. Every pair of digits shows in 100 to 999.
TEST(Board, TheStepCounterShowsEveryNumberAsAShapedFieldDoes) {
    GameWindow window([](PlayFolder& folder) { folder.writeMaze(1, {"#@$.#"}, 100); });
    TEdit& counter = *window->Edtstep;
    TEdit shaped(counter.parentWidget());
    shaped.setGeometry(counter.geometry());
    QFont font = counter.font();
    font.setStyleStrategy(QFont::PreferDefault);
    ASSERT_NE(font, counter.font());
    shaped.setFont(font);
    shaped.SetReadOnly(true);
    shaped.show();

    std::vector<std::int32_t> numbers = {1000, 20471, 99999};
    for (std::int32_t n = 0; n < 1000; n = n == 9 ? 100 : n + 1)
        numbers.push_back(n);
    for (const std::int32_t n : numbers) {
        counter.SetTextSilently(n);
        shaped.SetTextSilently(n);
        ASSERT_EQ(counter.grab().toImage(), shaped.grab().toImage()) << n << " steps";
    }
}

TEST(Board, ADifferentLimitRewritesTheMazeBeforeDrawing) {
    GameWindow window([](PlayFolder& folder) { folder.writeMaze(1, {"#@$.#"}, 300); });
    window.folder().writeMaze(1, {"#@$.#"}, 300);
    window.game().StepLimit = 300;
    window->Gamen();
    EXPECT_EQ(window.folder().readNumbers("data/M1.mzf")[1], 300) << "same text, no write";
    window.game().StepLimit = 250;
    window->Gamen();
    EXPECT_EQ(window.folder().readNumbers("data/M1.mzf")[1], 250);
    EXPECT_EQ(window->UDStep->Position(), 250);
}

TEST(Board, ClearPaintsTheWholeAreaSkyBlueAndReArmsTheBump) {
    GameWindow window([](PlayFolder& folder) { folder.writeMaze(1, {"#@$.#"}, 100); });
    window.tick();
    window->oto3(16);
    window->cls();
    for (const QPoint at : {QPoint(0, 0), QPoint(100, 60), QPoint(1000, 900), QPoint(1279, 979)})
        EXPECT_EQ(window.pixel(at.x(), at.y()), colors::SkyBlue) << at.x() << "," << at.y();
    EXPECT_EQ(window->MPly3.OpenedFile(), window.folder().file("音源/Ahh!.wav"));
    EXPECT_TRUE(window.game().PlayActive);
    EXPECT_EQ(window.game().MazeGrid(1, 0), CellCode::Man);
}

TEST(Board, APictureIsDrawnAtItsOwnSize) {
    GameWindow window;
    window->cls();
    window->Images[ManLeftImage].SetSize(40, 40);
    window->DrawCell(window->Images[ManLeftImage], 2, 1);
    EXPECT_EQ(window.pixel(128, 80), QColor(Qt::white));
    EXPECT_EQ(window.pixel(167, 119), QColor(Qt::white));
    EXPECT_EQ(window.pixel(168, 119), colors::SkyBlue);
    EXPECT_EQ(window.pixel(167, 120), colors::SkyBlue);
}

} // namespace
} // namespace kelmo::testing
