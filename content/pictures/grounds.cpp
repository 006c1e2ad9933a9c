// SPDX-License-Identifier: MIT
// Floors and storage places. Floors tile seamlessly; a storage place is a bold marked pad on
// its floor, so it stays visible around the man and is plain to see from across the board.
// own
#include "pictures.h"

namespace kelmo::paint {
namespace {

// Paints the floors and the pads that mark storage places, on a tile of 48 × 48. drawFloor and
// drawGoal each choose by the theme's kind, and drawGoal calls drawFloor first, so a pad sits on
// its own theme's floor. The floor routines cover the whole tile before they add detail, and those
// with scattered marks or uneven grain draw from a Dice with a fixed seed. The pads build up from
// shadow to disc to ornament.
const QRectF tile(0, 0, 48, 48);

QPainterPath tilePath() {
    QPainterPath path;
    path.addRect(tile);
    return path;
}

void drawSnow(Sketch& s, const Palette& c) {
    s.flat(tilePath(), c.floor);
    // One Dice feeds all three loops in turn, so a draw added to an early loop changes the scatter
    // of the later ones.
    Dice dice(4);
    for (int drift = 0; drift < 5; ++drift)
        s.flatEllipse({dice.uniform(6, 42), dice.uniform(6, 42)}, dice.uniform(5, 9),
                      dice.uniform(2, 4), alpha(QColor(c.floorDetail), 0.45));
    for (int speck = 0; speck < 14; ++speck)
        s.flatEllipse({dice.uniform(2, 46), dice.uniform(2, 46)}, 0.6, 0.6, QColor(150, 175, 205));
    for (int star = 0; star < 4; ++star)
        s.flat(starPath({dice.uniform(5, 43), dice.uniform(5, 43)}, 1.8, 0.5), Qt::white);
}

void drawBoards(Sketch& s, const Palette& c) {
    Dice dice(2);
    for (int plank = 0; plank < 3; ++plank) {
        const qreal y = plank * 16;
        // Gives 100, 106 and 100: the middle plank is slightly darker, and 100 leaves the colour
        // as it is.
        const QColor wood = QColor(c.floor).darker(100 + plank % 2 * 6);
        s.vertical(roundRectPath({0, y, 48, 16}, 0), wood.lighter(106), wood.darker(104));
        for (int grain = 0; grain < 3; ++grain) {
            // The grain lines lie 4, 8 and 12 below the plank's top, moved by up to 1; the first
            // on the middle plank falls between y 19 and 21.
            const qreal gy = y + 4 + grain * 4 + dice.uniform(-1, 1);
            QPainterPath line({0, gy});
            // The line starts and ends at the same height, so it meets itself in the tile beside
            // it.
            line.cubicTo({16, gy - 1.5}, {32, gy + 1.5}, {48, gy});
            s.stroke(line, 0.6, alpha(QColor(c.floorDetail), 0.6));
        }
        s.line({0, y + 15.5}, {48, y + 15.5}, 1, QColor(c.floorDetail).darker(130));
        // The joint sits at x 12 on the middle plank and at 36 on the others, so joints are
        // staggered.
        const qreal seam = plank == 1 ? 12 : 36;
        s.line({seam, y}, {seam, y + 16}, 1, QColor(c.floorDetail).darker(130));
        s.flatEllipse({seam + 3, y + 8}, 0.8, 0.8, QColor(c.floorDetail).darker(150));
    }
}

void drawTatami(Sketch& s, const Palette& c) {
    s.flat(tilePath(), c.floor);
    // The lines run from y 1 to 47 in steps of 2. The next tile goes on at 49 with the other
    // colour's turn, so the weave passes over the border unbroken.
    for (int row = 0; row < 24; ++row) {
        const QColor weave = row % 2 ? QColor(c.floorDetail) : QColor(c.floor).lighter(108);
        s.line({0, row * 2.0 + 1}, {48, row * 2.0 + 1}, 0.7, alpha(weave, 0.7));
    }
    // The cloth edging of the mats, left and right.
    for (const qreal x : {0.0, 45.0}) {
        // The strips cover 0 to 3 and 45 to 48, so two tiles side by side show one band 6 wide.
        // They come after the weave to hide its ends.
        s.vertical(roundRectPath({x, 0, 3, 48}, 0), QColor(0x3d5a3a), QColor(0x2c4428));
        s.line({x + 1.5, 0}, {x + 1.5, 48}, 0.5, QColor(0x6a8a5a));
    }
}

void drawMarble(Sketch& s, const Palette& c) {
    for (int i = 0; i < 4; ++i) {
        // Integer division gives the row and the remainder the column: i = 2 starts at (0, 24).
        const QRectF square((i % 2) * 24, (i / 2) * 24, 24, 24);
        // Squares 0 and 3 take the floor colour, 1 and 2 the detail colour, so the chequered
        // pattern carries on into neighbouring tiles.
        const QColor stone = (i % 2 == i / 2) ? QColor(c.floor) : QColor(c.floorDetail);
        s.vertical(roundRectPath(square, 0), stone.lighter(104), stone.darker(104));
        QPainterPath vein(square.topLeft() + QPointF(3, 17));
        vein.cubicTo(square.topLeft() + QPointF(9, 12), square.topLeft() + QPointF(13, 16),
                     square.topLeft() + QPointF(21, 6));
        s.stroke(vein, 0.6, alpha(Qt::white, 0.8));
        // A light line along the top and a dark one along the bottom, half a unit inside the
        // square, give the slab a raised edge.
        s.line(square.topLeft() + QPointF(0.5, 0.5), square.topRight() + QPointF(-0.5, 0.5), 0.8,
               alpha(Qt::white, 0.7));
        s.line(square.bottomLeft() + QPointF(0.5, -0.5), square.bottomRight() + QPointF(-0.5, -0.5),
               0.8, alpha(stone.darker(125), 0.8));
    }
}

void drawGrass(Sketch& s, const Palette& c) {
    s.vertical(tilePath(), QColor(c.floor), QColor(c.floor).darker(104));
    Dice dice(7);
    for (int blade = 0; blade < 60; ++blade) {
        const QPointF root(dice.uniform(1, 47), dice.uniform(4, 47));
        // Two blades in three take the detail colour, 40 of the 60.
        const QColor colour = blade % 3 ? QColor(c.floorDetail) : QColor(c.floor).lighter(118);
        // y grows downwards, so the minus sign makes the blade stand up from its root.
        s.line(root, root + QPointF(dice.uniform(-1.5, 1.5), -dice.uniform(2.5, 4.5)), 0.8, colour);
    }
    for (int flower = 0; flower < 3; ++flower) {
        const QPointF at(dice.uniform(5, 43), dice.uniform(5, 43));
        // The petals sit 1.1 from the centre with a radius of 0.9, so neighbours touch, and the
        // yellow dot drawn last covers the middle.
        for (int petal = 0; petal < 4; ++petal)
            s.flatEllipse(at + QTransform().rotate(90 * petal).map(QPointF(1.1, 0)), 0.9, 0.9,
                          Qt::white);
        s.flatEllipse(at, 0.7, 0.7, QColor(0xffd23a));
    }
}

// A ring of short bold dashes, like a painted marking.
void drawDashedRing(Sketch& s, QPointF centre, qreal radius, QColor colour) {
    // Each dash takes 24 of its 36 degrees. Starting at 6 puts half of the 12-degree gap at either
    // end: the first runs from 6 to 30.
    for (int dash = 0; dash < 10; ++dash) {
        QPainterPath arc;
        // Moves to the arc's start first; without this, arcTo would add a line from the path's
        // origin.
        arc.arcMoveTo(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius),
                      dash * 36 + 6);
        arc.arcTo(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius),
                  dash * 36 + 6, 24);
        s.stroke(arc, 5, ink(colour));
        s.stroke(arc, 3.2, colour);
    }
}

