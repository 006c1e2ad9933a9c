// SPDX-License-Identifier: MIT
#pragma once
// The seven picture themes: their pictures in loading order, menu caption, music and sounds.

// std
#include <array>

namespace kelmo {

struct Theme {
    // Images 0 .. 8, then the floor tile, then the side-panel picture.
    std::array<const char*, 11> pictures;
    const char* caption;
    int music;
    int pushSound;
    int bumpSound;
};

inline constexpr int PictureCount = 11;
inline constexpr int FloorPicture = 9;
inline constexpr int PanelPicture = 10;

inline constexpr std::array<Theme, 8> Themes{{
    {}, // themes count from 1
    {{"\\Champ.bmp", "\\Lme.bmp", "\\Ume.bmp", "\\Rme.bmp", "\\Dme.bmp", "\\ice.bmp", "\\ni.bmp",
      "\\PL.bmp", "\\Bad.bmp", "\\back.bmp", "\\Purikyua.bmp"},
     "ボーイ",
     23,
     7,
     11},
    {{"\\Champ.bmp", "\\CatLeft.bmp", "\\CatUp.bmp", "\\CatRight.bmp", "\\CatDown.bmp",
      "\\FishBone.bmp", "\\FishCan.bmp", "\\GLocate.bmp", "\\Bad.bmp", "\\GBack.bmp", "\\neko.bmp"},
     "ネコ",
     30,
     15,
     12},
    {{"\\Champ.bmp", "\\BacL.bmp", "\\BacU.bmp", "\\BacR.bmp", "\\BacD.bmp", "\\Fusm.bmp",
      "\\Tans.bmp", "\\RL.bmp", "\\Bad.bmp", "\\RB.bmp", "\\Purikyua.bmp"},
     "レディ",
     25,
     14,
     13},
    {{"\\Champ.bmp", "\\ErzaL.bmp", "\\ErzaU.bmp", "\\ErzaR.bmp", "\\ErzaD.bmp", "\\mominoki.bmp",
      "\\yuki.bmp", "\\Pl.bmp", "\\Bad.bmp", "\\Back.bmp", "\\AnaYuki.bmp"},
     "エルザ雪の女王",
     24,
     6,
     13},
    {{"\\Champ.bmp", "\\SantaL.bmp", "\\SantaU.bmp", "\\SantaR.bmp", "\\SantaD.bmp", "\\House.bmp",
      "\\present.bmp", "\\PL.bmp", "\\Bad.bmp", "\\Back.bmp", "\\neko.bmp"},
     "サンタクロース",
     27,
     18,
     9},
    {{"\\Champ.bmp", "\\AnaL.bmp", "\\AnaU.bmp", "\\AnaR.bmp", "\\AnaD.bmp", "\\AnaTokei.bmp",
      "\\Anakakigori.bmp", "\\AnaLocate.bmp", "\\Bad.bmp", "\\AnaBack.bmp", "\\AnaGirl.bmp"},
     "アナ王女",
     28,
     1,
     13},
    {{"\\Champ.bmp", "\\MeiL.bmp", "\\MeiU.bmp", "\\MeiR.bmp", "\\MeiD.bmp", "\\Totoro.bmp",
      "\\Makrokrosuke.bmp", "\\GreenLocate.bmp", "\\Bad.bmp", "\\BackGreen.bmp", "\\nekoBas.bmp"},
     "トトロ",
     22,
     6,
     12},
}};

// Push and bump sounds by theme as start-up fills them, entries 1 .. 9; 8 and 9 are filled but
// no theme reaches them.
inline constexpr std::array<int, 10> StartupPushSounds{0, 7, 15, 14, 6, 18, 1, 6, 18, 1};
inline constexpr std::array<int, 10> StartupBumpSounds{0, 11, 12, 13, 13, 9, 13, 12, 9, 13};

} // namespace kelmo
