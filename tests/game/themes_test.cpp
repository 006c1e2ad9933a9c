// SPDX-License-Identifier: MIT
// Picture themes: each command's pictures, sounds and music, stepping through themes, and a
// theme whose picture is missing.

// own
#include "display/theme_table.h"
#include "game_window.h"
#include "sound/sound_table.h"

// GoogleTest
#include <gtest/gtest.h>

namespace kelmo::testing {
namespace {

// Starts the game on a small maze, picks themes through its menu items, and checks what was loaded
// through tile colours, picture pixels and the files the sound players hold. The parameterised
// test compares a command with its row in the theme table, while the other two use fixed names and
// sound indices. A tick comes before the first key or click, and a later tick starts newly opened
// music.
const std::vector<std::string> Room = {"######", "#@$.##", "#    #", "######"};

// The + 1 skips the first character of the table's entry, as the folder part already ends in a
// slash.
std::string soundFile(GameWindow& window, int index) {
    return window.folder().file(std::string("音源/") + (SoundTable[index] + 1));
}

class ThemeCommand : public ::testing::TestWithParam<int> {};

// The parameter indexes both the menu items and the theme table, so the two must keep the same
// order.
TEST_P(ThemeCommand, LoadsPicturesSoundsAndMusic) {
    const int theme = GetParam();
    GameWindow window([](PlayFolder& folder) { folder.writeMaze(1, Room, 100); });
    window.tick();
    window.key(Qt::Key_Left); // bump: the man turns
    // Slot 0 is empty because themes count from 1.
    TMenuItem* items[] = {nullptr,
                          window->Boys.get(),
                          window->Neko.get(),
                          window->Lady.get(),
                          window->Eruza.get(),
                          window->Santa.get(),
                          window->Ana.get(),
                          window->N3.get()};
    items[theme]->Click();
    const Theme& row = Themes[theme];
    EXPECT_EQ(window.game().ThemeNo, theme);
    EXPECT_EQ(window.tileColour(0, 0), PlayFolder::pictureColour(row.pictures[WallImage]));
    EXPECT_EQ(window.tileColour(1, 1), PlayFolder::pictureColour(row.pictures[ManLeftImage]))
        << "the redraw shows the man facing left";
    EXPECT_EQ(window.tileColour(2, 1), PlayFolder::pictureColour(row.pictures[BoxImage]));
    EXPECT_EQ(window.tileColour(3, 1), PlayFolder::pictureColour(row.pictures[GoalImage]));
    EXPECT_EQ(QColor(window->ImgT->Picture.image().pixel(0, 0)),
              PlayFolder::pictureColour(row.pictures[PanelPicture]));
    EXPECT_EQ(window->MPly2.OpenedFile(), soundFile(window, row.pushSound));
    EXPECT_EQ(window->MPly3.OpenedFile(), soundFile(window, row.bumpSound));
    EXPECT_EQ(window->MPly4.OpenedFile(), soundFile(window, row.music));
    EXPECT_EQ(window->MPly4.Mode(), TMPModes::mpStopped);
    window.tick();
    EXPECT_EQ(window->MPly4.Mode(), TMPModes::mpPlaying) << "the next tick starts the music";
    // The man drawn by a later key shows the new theme's picture for his facing.
    window.key(Qt::Key_Down);
    EXPECT_EQ(window.tileColour(1, 2), PlayFolder::pictureColour(row.pictures[ManDownImage]));
}

// Range leaves out its end, so this runs themes 1 to 7, matching the filled slots of items.
INSTANTIATE_TEST_SUITE_P(AllThemes, ThemeCommand, ::testing::Range(1, 8));

TEST(Themes, NextThemeWrapsAndLeavesTheMusic) {
    GameWindow window([](PlayFolder& folder) { folder.writeMaze(1, Room, 100); });
    window.tick();
    window->N3->Click();
    // Starts the music N3 opened, so that the check for playing below can show You did not stop
    // it.
    window.tick();
    window->You->Click();
    EXPECT_EQ(window.game().ThemeNo, 1);
    EXPECT_EQ(window->MPly2.OpenedFile(), soundFile(window, 7));
    EXPECT_EQ(window->MPly3.OpenedFile(), soundFile(window, 11));
    EXPECT_EQ(window->MPly4.OpenedFile(), soundFile(window, 22));
    EXPECT_EQ(window->MPly4.Mode(), TMPModes::mpPlaying);
    EXPECT_EQ(window.tileColour(0, 0), PlayFolder::pictureColour("\\ice.bmp"));
}

TEST(Themes, AMissingPictureStopsTheCommandThere) {
    GameWindow window([](PlayFolder& folder) { folder.writeMaze(1, Room, 100); });
    window.tick();
    window.folder().remove("Bmp/fishbone.bmp");
    window->Neko->Click();
    // An assertion, as the next line reads errors[0].
    ASSERT_EQ(window.errors.size(), 1u);
    EXPECT_NE(window.errors[0].find("FishBone.bmp"), std::string::npos) << window.errors[0];
    // The theme number changes before the pictures load and is not put back when one fails. Slots
    // ahead of the missing picture already hold the new theme's.
    EXPECT_EQ(window.game().ThemeNo, 2);
    EXPECT_EQ(QColor(window->Images[ManLeftImage].image().pixel(0, 0)),
              PlayFolder::pictureColour("\\CatLeft.bmp"));
    EXPECT_EQ(QColor(window->Images[BoxImage].image().pixel(0, 0)),
              PlayFolder::pictureColour("\\yuki.bmp"))
        << "later slots keep their pictures";
    EXPECT_EQ(window->MPly4.OpenedFile(), soundFile(window, 24)) << "the music did not change";
}

} // namespace
} // namespace kelmo::testing
