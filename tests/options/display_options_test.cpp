// SPDX-License-Identifier: MIT
// The board's display options read back from the retained image: a box on a storage place has a
// look of its own wherever the box picture is drawn for it, the man on a storage place leaves its
// ring showing round him, floor outside the walls shows the background, and the original look
// draws every cell with its documented picture.

// own
#include "display/outside_walls.h"
#include "game_window.h"
#include "options/option_values.h"

// Qt
#include <QImage>

// GoogleTest
#include <gtest/gtest.h>

namespace kelmo::testing {
namespace {

// Maze 1: a walled room with a box beside a storage place, a box already stored, one more box
// so that the first push wins nothing, and floor beyond the walls on the left and in a closed
// cell at the right.
const std::vector<std::string> Room = {
    "  #######",
    "  #@$. ##",
    "  # $* # ",
    "  ###### ",
};

QColor boxColour() {
    return PlayFolder::pictureColour("\\yuki.bmp");
}
QColor floorColour() {
    return PlayFolder::pictureColour("\\Back.bmp");
}

struct DisplayOptions : ::testing::Test {
    // Every floor cell inside the Room is dead: the warnings, tested on their own, stay off.
    GameWindow window{[](PlayFolder& folder) { folder.writeMaze(1, Room, 100); }, withoutWarnings};
    // Whether the whole tile is the plain box picture.
    bool plainBox(int column, int row) {
        for (int y = 0; y < 48; y += 4)
            for (int x = 0; x < 48; x += 4)
                if (window.pixel(32 + 48 * column + x, 32 + 48 * row + y) != boxColour())
                    return false;
        return true;
    }
};

TEST_F(DisplayOptions, AStoredBoxHasALookOfItsOwn) {
    window.tick();
    EXPECT_FALSE(plainBox(5, 2)) << "full redraw";
    EXPECT_TRUE(plainBox(4, 1)) << "a box on the floor keeps its picture";
    window.key(Qt::Key_Right); // the box reaches the storage place
    EXPECT_FALSE(plainBox(5, 1)) << "the cell drawn after the push";
    window.key(Qt::Key_Right); // and is pushed off it again
    EXPECT_TRUE(plainBox(6, 1));
}

TEST_F(DisplayOptions, FloorOutsideTheWallsShowsTheBackground) {
    window.tick();
    EXPECT_EQ(window.tileColour(0, 1), colors::SkyBlue) << "left of the walls";
    EXPECT_EQ(window.tileColour(8, 2), colors::SkyBlue) << "a cell the walls close off";
    EXPECT_EQ(window.tileColour(6, 1), floorColour()) << "floor inside";
    EXPECT_EQ(window.tileColour(3, 2), floorColour());
}

TEST_F(DisplayOptions, TheOriginalLookDrawsTheBoardAsDocumented) {
    window.tick();
    window->OptionMenu->Item(OptionItem::OriginalLook)->Click();
    EXPECT_TRUE(plainBox(5, 2)) << "redrawn at once";
    EXPECT_EQ(window.tileColour(0, 1), floorColour());
    EXPECT_EQ(window.tileColour(8, 2), floorColour());
    window.key(Qt::Key_Right);
    EXPECT_TRUE(plainBox(5, 1)) << "the cell drawn after the push";
    EXPECT_EQ(window.game().StepCount, 1) << "a display choice changes nothing in the game";
}

TEST_F(DisplayOptions, EveryThemeTellsAStoredBoxFromABox) {
    for (int theme = 1; theme <= 7; ++theme) {
        window->ChooseTheme(theme);
        const QImage& box = window->Images[BoxImage].image();
        const QImage& stored = window->StoredBoxImage.image();
        ASSERT_EQ(stored.size(), box.size()) << "theme " << theme;
        int differing = 0;
        for (int y = 0; y < box.height(); ++y)
            for (int x = 0; x < box.width(); ++x)
                differing += box.pixel(x, y) != stored.pixel(x, y);
        EXPECT_GT(differing, box.width() * box.height() / 5) << "theme " << theme;
    }
}

// The man's pictures drawn as a theme's are: the figure in the middle of the floor tile, which is
// what the game lifts him off when he stands on a storage place.
void drawMenOnTheFloor(PlayFolder& folder) {
    for (const char* name : {"ErzaL", "ErzaU", "ErzaR", "ErzaD"}) {
        QImage man(48, 48, QImage::Format_RGB888);
        man.fill(floorColour());
        for (int y = 12; y < 42; ++y)
            for (int x = 16; x < 32; ++x)
                man.setPixelColor(x, y,
                                  PlayFolder::pictureColour(std::string("\\") + name + ".bmp"));
        ASSERT_TRUE(man.save(
            QString::fromStdString(folder.file(std::string("Bmp/") + name + ".bmp")), "BMP"));
    }
}

struct ManOnStorage : ::testing::Test {
    GameWindow window{[](PlayFolder& folder) {
                          folder.writeMaze(1, {"#######", "#@. $ #", "#######"}, 100);
                          drawMenOnTheFloor(folder);
                      },
                      withoutWarnings};
    // Near the corner of the storage place's tile, where the man leaves it free.
    QColor corner() const { return window.pixel(32 + 48 * 2 + 2, 32 + 48 + 2); }
    QColor middle() const { return window.pixel(32 + 48 * 2 + 24, 32 + 48 + 30); }
};

TEST_F(ManOnStorage, TheStoragePlaceShowsRoundTheManWhereverHeIsDrawn) {
    const QColor storagePlace = PlayFolder::pictureColour("\\Pl.bmp");
    window.tick();
    window.key(Qt::Key_Right);
    EXPECT_EQ(corner(), storagePlace) << "his step onto it";
    EXPECT_EQ(middle(), PlayFolder::pictureColour("\\ErzaR.bmp")) << "facing the way he went";
    window.key(Qt::Key_Right);
    EXPECT_EQ(middle(), storagePlace) << "stepped off again";
    window->UndoClick();
    EXPECT_EQ(corner(), storagePlace) << "the step off taken back";
    EXPECT_EQ(middle(), PlayFolder::pictureColour("\\ErzaR.bmp"));
    window->RedoClick();
    window.key(Qt::Key_Left);
    EXPECT_EQ(corner(), storagePlace) << "back on it";
    EXPECT_EQ(middle(), PlayFolder::pictureColour("\\ErzaL.bmp"));
    window->DisplayOptionsChanged();
    EXPECT_EQ(corner(), storagePlace) << "the full redraw, which shows him facing left";
}

TEST_F(ManOnStorage, TheOriginalLookAndTheMarkTurnedOffShowTheManAlone) {
    for (const Option<bool>* off : {&OriginalLook, &StoredBoxMark}) {
        window->Options.Set(*off, off == &OriginalLook);
        window->DisplayOptionsChanged();
        window.tick();
        window.keys("r");
        EXPECT_EQ(corner(), floorColour()) << off->key;
        EXPECT_EQ(middle(), PlayFolder::pictureColour("\\ErzaR.bmp"));
        window.keys("l");
        window->Options.Set(*off, off != &OriginalLook);
    }
}

std::string outsideMap(const std::vector<std::string>& rows) {
    CellGrid grid;
    const int height = int(rows.size()), width = int(rows[0].size());
    for (int r = 0; r < height; ++r)
        for (int c = 0; c < width; ++c) {
            const char cell = rows[r][c];
            grid(c, r) = cell == '#'   ? CellCode::Wall
                         : cell == '@' ? CellCode::Man
                         : cell == '$' ? CellCode::Box
                         : cell == '.' ? CellCode::Goal
                                       : CellCode::Floor;
        }
    const OutsideWalls outside(grid, width, height);
    std::string map;
    for (int r = 0; r < height; ++r) {
        for (int c = 0; c < width; ++c)
            map += outside(c, r) ? 'o' : rows[r][c];
        map += '\n';
    }
    return map;
}

TEST(OutsideWalls, OnlyFloorTheManCannotReach) {
    const struct {
        std::vector<std::string> maze;
        std::string expected;
    } cases[] = {
        {{"  ### ", " #@$# ", "  ### "}, "oo###o\no#@$#o\noo###o\n"},
        // A box is no wall: floor behind it is inside.
        {{"#####", "#@$ #", "#####"}, "#####\n#@$ #\n#####\n"},
        // A storage place beyond the walls stays as it is; only floor turns to background.
        {{"### .", "#@#  ", "###  "}, "###o.\n#@#oo\n###oo\n"},
        // Without a man nothing is outside.
        {{"  #", " ##"}, "  #\n ##\n"},
        // An open edge: the man's floor runs on through the gap.
        {{"### ", "#@  ", "### "}, "### \n#@  \n### \n"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(outsideMap(c.maze), c.expected);
}

} // namespace
} // namespace kelmo::testing
