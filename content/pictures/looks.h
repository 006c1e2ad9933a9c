// SPDX-License-Identifier: MIT
#pragma once

// Qt
#include <QColor>

// std
#include <array>

namespace kelmo::paint {

// Order of the man's pictures in a theme row.
enum class Facing { Left, Up, Right, Down };

enum class HairStyle { Short, Bun, Pigtails, Long, Bob, WhiteShort };
enum class Headwear { None, Cap, Beanie, SantaHat, Tiara, Beret };
enum class Outfit { ShirtAndShorts, Kimono, Coat, SantaSuit, Gown, Tunic };

// A small round-headed figure; the theme picks hair, hat, clothes and colours.
struct PersonLook {
    HairStyle hairStyle;
    Headwear headwear;
    Outfit outfit;
    bool beard;
    QRgb skin, hair, hat, hatTrim, top, bottom, accent, shoes;
};

struct CatLook {
    QRgb fur, stripes, belly, collar, eyes;
};

enum class Hero { Person, Cat };
enum class WallKind { IceBlock, FishBone, Fusuma, FirTree, House, Clock, Tree };
enum class BoxKind { Luggage, FishCan, Tansu, Snowball, Present, ShavedIce, Acorn };
enum class FloorKind { Snow, Boards, Tatami, Marble, Grass };
enum class GoalKind { SnowRing, PawPad, Cushion, GemRing, FlowerRing };

// Colours of the board pieces: the base colour of each and one or two colours for its details.
struct Palette {
    QRgb floor, floorDetail;
    QRgb goal, goalDetail;
    QRgb wall, wallDetail, wallBack;
    QRgb box, boxDetail, boxAccent;
};

// Slots of a theme row, in the game's loading order (the game's theme table names their files).
enum Slot { Cleared, ManLeft, ManUp, ManRight, ManDown, Wall, Box, Goal, GameOver, Floor, Panel };
constexpr int slotCount = 11;

struct ThemeLook {
    int number;
    const char* caption; // the menu caption, UTF-8
    Hero hero;
    PersonLook person;
    CatLook cat;
    WallKind wall;
    BoxKind box;
    FloorKind floor;
    GoalKind goal;
    Palette colours;
};

// The seven themes, numbered 1 to 7.
const std::array<ThemeLook, 7>& themeLooks();

} // namespace kelmo::paint