void drawSnowflake(Sketch& s, QPointF centre, qreal radius, QColor colour) {
    QPainterPath arms;
    for (int arm = 0; arm < 6; ++arm) {
        // The rotation is applied to offsets from the origin and the centre added afterwards, so
        // the arms turn about the flake's centre.
        const QTransform turn = QTransform().rotate(60 * arm);
        // The side prongs branch off at 55% of the arm: with radius 9 that is 4.95 out, and their
        // tips reach 7.55.
        const QPointF fork = centre + turn.map(QPointF(0, -radius * 0.55));
        arms.moveTo(centre);
        arms.lineTo(centre + turn.map(QPointF(0, -radius)));
        arms.moveTo(fork + turn.map(QPointF(-2.6, -2.6)));
        arms.lineTo(fork);
        arms.lineTo(fork + turn.map(QPointF(2.6, -2.6)));
    }
    s.stroke(arms, 3.4, QColor(0x4a78b8)); // outline first, so crossings stay clean
    s.stroke(arms, 1.6, colour);
}

void drawPawPrint(Sketch& s, QPointF at, QColor colour) {
    s.ellipse(at + QPointF(0, 2.5), 4.6, 3.8, colour, 0.8);
    for (const QPointF& toe :
         {QPointF(-5, -2.2), QPointF(-1.8, -5), QPointF(1.8, -5), QPointF(5, -2.2)})
        s.ellipse(at + toe, 1.8, 2.1, colour, 0.8);
}

} // namespace

