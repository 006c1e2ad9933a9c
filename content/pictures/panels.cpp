// SPDX-License-Identifier: MIT
// The side-panel pictures, 121 x 81: small scenes that set the mood of their themes.
// "Purikyua" serves the boy and the lady (a snowy peak under blossoms), "neko" the cat and
// Santa (a cat at a window on a snowy night).
// own
#include "pictures.h"

// std
#include <functional>
#include <map>

namespace kelmo::paint {
namespace {

// Paints one of five side-panel scenes, chosen by file name: drawPanel looks the name up in a
// table of scene functions and hands the match a Sketch built on the caller's painter. Coordinates
// are panel units on the 121 x 81 frame, with no scaling to the painter's size. The scenes paint
// back to front, starting with a gradient over the whole frame, so the order of the statements is
// the depth order. Snow, stars and flowers take their places from a Dice seeded with a constant,
// and moving a draw changes what lands where.
QPainterPath frame() {
    QPainterPath path;
    path.addRect(0, 0, 121, 81);
    return path;
}

// The upper half of an ellipse: caps, hats and hill tops.
QPainterPath dome(QPointF centre, qreal rx, qreal ry) {
    // The rectangle starts one unit outside the ellipse on three sides and ends exactly at the
    // centre line, so only the lower half is cut off. For centre (82, 14) with radii 9 and 6 it
    // covers x 72 to 92 and y 7 to 14.
    QPainterPath upper;
    upper.addRect(centre.x() - rx - 1, centre.y() - ry - 1, 2 * rx + 2, ry + 1);
    return ellipsePath(centre, rx, ry) & upper;
}

// The area bounds the centres of the flakes, not their edges, so a flake can stick out of it by
// its radius of 1.1. The braces around the two draws fix their order, x before y.
void drawSnowfall(Sketch& s, std::uint32_t seed, QRectF area, int flakes) {
    Dice dice(seed);
    for (int i = 0; i < flakes; ++i)
        s.flatEllipse(
            {dice.uniform(area.left(), area.right()), dice.uniform(area.top(), area.bottom())}, 1.1,
            1.1, alpha(Qt::white, 0.9));
}

// The base is the foot of the trunk and every size scales with the height. For base y 60 and
// height 36 the three tiers span y 24 to 43.8, 31.9 to 51 and 39.8 to 58.2, widening downwards;
// each later tier overlaps the one above, and only 1.8 units of trunk stay visible.
void drawFir(Sketch& s, QPointF base, qreal height, QColor needles) {
    s.rect({base.x() - 2, base.y() - height * 0.18, 4, height * 0.18}, 0.5, QColor(0x6d4428), 0.8);
    for (int tier = 0; tier < 3; ++tier) {
        const qreal top = base.y() - height + tier * height * 0.22;
        const qreal bottom = base.y() - height * 0.45 + tier * height * 0.2;
        const qreal half = height * (0.2 + tier * 0.1);
        s.shape(
            polygonPath({{base.x(), top}, {base.x() + half, bottom}, {base.x() - half, bottom}}),
            needles);
        // The same factor of 0.35 for width and depth puts the lower corners of the snow on the
        // edges of the tier. The snow ends before the next tier begins, so that tier does not
        // cover it.
        s.flat(polygonPath({{base.x(), top + 1},
                            {base.x() + half * 0.35, top + (bottom - top) * 0.35},
                            {base.x() - half * 0.35, top + (bottom - top) * 0.35}}),
               QColor(0xf4f8fc));
    }
}

void drawPeakUnderBlossoms(Sketch& s) {
    s.vertical(frame(), QColor(0x7ec8f0), QColor(0xfde2d0));
    s.flatEllipse({20, 16}, 9, 9, alpha(QColor(0xfff2b0), 0.9));
    s.shape(polygonPath({{2, 62}, {48, 20}, {72, 20}, {119, 62}}), QColor(0x5a78b0));
    // The cap repeats the flat summit and follows the slopes down to y 27, where the mountain's
    // own edges lie at about x 40.3 and 79.8. Move the peak and these points have to move with it.
    // Three curves with control points below y 27 then run back to the left as tongues of snow.
    QPainterPath cap({40, 27});
    cap.lineTo({48, 20});
    cap.lineTo({72, 20});
    cap.lineTo({80, 27});
    cap.quadTo({74, 31}, {68, 27});
    cap.quadTo({62, 33}, {56, 27});
    cap.quadTo({48, 32}, {40, 27});
    s.shape(cap, QColor(0xf6f9ff), 0.8);
    // The water starts at y 60 and so hides the foot of the mountain at y 62.
    s.vertical(roundRectPath({0, 60, 121, 21}, 0), QColor(0x6ab0e0), QColor(0x3a78b8));
    for (const qreal y : {66.0, 71.0, 76.0})
        s.line({20, y}, {100, y}, 0.8, alpha(Qt::white, 0.5));
    QPainterPath branch({121, 4});
    branch.quadTo({100, 8}, {86, 2});
    // A new subpath starts the twig on the branch; without the move it would grow from the
    // branch's end at (86, 2).
    branch.moveTo({108, 6});
    branch.quadTo({104, 16}, {96, 20});
    s.stroke(branch, 2.2, QColor(0x5a3424));
    Dice dice(3);
    for (int blossom = 0; blossom < 14; ++blossom) {
        const QPointF at(dice.uniform(86, 121), dice.uniform(0, 22));
        // Turning the offset (0, -2) in steps of 72 degrees spreads five petals evenly around the
        // blossom. The centre dot comes after them because they overlap in the middle.
        for (int petal = 0; petal < 5; ++petal)
            s.ellipse(at + QTransform().rotate(72 * petal).map(QPointF(0, -2)), 1.7, 1.7,
                      QColor(0xffc0d6), 0.5);
        s.flatEllipse(at, 0.9, 0.9, QColor(0xe05080));
    }
}

void drawCatAtWindow(Sketch& s) {
    s.vertical(frame(), QColor(0xf6dcb0), QColor(0xe0b888));
    s.rect({18, 6, 66, 52}, 2, QColor(0x8a5a36), 1.2);
    s.vertical(roundRectPath({22, 10, 58, 44}, 0), QColor(0x1a2a5a), QColor(0x3a5a9a));
    s.flatEllipse({68, 20}, 6, 6, QColor(0xfff4c0));
    // A disc in a colour between the two sky colours covers the upper right of the moon. It has to
    // be changed together with the sky gradient, or it shows up as a spot.
    s.flatEllipse({71, 18}, 5, 5, QColor(0x22346a)); // a crescent moon
    // Snow comes after the sky and the moon but before the window bars, so it appears to fall
    // outside.
    drawSnowfall(s, 5, {22, 10, 58, 44}, 26);
    s.vertical(roundRectPath({22, 48, 58, 6}, 0), QColor(0xf4f8fc), QColor(0xc8d8ea));
    s.line({51, 10}, {51, 54}, 2.4, QColor(0x8a5a36));
    s.line({22, 30}, {80, 30}, 2.4, QColor(0x8a5a36));
    s.rect({12, 56, 78, 6}, 1.5, QColor(0xa06a40), 1);
    s.shape(roundRectPath({0, 62, 121, 19}, 0), QColor(0xb07848), 0);
    QPainterPath garland({18, 7});
    garland.quadTo({51, 18}, {84, 7});
    s.stroke(garland, 1.2, QColor(0x2e7d4f));
    const QColor bulbs[] = {0xe53950, 0xf6c632, 0x4aa8e0, 0x6ac050};
    for (int i = 0; i < 9; ++i) {
        // The lights sit in the middles of nine equal parts of the garland. Its control point lies
        // halfway between the ends, so x grows evenly with t, from about 21.7 to 80.3.
        const qreal t = (i + 0.5) / 9, x = 18 + 66 * t;
        const qreal y = 7 + 2 * (1 - t) * t * 11 * 2;
        s.ellipse({x, y + 1.5}, 1.6, 2, bulbs[i % 4], 0.5);
    }
    s.rect({95, 50, 16, 12}, 1, QColor(0xd83040), 1); // a present waiting on the floor
    s.rect({101.5, 50, 3, 12}, 0, QColor(0xf0c040), 0.6);
    s.painter().save();
    // The scale applies before the shift: a point (x, y) of the cat lands at (32 + 0.78x, 21 +
    // 0.78y), so (24, 40) goes to about (50.7, 52.2).
    s.setTransform(QTransform::fromTranslate(32, 21).scale(0.78, 0.78));
    drawCat(s, CatLook{0xf0a040, 0xc46a20, 0xfff4e4, 0xe53950, 0x3a8a3a}, Facing::Up);
    s.setTransform({});
    s.painter().restore();
}

void drawSnowmanField(Sketch& s) {
    s.vertical(frame(), QColor(0x9ac8ee), QColor(0xe4f0fa));
    s.flatEllipse({30, 70}, 60, 22, QColor(0xeef4fa));
    s.flatEllipse({100, 74}, 50, 20, QColor(0xf8fbfe));
    drawFir(s, {16, 60}, 36, QColor(0x2e7d4f));
    drawFir(s, {34, 62}, 26, QColor(0x3a8a5a));
    s.shadow({82, 74}, 18, 3.5);
    s.ellipse({82, 62}, 14, 12, QColor(0xf8fbff));
    s.ellipse({82, 40}, 10.5, 9.5, QColor(0xf8fbff));
    s.ellipse({82, 22}, 8, 7.5, QColor(0xf8fbff));
    // The scarf spans y 27.5 to 31.5 and hides the joint between the head, which ends at 29.5, and
    // the middle ball, which starts at 30.5.
    s.rect({73, 27.5, 18, 4}, 2, QColor(0xe53950), 0.8);
    s.rect({85, 29, 4, 9}, 1.5, QColor(0xe53950), 0.8);
    for (const qreal x : {79.0, 85.0})
        s.flatEllipse({x, 20}, 1.2, 1.4, QColor(0x222222));
    s.shape(polygonPath({{82, 22.5}, {90, 24}, {82, 25}}), QColor(0xf08a28), 0.6);
    for (const qreal y : {38.0, 44.0})
        s.flatEllipse({82, y}, 1.4, 1.4, QColor(0x222222));
    s.shape(dome({82, 14}, 9, 6), QColor(0x4a78b8));
    s.ellipse({82, 6.5}, 2.6, 2.4, Qt::white);
    s.limb({72, 40}, {60, 32}, 1.2, QColor(0x6d4428));
    s.limb({92, 40}, {104, 30}, 1.2, QColor(0x6d4428));
    // Painted last so that flakes also fall in front of the snowman; the area stops at y 60.
    drawSnowfall(s, 9, {0, 0, 121, 60}, 30);
}

void drawCastle(Sketch& s) {
    s.vertical(frame(), QColor(0xb89ae0), QColor(0xffd0e0));
    Dice dice(6);
    for (int star = 0; star < 8; ++star)
        s.flat(starPath({dice.uniform(4, 117), dice.uniform(3, 28)}, 2, 0.8), QColor(0xfff6c0));
    s.flatEllipse({60, 84}, 80, 20, QColor(0x7cc45a));
    const QColor stone(0xf4ecf6), roof(0x7a4ac0);
    // The towers stand 22 units either side of the middle at x 60. Their roofs reach two units
    // past the walls and start one unit below the wall tops, which leaves no gap.
    for (const qreal x : {38.0, 82.0}) {
        s.rect({x - 7, 30, 14, 36}, 1, stone);
        s.shape(polygonPath({{x - 9, 31}, {x, 12}, {x + 9, 31}}), roof);
        s.rect({x - 2, 40, 4, 7}, 2, QColor(0xffd54f), 0.7);
    }
    s.rect({46, 38, 28, 28}, 1, stone);
    // This roof is wider than its wall and laps two units over each tower, so it must follow them.
    s.shape(polygonPath({{43, 39}, {60, 16}, {77, 39}}), QColor(0xe84d8a));
    s.rect({55, 52, 10, 14}, 5, QColor(0x8a5a3a), 0.9);
    s.rect({57, 42, 6, 6}, 3, QColor(0xffd54f), 0.7);
    s.line({60, 16}, {60, 7}, 0.9, QColor(0x5a3a2a));
    s.shape(polygonPath({{60, 7}, {67, 9}, {60, 11}}), QColor(0xf0c040), 0.6);
    for (const qreal x : {38.0, 82.0})
        s.flat(starPath({x, 10}, 2.4, 1), QColor(0xfff6c0));
}

void drawForest(Sketch& s) {
    s.vertical(frame(), QColor(0xd8f0b0), QColor(0x9ad070));
    // The crowns are 28 wide but only 18 apart, so they merge into an unbroken wall of leaves past
    // both edges of the panel.
    for (int i = 0; i < 7; ++i)
        s.flatEllipse({8.0 + i * 18, 36}, 14, 20, QColor(0x6aa84a));
    s.flatEllipse({60, 90}, 40, 32, QColor(0xe0c890)); // the path into the wood
    QPainterPath trunk({10, 81});
    trunk.quadTo({16, 50}, {14, 30});
    trunk.lineTo({24, 30});
    trunk.quadTo({22, 50}, {30, 81});
    s.shape(trunk, QColor(0x6a4428));
    s.shape(blobPath({{8, 18}, {26, 12}, {16, 30}, {36, 26}}, 14, 12), QColor(0x2f7a3a));
    s.flatEllipse({18, 10}, 6, 3.5, alpha(QColor(0x6abf5a), 0.8));
    s.rect({96, 40, 8, 40}, 1, QColor(0x7a5030));
    s.ellipse({100, 30}, 20, 18, QColor(0x3a8a44));
    // Each point is the top of a stem. For (78, 70) the stem runs from y 70 to 75 and the cap from
    // 66.5 to 71, covering the join.
    for (const QPointF& cap : {QPointF(78, 70), QPointF(86, 74), QPointF(40, 74)}) {
        s.rect({cap.x() - 1.5, cap.y(), 3, 5}, 1, QColor(0xfff4e0), 0.6);
        s.shape(dome(cap + QPointF(0, 1), 5, 4.5), QColor(0xe53950), 0.8);
        s.flatEllipse(cap + QPointF(-1.5, -1.5), 0.9, 0.9, Qt::white);
    }
    Dice dice(8);
    for (int flower = 0; flower < 9; ++flower) {
        const QPointF at(dice.uniform(32, 118), dice.uniform(60, 79));
        for (int petal = 0; petal < 5; ++petal)
            s.flatEllipse(at + QTransform().rotate(72 * petal).map(QPointF(0, -1.5)), 1.2, 1.2,
                          flower % 2 ? QColor(0xfff6f0) : QColor(0xffc0d6));
        s.flatEllipse(at, 0.8, 0.8, QColor(0xffd23a));
    }
}

} // namespace

// The table is built on the first call and kept. Names must match exactly, including case; at()
// throws std::out_of_range for an unknown one, so a new panel picture needs an entry here.
void drawPanel(QPainter& painter, const QString& fileName) {
    static const std::map<QString, std::function<void(Sketch&)>> scenes{
        {"Purikyua.bmp", drawPeakUnderBlossoms},
        {"neko.bmp", drawCatAtWindow},
        {"AnaYuki.bmp", drawSnowmanField},
        {"AnaGirl.bmp", drawCastle},
        {"nekoBas.bmp", drawForest},
    };
    Sketch sketch(painter);
    scenes.at(fileName)(sketch);
}

} // namespace kelmo::paint
