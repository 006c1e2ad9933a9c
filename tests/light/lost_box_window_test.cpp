// SPDX-License-Identifier: MIT
// The board's warnings read back from the retained image: dead floor a little darker from the
// first redraw, a box marked the moment a push loses it, the mark gone when the push is taken
// back, and nothing of it in the original look or with its option off.
// own
#include "corner_stone.h"
#include "display/warning_looks.h"
#include "game_window.h"
#include "light/light_lamp.h"
#include "options/option_values.h"
#include "view/scaled_view.h"

// GoogleTest
#include <gtest/gtest.h>

// Qt
#include <QCoreApplication>
#include <QLabel>

namespace kelmo::testing {
namespace {

QColor floorColour() {
    return PlayFolder::pictureColour("\\Back.bmp");
}
QColor darker(const QColor& c) {
    return QColor(c.red() * 3 / 4, c.green() * 3 / 4, c.blue() * 3 / 4);
}

struct Warnings : ::testing::Test {
    explicit Warnings(const std::function<void(OptionsStore&)>& choices = {})
        : window([](PlayFolder& folder) { folder.writeMaze(1, CornerStone, 100); }, choices) {
        window.tick();
    }
    GameWindow window;

    // Whether the box's tile shows the mark: red at the frame's middle on the left.
    bool marked(int column, int row) {
        return window.pixel(32 + 48 * column + 2, 32 + 48 * row + 24) == LostBoxColour;
    }
    bool noteShown() {
        auto* note = window->Client()->findChild<QLabel*>(QStringLiteral("LostBoxNote"));
        return note && note->isVisible();
    }
};

TEST_F(Warnings, DeadFloorIsDarkerFromTheFirstRedraw) {
    EXPECT_EQ(window.tileColour(5, 1), darker(floorColour())) << "a corner";
    EXPECT_EQ(window.tileColour(2, 1), darker(floorColour())) << "along a wall without a place";
    EXPECT_EQ(window.tileColour(2, 3), floorColour()) << "on the way to the storage place";
    EXPECT_EQ(window.tileColour(4, 4), floorColour());
    window.keys("r"); // the man leaves (3, 4) for (4, 4), a live cell: the cell he left is live
    EXPECT_EQ(window.tileColour(3, 4), floorColour());
    window.keys("u"); // from (4, 4) to (4, 3); (4, 4) is drawn as live floor again
    EXPECT_EQ(window.tileColour(4, 4), floorColour());
    window.keys("ru"); // from (5, 3) up to (5, 2); the dead corner he leaves next stays dark
    window.keys("u");
    window.keys("d");
    EXPECT_EQ(window.tileColour(5, 1), darker(floorColour())) << "drawn after the man left it";
}

TEST_F(Warnings, APushIntoTheCornerMarksTheBoxAndCtrlZTakesTheMarkAway) {
    EXPECT_FALSE(marked(2, 2));
    window.keys("ul"); // steps: nothing is lost
    EXPECT_FALSE(noteShown());
    window.keys("u"); // the box goes into the corner
    ASSERT_EQ(window.game().MazeGrid(2, 1), CellCode::Box);
    EXPECT_TRUE(marked(2, 1)) << "drawn in the same key press";
    EXPECT_TRUE(noteShown());
    auto* note = window->Client()->findChild<QLabel*>(QStringLiteral("LostBoxNote"));
    EXPECT_EQ(note->text().toStdString(), "この荷物はもう動かせません — Ctrl+Z で戻せます");
    window.keys("d"); // the man walks away: still lost
    EXPECT_TRUE(marked(2, 1));
    window.key(Qt::Key_Z, Qt::ControlModifier); // the step back
    EXPECT_TRUE(marked(2, 1));
    window.key(Qt::Key_Z, Qt::ControlModifier); // the push back
    EXPECT_EQ(window.game().MazeGrid(2, 2), CellCode::Box);
    EXPECT_FALSE(marked(2, 2));
    EXPECT_EQ(window.tileColour(2, 1), darker(floorColour())) << "dead floor where it stood";
    EXPECT_FALSE(noteShown());
    window.key(Qt::Key_Y, Qt::ControlModifier); // made again: lost again
    EXPECT_TRUE(marked(2, 1));
    EXPECT_TRUE(noteShown());
}

TEST_F(Warnings, AFilledBoardShowsTheLightInTheStripOverIt) {
    window->resize(1366 - 2, 768 - 60); // a laptop's screen
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    ASSERT_TRUE(window->View()->FillsBoard());
    window.keys("ulu"); // the box into the corner: red at once, without a search
    QCoreApplication::processEvents();
    const QImage screen =
        window->View()->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRect strip = window->View()->Board().strip & screen.rect();
    const QRgb red = LightLamp::ColourOf(LightColour::Red).rgb();
    int redPixels = 0;
    for (int y = strip.top(); y <= strip.bottom(); ++y)
        for (int x = strip.left(); x <= strip.right(); ++x)
            redPixels += screen.pixel(x, y) == red;
    EXPECT_GT(redPixels, 4) << "the lamp's colour in the strip over the board";
}

TEST_F(Warnings, ARestartTakesTheMarkAndTheNoteAway) {
    window.keys("ulu");
    ASSERT_TRUE(noteShown());
    window->OptionMenu->Item(OptionItem::Restart)->Click();
    EXPECT_FALSE(noteShown());
    EXPECT_FALSE(marked(2, 2));
    EXPECT_EQ(window.tileColour(2, 1), darker(floorColour()));
}

TEST_F(Warnings, TheOriginalLookShowsNoneOfIt) {
    window.keys("ulu");
    window->OptionMenu->Item(OptionItem::OriginalLook)->Click();
    EXPECT_FALSE(marked(2, 1)) << "redrawn at once";
    EXPECT_FALSE(noteShown());
    EXPECT_EQ(window.tileColour(5, 1), floorColour());
    EXPECT_FALSE(window->Warnings.has_value()) << "nothing computed";
    window.key(Qt::Key_Z, Qt::ControlModifier);
    window.keys("u");
    EXPECT_FALSE(marked(2, 1));
}

struct DeadFloorOff : Warnings {
    DeadFloorOff() : Warnings([](OptionsStore& o) { o.Set(DeadFloorShade, false); }) {}
};

TEST_F(DeadFloorOff, OnlyTheMarkShows) {
    EXPECT_EQ(window.tileColour(5, 1), floorColour());
    window.keys("ulu");
    EXPECT_TRUE(marked(2, 1));
    window.key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(window.tileColour(2, 1), floorColour());
}

struct MarkOff : Warnings {
    MarkOff() : Warnings([](OptionsStore& o) { o.Set(LostBoxMark, false); }) {}
};

TEST_F(MarkOff, OnlyTheDeadFloorShows) {
    EXPECT_EQ(window.tileColour(5, 1), darker(floorColour()));
    window.keys("ulu");
    EXPECT_FALSE(marked(2, 1));
    EXPECT_FALSE(noteShown());
}

TEST(WarningLooks, TellALostBoxFromABoxOnEveryTheme) {
    GameWindow window([](PlayFolder& folder) { folder.writeMaze(1, CornerStone, 100); });
    for (int theme = 1; theme <= 7; ++theme) {
        window->ChooseTheme(theme);
        const QImage& box = window->Images[BoxImage].image();
        const QImage& lost = window->LostBoxImage.image();
        ASSERT_EQ(lost.size(), box.size()) << "theme " << theme;
        EXPECT_EQ(lost.pixelColor(2, box.height() / 2), LostBoxColour) << "theme " << theme;
        EXPECT_EQ(lost.pixelColor(box.width() / 2, box.height() / 2), LostBoxColour)
            << "the cross, theme " << theme;
        EXPECT_EQ(window->DeadFloorImage.image().size(), window->FloorImage.image().size());
    }
}

} // namespace
} // namespace kelmo::testing