// A FloorKind without a case here would leave the tile unpainted.
void drawFloor(Sketch& s, const ThemeLook& theme) {
    const Palette& c = theme.colours;
    switch (theme.floor) {
    case FloorKind::Snow:
        drawSnow(s, c);
        break;
    case FloorKind::Boards:
        drawBoards(s, c);
        break;
    case FloorKind::Tatami:
        drawTatami(s, c);
        break;
    case FloorKind::Marble:
        drawMarble(s, c);
        break;
    case FloorKind::Grass:
        drawGrass(s, c);
        break;
    }
}

void drawGoal(Sketch& s, const ThemeLook& theme) {
    const Palette& c = theme.colours;
    const QColor goal(c.goal), detail(c.goalDetail);
    const QPointF mid(24, 24);
    // Has to come first, since floors fill the whole tile and would cover the pad.
    drawFloor(s, theme);
    switch (theme.goal) {
    case GoalKind::SnowRing:
        s.shadow({24, 26}, 18, 15, 0.25);
        s.ellipse(mid, 15, 15, detail, 1.2);
        // The dashes, 5 wide at radius 15.5, reach in to 13 and cover the disc's edge at 15. The
        // snowflake's arms of 9 fit inside.
        drawDashedRing(s, mid, 15.5, goal);
        drawSnowflake(s, mid, 9, Qt::white);
        break;
    case GoalKind::PawPad:
        s.shadow({24, 26}, 18, 15, 0.3);
        s.ellipse(mid, 16, 16, goal, 1.2);
        // The smaller disc leaves a rim 3.5 wide in the goal colour.
        s.ellipse(mid, 12.5, 12.5, detail, 0.8);
        drawPawPrint(s, mid + QPointF(0, 1), goal);
        break;
    case GoalKind::Cushion:
        s.shadow({25, 26}, 19, 17, 0.3);
        s.rect({8, 8, 32, 32}, 6, goal, 1.2);
        // The seam runs 3.5 inside the cushion's edge on all sides: 8 + 3.5 = 11.5, and 11.5 + 25
        // = 36.5 against the edge at 40.
        s.stroke(roundRectPath({11.5, 11.5, 25, 25}, 4), 0.7, alpha(detail, 0.9));
        for (const QPointF& corner :
             {QPointF(8.5, 8.5), QPointF(39.5, 8.5), QPointF(8.5, 39.5), QPointF(39.5, 39.5)})
            s.ellipse(corner, 2.4, 2.4, detail, 0.8);
        s.ellipse(mid, 3, 3, detail, 0.8);
        s.gloss({18, 16}, 7, 4, 0.35);
        break;
    case GoalKind::GemRing:
        s.shadow({24, 26}, 18, 15, 0.25);
        s.ellipse(mid, 16, 16, goal, 1.2);
        s.ellipse(mid, 12, 12, QColor(0xfff0f6), 1);
        for (int gem = 0; gem < 4; ++gem) {
            // Radius 14 is midway between the discs of 16 and 12, so the gems sit on the ring. The
            // added 45 degrees puts them on the diagonals, the first at about (33.9, 33.9).
            const QPointF at = mid + QTransform().rotate(90 * gem + 45).map(QPointF(14, 0));
            // The corner offsets are not rotated, so all four gems stand upright.
            s.shape(polygonPath({at + QPointF(0, -3), at + QPointF(2.4, 0), at + QPointF(0, 3),
                                 at + QPointF(-2.4, 0)}),
                    detail, 0.8);
        }
        s.shape(starPath(mid, 7, 3), QColor(0xf27ea0), 1);
        break;
    case GoalKind::FlowerRing:
        s.shadow({24, 26}, 17, 14, 0.25);
        s.ellipse(mid, 15.5, 15.5, goal, 1.2);
        s.stroke(ellipsePath(mid, 10, 10), 1.2, alpha(QColor(goal).darker(125), 0.8));
        for (int flower = 0; flower < 8; ++flower) {
            // Eight flowers, 45 degrees apart, sit on the disc's edge. Their petals reach 3.1
            // further out, to 18.6 from the middle, which stays inside the tile's 24.
            const QPointF at = mid + QTransform().rotate(45 * flower).map(QPointF(15.5, 0));
            for (int petal = 0; petal < 5; ++petal)
                s.ellipse(at + QTransform().rotate(72 * petal).map(QPointF(0, -1.7)), 1.4, 1.4,
                          Qt::white, 0.5);
            s.flatEllipse(at, 1.1, 1.1, detail);
        }
        s.shape(starPath(mid, 5.5, 2.4), detail, 0.9);
        break;
    }
}

} // namespace kelmo::paint
