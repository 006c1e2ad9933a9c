// SPDX-License-Identifier: MIT
#pragma once
// The picture themes: their command in the menu "キャラクタ", their pictures in loading order,
// their music and their push and bump sounds. A theme is one row. The game, the picture generator
// and the real-window test read it from here.

// own
#include "core/game_state.h"

// std
#include <array>

// Captions are marked for translation as everywhere in the game, so that lupdate finds them; the
// table itself needs no Qt, and the mark is spelled here exactly as Qt spells it.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

namespace kelmo {

struct Theme {
    const char* caption; // its command in the menu "キャラクタ"
    int menuPlace;       // where that menu shows it, 1 at the top
    // Images 0 .. 8, then the floor tile, then the side-panel picture.
    std::array<const char*, 11> pictures;
    int music;
    int pushSound;
    int bumpSound;
};

inline constexpr int PictureCount = 11;
inline constexpr int FloorPicture = 9;
inline constexpr int PanelPicture = 10;

// Row n is theme n (`ThemeNo`).
inline constexpr auto Themes = std::to_array<Theme>({
    {}, // themes count from 1
    {QT_TRANSLATE_NOOP("Kelmo", "ボーイ"),
     3,
     {"\\Champ.bmp", "\\Lme.bmp", "\\Ume.bmp", "\\Rme.bmp", "\\Dme.bmp", "\\ice.bmp", "\\ni.bmp",
      "\\PL.bmp", "\\Bad.bmp", "\\back.bmp", "\\Purikyua.bmp"},
     23,
     7,
     11},
    {QT_TRANSLATE_NOOP("Kelmo", "ネコ"),
     1,
     {"\\Champ.bmp", "\\CatLeft.bmp", "\\CatUp.bmp", "\\CatRight.bmp", "\\CatDown.bmp",
      "\\FishBone.bmp", "\\FishCan.bmp", "\\GLocate.bmp", "\\Bad.bmp", "\\GBack.bmp", "\\neko.bmp"},
     30,
     15,
     12},
    {QT_TRANSLATE_NOOP("Kelmo", "レディ"),
     2,
     {"\\Champ.bmp", "\\BacL.bmp", "\\BacU.bmp", "\\BacR.bmp", "\\BacD.bmp", "\\Fusm.bmp",
      "\\Tans.bmp", "\\RL.bmp", "\\Bad.bmp", "\\RB.bmp", "\\Purikyua.bmp"},
     25,
     14,
     13},
    {QT_TRANSLATE_NOOP("Kelmo", "エルザ雪の女王"),
     4,
     {"\\Champ.bmp", "\\ErzaL.bmp", "\\ErzaU.bmp", "\\ErzaR.bmp", "\\ErzaD.bmp", "\\mominoki.bmp",
      "\\yuki.bmp", "\\Pl.bmp", "\\Bad.bmp", "\\Back.bmp", "\\AnaYuki.bmp"},
     24,
     6,
     13},
    {QT_TRANSLATE_NOOP("Kelmo", "サンタクロース"),
     5,
     {"\\Champ.bmp", "\\SantaL.bmp", "\\SantaU.bmp", "\\SantaR.bmp", "\\SantaD.bmp", "\\House.bmp",
      "\\present.bmp", "\\PL.bmp", "\\Bad.bmp", "\\Back.bmp", "\\neko.bmp"},
     27,
     18,
     9},
    {QT_TRANSLATE_NOOP("Kelmo", "アナ王女"),
     6,
     {"\\Champ.bmp", "\\AnaL.bmp", "\\AnaU.bmp", "\\AnaR.bmp", "\\AnaD.bmp", "\\AnaTokei.bmp",
      "\\Anakakigori.bmp", "\\AnaLocate.bmp", "\\Bad.bmp", "\\AnaBack.bmp", "\\AnaGirl.bmp"},
     28,
     1,
     13},
    {QT_TRANSLATE_NOOP("Kelmo", "トトロ"),
     7,
     {"\\Champ.bmp", "\\MeiL.bmp", "\\MeiU.bmp", "\\MeiR.bmp", "\\MeiD.bmp", "\\Totoro.bmp",
      "\\Makrokrosuke.bmp", "\\GreenLocate.bmp", "\\Bad.bmp", "\\BackGreen.bmp", "\\nekoBas.bmp"},
     22,
     6,
     12},
});

inline constexpr int ThemeCount = static_cast<int>(Themes.size()) - 1;
static_assert(ThemeCount <= 9, "the game's tables of theme sounds hold themes 1 .. 9");

// Start-up fills the push and bump sounds by theme, entries 1 .. 9. Entries 8 and 9 repeat
// themes 5 and 6; no theme reaches them.
inline void fillThemeSounds(GameState& game) {
    for (int entry = 1; entry <= 9; ++entry) {
        const Theme& theme = Themes[entry <= ThemeCount ? entry : entry - 3];
        game.ThemePushSound[entry] = theme.pushSound;
        game.ThemeBumpSound[entry] = theme.bumpSound;
    }
}

} // namespace kelmo
