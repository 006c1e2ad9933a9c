// SPDX-License-Identifier: MIT
// Picture themes: each command's pictures, sounds and music, stepping through themes, and a
// theme whose picture is missing.

// own
#include "game_window.h"

// GoogleTest
#include <gtest/gtest.h>

// std
#include <array>
#include <iterator>
#include <ostream>

namespace kelmo::testing {
namespace {

// Checks that picking a theme swaps pictures, sounds and music together. A table of expected file
// names drives the parameterised tests, which open a window on the small room below, pick a theme
// by its own command or by stepping, and compare slots, board tiles and media players with the
// table. Pictures are compared by colour, sounds and music by the path the player has opened. The
// plain tests after them cover the menu's order, the step from the last theme to the first, and a
// picture file that is gone. Clock ticks matter: music chosen by a command starts only on the next
// one.
const std::vector<std::string> Room = {"######", "#@$.##", "#    #", "######"};

// The full path inside this window's own play folder, in the form the players report from
// OpenedFile, so the two can be compared as they stand.
std::string soundFile(GameWindow& window, const char* name) {
    return window.folder().file(std::string("音源/") + name);
}

// Each theme as the game documents it, written out here rather than read from the game's table,
// so that a mistake in that table shows.
struct DocumentedTheme {
    // Runs from 1 to 7. It is compared with the game's ThemeNo and also indexes the menu items and
    // the game's sound tables, so it must be the game's own number and not a place in the menu.
    int number;
    const char* command;
    // The order matters, as the tests index this array with the game's image constants: 1 is the
    // man facing left, 5 the wall and 6 the box. Indices 9 and 10 are no image slots and are
    // compared with FloorImage and ImgT instead.
    std::array<const char*, 11> pictures; // Images 0 .. 8, floor, side panel
    const char* music;
    const char* pushSound;
    const char* bumpSound;
};

// GoogleTest finds this by argument-dependent lookup and uses it to print the parameter. Without
// it a failure would show the struct as raw bytes.
void PrintTo(const DocumentedTheme& theme, std::ostream* out) {
    *out << "theme " << theme.number << " " << theme.command;
}

const DocumentedTheme DocumentedThemes[] = {
    {1,
     "Boys",
     {"Champ.bmp", "Lme.bmp", "Ume.bmp", "Rme.bmp", "Dme.bmp", "ice.bmp", "ni.bmp", "PL.bmp",
      "Bad.bmp", "back.bmp", "Purikyua.bmp"},
     "Dd95001.mid",
     "Kutuoto.wav",
     "A!awo!.wav"},
    {2,
     "Neko",
     {"Champ.bmp", "CatLeft.bmp", "CatUp.bmp", "CatRight.bmp", "CatDown.bmp", "FishBone.bmp",
      "FishCan.bmp", "GLocate.bmp", "Bad.bmp", "GBack.bmp", "neko.bmp"},
     "Aboumwin.mid",
     "Katari.wav",
     "Fa.wav"},
    {3,
     "Lady",
     {"Champ.bmp", "BacL.bmp", "BacU.bmp", "BacR.bmp", "BacD.bmp", "Fusm.bmp", "Tans.bmp", "RL.bmp",
      "Bad.bmp", "RB.bmp", "Purikyua.bmp"},
     "Tim_bluz.mid",
     "Slepp.wav",
     "Ahh!.wav"},
    {4,
     "Eruza",
     {"Champ.bmp", "ErzaL.bmp", "ErzaU.bmp", "ErzaR.bmp", "ErzaD.bmp", "mominoki.bmp", "yuki.bmp",
      "Pl.bmp", "Bad.bmp", "Back.bmp", "AnaYuki.bmp"},
     "Tim_Clas.mid",
     "Usatik.wav",
     "Ahh!.wav"},
    {5,
     "Santa",
     {"Champ.bmp", "SantaL.bmp", "SantaU.bmp", "SantaR.bmp", "SantaD.bmp", "House.bmp",
      "present.bmp", "PL.bmp", "Bad.bmp", "Back.bmp", "neko.bmp"},
     "Tim_cruz.mid",
     "Gata.wav",
     "MenAh!.wav"},
    {6,
     "Ana",
     {"Champ.bmp", "AnaL.bmp", "AnaU.bmp", "AnaR.bmp", "AnaD.bmp", "AnaTokei.bmp",
      "Anakakigori.bmp", "AnaLocate.bmp", "Bad.bmp", "AnaBack.bmp", "AnaGirl.bmp"},
     "Turnmwin.mid",
     "clang.wav",
     "Ahh!.wav"},
    {7,
     "N3",
     {"Champ.bmp", "MeiL.bmp", "MeiU.bmp", "MeiR.bmp", "MeiD.bmp", "Totoro.bmp", "Makrokrosuke.bmp",
      "GreenLocate.bmp", "Bad.bmp", "BackGreen.bmp", "nekoBas.bmp"},
     "Agari.mid",
     "Usatik.wav",
     "Fa.wav"},
};

QColor colourOf(const char* picture) {
    // The fixture's colours are looked up by names with a leading backslash, which the table
    // leaves out.
    return PlayFolder::pictureColour(std::string("\\") + picture);
}

// The picture a slot holds, told by its solid fixture colour.
QColor slotColour(const TBitmap& bitmap) {
    // One pixel is enough because a fixture picture has the same colour all over.
    return QColor(bitmap.image().pixel(0, 0));
}

class ThemeCommand : public ::testing::TestWithParam<DocumentedTheme> {};

// Runs once for each row of the table: turns the man, picks the theme by its menu command, then
// compares the loaded slots, the redrawn board and the players. The keys pressed at the end show
// that later drawing uses the new pictures too.
TEST_P(ThemeCommand, LoadsPicturesSoundsAndMusic) {
    const DocumentedTheme& theme = GetParam();
    GameWindow window([](PlayFolder& folder) { folder.writeMaze(1, Room, 100); });
    window.tick();
    window.key(Qt::Key_Left); // bump: the man turns
    // Index 0 is a filler, so that a theme's number picks its item directly. The items stand in
    // number order, which differs from the order in the menu.
    TMenuItem* items[] = {nullptr,
                          window->Boys.get(),
                          window->Neko.get(),
                          window->Lady.get(),
                          window->Eruza.get(),
                          window->Santa.get(),
                          window->Ana.get(),
                          window->N3.get()};
    items[theme.number]->Click();
    EXPECT_EQ(window.game().ThemeNo, theme.number);
    for (int slot = 0; slot <= GameOverImage; ++slot)
        EXPECT_EQ(slotColour(window->Images[slot]), colourOf(theme.pictures[slot]))
            << "slot " << slot << " should hold " << theme.pictures[slot];
    EXPECT_EQ(slotColour(window->FloorImage), colourOf(theme.pictures[9])) << theme.pictures[9];
    EXPECT_EQ(QColor(window->ImgT->Picture.image().pixel(0, 0)), colourOf(theme.pictures[10]))
        << theme.pictures[10];
    // These four tiles are the room's corner wall, the man at (1, 1), the box at (2, 1) and the
    // storage place at (3, 1). They show that the command redrew the board and did not only load
    // the slots.
    EXPECT_EQ(window.tileColour(0, 0), colourOf(theme.pictures[WallImage]));
    EXPECT_EQ(window.tileColour(1, 1), colourOf(theme.pictures[ManLeftImage]))
        << "the redraw shows the man facing left";
    EXPECT_EQ(window.tileColour(2, 1), colourOf(theme.pictures[BoxImage]));
    EXPECT_EQ(window.tileColour(3, 1), colourOf(theme.pictures[GoalImage]));
    EXPECT_EQ(window->MPly2.OpenedFile(), soundFile(window, theme.pushSound));
    EXPECT_EQ(window->MPly3.OpenedFile(), soundFile(window, theme.bumpSound));
    EXPECT_EQ(window->MPly4.OpenedFile(), soundFile(window, theme.music));
    // The command opens the new music but leaves it stopped. This has to be checked before the
    // tick below, which sets it playing.
    EXPECT_EQ(window->MPly4.Mode(), TMPModes::mpStopped);
    window.tick();
    EXPECT_EQ(window->MPly4.Mode(), TMPModes::mpPlaying) << "the next tick starts the music";
    // The man drawn by a later key shows the new theme's picture for his facing.
    window.key(Qt::Key_Down);
    EXPECT_EQ(window.tileColour(1, 2), colourOf(theme.pictures[ManDownImage]));
    window.key(Qt::Key_Up);
    EXPECT_EQ(window.tileColour(1, 1), colourOf(theme.pictures[ManUpImage]));
    window.key(Qt::Key_Right); // a push: the push sound, the box onto storage
    EXPECT_EQ(window->MPly2.Mode(), TMPModes::mpPlaying);
}

// Reaches the same theme through the stepping command instead of its own. For theme 4 there are no
// presses at all, so that run checks what start-up itself loaded.
TEST_P(ThemeCommand, SteppingIntoTheThemeBringsItsPicturesAndSounds) {
    const DocumentedTheme& theme = GetParam();
    GameWindow window([](PlayFolder& folder) { folder.writeMaze(1, Room, 100); });
    window.tick();
    // From theme 4 at start-up, "キャラクタ" in "画面" steps 5, 6, 7, 1, 2, ...
    const int presses = (theme.number - 4 + 7) % 7;
    // Adding 7 before the remainder keeps the count from going negative: theme 1 gives (1 - 4 + 7)
    // % 7 = 4 presses, through 5, 6 and 7 to 1, and theme 3 gives 6.
    for (int i = 0; i < presses; ++i)
        window->You->Click();
    EXPECT_EQ(window.game().ThemeNo, theme.number);
    EXPECT_EQ(window.tileColour(0, 0), colourOf(theme.pictures[WallImage]));
    EXPECT_EQ(window->MPly2.OpenedFile(), soundFile(window, theme.pushSound));
    EXPECT_EQ(window->MPly3.OpenedFile(), soundFile(window, theme.bumpSound));
    // Start-up's per-theme sound tables name the same files.
    EXPECT_EQ(window.game().SoundFiles[window.game().ThemePushSound[theme.number]],
              std::string("\\") + theme.pushSound);
    EXPECT_EQ(window.game().SoundFiles[window.game().ThemeBumpSound[theme.number]],
              std::string("\\") + theme.bumpSound);
}

INSTANTIATE_TEST_SUITE_P(AllThemes, ThemeCommand, ::testing::ValuesIn(DocumentedThemes),
                         [](const ::testing::TestParamInfo<DocumentedTheme>& info) {
                             // The command becomes the end of the test's name, as in
                             // LoadsPicturesSoundsAndMusic/Neko. GoogleTest wants these names
                             // unique and made of letters, digits or underscores.
                             return std::string(info.param.command);
                         });

TEST(Themes, TheMenuShowsEachCommandWithItsCaptionInItsOwnOrder) {
    GameWindow window;
    const struct {
        TMenuItem* item;
        const char* caption;
    } shown[] = {
        {window->Neko.get(), "ネコ"},
        {window->Lady.get(), "レディ"},
        {window->Boys.get(), "ボーイ"},
        {window->Eruza.get(), "エルザ雪の女王"},
        {window->Santa.get(), "サンタクロース"},
        {window->Ana.get(), "アナ王女"},
        {window->N3.get(), "トトロ"},
    };
    const QList<QAction*> actions = window->Caractor->Menu()->actions();
    // An assertion that ends the test, because the loop below would index past the end of a
    // shorter menu.
    ASSERT_EQ(actions.size(), static_cast<qsizetype>(std::size(shown)));
    for (std::size_t place = 0; place < std::size(shown); ++place) {
        SCOPED_TRACE(shown[place].caption);
        // Compares pointers, so the entry must be the item's own action and not just one with the
        // same caption.
        EXPECT_EQ(actions[static_cast<int>(place)], shown[place].item->Action());
        EXPECT_EQ(shown[place].item->Caption(), QString::fromUtf8(shown[place].caption));
    }
}

TEST(Themes, NextThemeWrapsAndLeavesTheMusic) {
    GameWindow window([](PlayFolder& folder) { folder.writeMaze(1, Room, 100); });
    window.tick();
    window->N3->Click();
    // Starts the music of theme 7, so that the checks below can tell music that plays on from
    // music that was stopped or replaced.
    window.tick();
    window->You->Click();
    // Theme 7 is the last, so one step leads to 1. Pictures and both sounds follow, while the
    // music stays with theme 7.
    EXPECT_EQ(window.game().ThemeNo, 1);
    EXPECT_EQ(window->MPly2.OpenedFile(), soundFile(window, "Kutuoto.wav"));
    EXPECT_EQ(window->MPly3.OpenedFile(), soundFile(window, "A!awo!.wav"));
    EXPECT_EQ(window->MPly4.OpenedFile(), soundFile(window, "Agari.mid"));
    EXPECT_EQ(window->MPly4.Mode(), TMPModes::mpPlaying);
    EXPECT_EQ(window.tileColour(0, 0), PlayFolder::pictureColour("\\ice.bmp"));
}

TEST(Themes, AMissingPictureStopsTheCommandThere) {
    GameWindow window([](PlayFolder& folder) { folder.writeMaze(1, Room, 100); });
    window.tick();
    // Takes away the picture for slot 5, in the middle of the theme's list, so that there are
    // slots before and after the failure to look at.
    window.folder().remove("Bmp/fishbone.bmp");
    window->Neko->Click();
    ASSERT_EQ(window.errors.size(), 1u);
    EXPECT_NE(window.errors[0].find("FishBone.bmp"), std::string::npos) << window.errors[0];
    // The number is already the new one although loading broke off, so the state is mixed: slot 1
    // holds theme 2's picture, while slot 6 and the music are still those of theme 4, the start-up
    // theme.
    EXPECT_EQ(window.game().ThemeNo, 2);
    EXPECT_EQ(QColor(window->Images[ManLeftImage].image().pixel(0, 0)),
              PlayFolder::pictureColour("\\CatLeft.bmp"));
    EXPECT_EQ(QColor(window->Images[BoxImage].image().pixel(0, 0)),
              PlayFolder::pictureColour("\\yuki.bmp"))
        << "later slots keep their pictures";
    EXPECT_EQ(window->MPly4.OpenedFile(), soundFile(window, "Tim_Clas.mid"))
        << "the music did not change";
}

} // namespace
} // namespace kelmo::testing
