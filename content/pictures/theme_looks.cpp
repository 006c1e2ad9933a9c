// SPDX-License-Identifier: MIT
// own
#include "looks.h"

namespace kelmo::paint {
namespace {

// Themes 1, 4 and 5 share the snowy floor and its storage ring (the same files), so their
// palettes agree on those four colours.
constexpr QRgb snow = 0xb2c4da, snowDetail = 0xf4f8fc, ringRed = 0xd83a4a, ringIce = 0x8fd0f0;

// The values are matched to fields by position alone. The enum values would fail to compile in the
// wrong place, but the colours are all plain 0xRRGGBB numbers, so two swapped ones go unnoticed
// until the picture is looked at. Each look below is used by just one theme row, so editing it
// changes that theme's figure only.
constexpr PersonLook boy{HairStyle::Short,
                         Headwear::Cap,
                         Outfit::ShirtAndShorts,
                         false,
                         0xffd9b8,
                         0x6b4226,
                         0xe8483c,
                         0xffffff,
                         0x3d7fd9,
                         0x2d3f6b,
                         0xffd24a,
                         0x8a4b2a};
constexpr PersonLook lady{HairStyle::Bun, Headwear::None, Outfit::Kimono, false,
                          0xfbe3cf,       0x2a2230,       0xe0406a,       0xffd24a,
                          0xd6436e,       0xf2b8c8,       0xf0c040,       0x7a3040};
constexpr PersonLook winterGirl{HairStyle::Pigtails,
                                Headwear::Beanie,
                                Outfit::Coat,
                                false,
                                0xffdcc2,
                                0x7a4a2a,
                                0xf06292,
                                0xffffff,
                                0x7e57c2,
                                0x4a3a7a,
                                0xffd54f,
                                0x5d3a24};
// The one look that sets the flag after the outfit; the other people leave it false.
constexpr PersonLook santa{HairStyle::WhiteShort,
                           Headwear::SantaHat,
                           Outfit::SantaSuit,
                           true,
                           0xffd2b0,
                           0xf4f4f4,
                           0xd62e2e,
                           0xffffff,
                           0xd62e2e,
                           0xb02020,
                           0x2a2a2a,
                           0x2e2320};
constexpr PersonLook princess{HairStyle::Long, Headwear::Tiara, Outfit::Gown, false,
                              0xffe0c8,        0xf2c14e,        0xffd54f,     0xe84d8a,
                              0xec74a6,        0xd85690,        0xffffff,     0xc2185b};
constexpr PersonLook forestGirl{HairStyle::Bob, Headwear::Beret, Outfit::Tunic, false,
                                0xffd9bc,       0xa0522d,        0xd8483a,      0xffd23a,
                                0x4caf50,       0x2e7d32,        0xfff3c4,      0x6d4c41};
// Goes with Hero::Cat, for which drawHero passes this look to drawCat and leaves the row's person
// unread.
constexpr CatLook tabby{0xdc7e28, 0xa85218, 0xfff4e4, 0xe53950, 0x3a8a3a};

// The first value of a row is its index into the game's Themes table, used by pictureFile, and not
// its place here: looks[0] has number 1. The hero kind decides which of the two looks is drawn, so
// the other is left as {}. Row order matters too: allPictures keeps the first picture for each
// file name, so for a file shared by rows 1, 4 and 5 the drawing comes from row 1, and other
// colours in the later rows would not show. With fewer than seven rows this would still compile,
// leaving default-made entries at the end.
const std::array<ThemeLook, 7> looks{{
    {1,
     "ボーイ",
     Hero::Person,
     boy,
     {},
     WallKind::IceBlock,
     BoxKind::Luggage,
     FloorKind::Snow,
     GoalKind::SnowRing,
     {snow, snowDetail, ringRed, ringIce, 0x3a88c4, 0xd0ecff, 0x1f5a8c, 0xb5703a, 0x7a4424,
      0xe8b23a}},
    {2,
     "ネコ",
     Hero::Cat,
     {},
     tabby,
     WallKind::FishBone,
     BoxKind::FishCan,
     FloorKind::Boards,
     GoalKind::PawPad,
     {0xe6c28e, 0xc99a60, 0xf27ea0, 0xffe0ea, 0x2f6f8a, 0xf6f1e4, 0x22506a, 0xc8d0d8, 0x2f7fd0,
      0xff8a3c}},
    {3,
     "レディ",
     Hero::Person,
     lady,
     {},
     WallKind::Fusuma,
     BoxKind::Tansu,
     FloorKind::Tatami,
     GoalKind::Cushion,
     {0xb4c46a, 0x94a24c, 0x9458bc, 0xf0c040, 0xe8dcbc, 0x5a3a22, 0x3a2414, 0x9a4a28, 0x2a1a12,
      0xd8b04a}},
    {4,
     "エルザ雪の女王",
     Hero::Person,
     winterGirl,
     {},
     WallKind::FirTree,
     BoxKind::Snowball,
     FloorKind::Snow,
     GoalKind::SnowRing,
     {snow, snowDetail, ringRed, ringIce, 0x2e7d4f, 0xffffff, 0x35506e, 0xffffff, 0x8fb0dc,
      0x3a64a8}},
    {5,
     "サンタクロース",
     Hero::Person,
     santa,
     {},
     WallKind::House,
     BoxKind::Present,
     FloorKind::Snow,
     GoalKind::SnowRing,
     {snow, snowDetail, ringRed, ringIce, 0x8e4a2a, 0xffe27a, 0x2e3a5a, 0xd83040, 0xf0c040,
      0x2e9e5a}},
    {6,
     "アナ王女",
     Hero::Person,
     princess,
     {},
     WallKind::Clock,
     BoxKind::ShavedIce,
     FloorKind::Marble,
     GoalKind::GemRing,
     {0xf6f0e4, 0xd6d8f0, 0xf0b030, 0x40c0e0, 0x6a4aa0, 0xf0c850, 0x3e2a66, 0x5ab0e8, 0xe83a5a,
      0xffffff}},
    {7,
     "トトロ",
     Hero::Person,
     forestGirl,
     {},
     WallKind::Tree,
     BoxKind::Acorn,
     FloorKind::Grass,
     GoalKind::FlowerRing,
     {0x7cc45a, 0x5aa23e, 0x7c6490, 0xffe45a, 0x2f7a3a, 0x6a4428, 0x1f4a28, 0xb0702a, 0x6a4a2a,
      0xe0b060}},
}};

} // namespace

// Hands out a reference to the one static array, and callers depend on that. The drawing functions
// made by pictureFor capture their theme by reference and run later, in render, so the rows must
// stay in place after allPictures has returned; a copy returned by value would be gone by then.
const std::array<ThemeLook, 7>& themeLooks() {
    return looks;
}

} // namespace kelmo::paint
