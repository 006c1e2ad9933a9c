// SPDX-License-Identifier: MIT
// Boxes: big, bold objects on a soft shadow, filling most of the tile so that a box reads as
// a box on any floor and beside any wall.
// own
#include "pictures.h"

namespace kelmo::paint {
namespace {

// Paints the box of a theme on a 48-unit tile; drawBox picks the routine by the theme's BoxKind.
// Each routine lays down a shadow first and then works from back to front, because later shapes
// cover earlier ones. The palette entries box, boxDetail and boxAccent change their role with the
// object: leather, strap and brass on the luggage, but glass, syrup and ice on the shaved ice.
void drawLuggage(Sketch& s, const Palette& c) {
    const QColor leather(c.box), strap(c.boxDetail), brass(c.boxAccent);
    s.shadow({25, 43}, 21, 4.5);
    QPainterPath handle({18, 13});
    // The handle's ends reach y 13, below the case's top edge at 11, so the case drawn after it
    // hides them.
    handle.quadTo({18, 5}, {24, 5});
    handle.quadTo({30, 5}, {30, 13});
    s.stroke(handle, 4, ink(strap));
    // The narrower stroke over the 4-wide one leaves a dark rim of 0.9 on either side.
    s.stroke(handle, 2.2, strap);
    s.rect({4, 11, 40, 31}, 5, leather, 1.2);
    s.line({5, 26.5}, {43, 26.5}, 1.2, leather.darker(125));
    for (const qreal x : {13.0, 35.0})
        s.rect({x - 2.5, 11, 5, 31}, 1, strap, 0.9);
    // The buckles span y 24.5 to 28.5, centred on the seam at 26.5, and come after the straps they
    // sit on.
    for (const qreal x : {13.0, 35.0})
        s.rect({x - 2, 24.5, 4, 4}, 0.8, brass, 0.8);
    for (const QPointF& corner :
         {QPointF(6.5, 13.5), QPointF(41.5, 13.5), QPointF(6.5, 39.5), QPointF(41.5, 39.5)})
        s.ellipse(corner, 2.2, 2.2, brass, 0.8);
    s.ellipse({24, 19}, 4, 4, QColor(0x4aa8e0), 0.8); // a travel sticker
    s.flat(starPath({24, 19}, 2.6, 1.1), Qt::white);
    s.gloss({15, 16}, 6, 2.5, 0.35);
}

void drawFishCan(Sketch& s, const Palette& c) {
    const QColor tin(c.box), label(c.boxDetail), fish(c.boxAccent);
    s.shadow({25, 43}, 20, 4.5);
    QPainterPath body({6, 13});
    body.lineTo({6, 37});
    body.quadTo({24, 46}, {42, 37});
    body.lineTo({42, 13});
    body.closeSubpath();
    s.shape(body, tin, 1.2);
    // Both edges of the label sag by 4 at the middle, which makes it seem to wrap round the tin.
    QPainterPath band({6.5, 19});
    band.quadTo({24, 27}, {41.5, 19});
    band.lineTo({41.5, 33});
    band.quadTo({24, 41}, {6.5, 33});
    band.closeSubpath();
    s.shape(band, label, 0.8);
    QPainterPath fishBody({14, 29});
    fishBody.quadTo({21, 22}, {29, 29});
    fishBody.quadTo({21, 36}, {14, 29});
    s.shape(fishBody, fish, 0.8);
    // The tail starts at x 28, one unit inside the body's end at 29, so no gap shows.
    s.shape(polygonPath({{28, 29}, {34, 25}, {34, 33}}), fish, 0.8);
    s.flatEllipse({18, 28}, 0.9, 0.9, ink(fish));
    // A radius of 18 about x 24 spans 6 to 42, the full width of the body, so the lid hides the
    // body's straight top edge and has to follow it.
    s.ellipse({24, 13}, 18, 6, tin.lighter(112), 1.2);
    s.stroke(ellipsePath({24, 13}, 14, 4.2), 0.8, tin.darker(125));
    s.ellipse({31, 12}, 3, 1.3, tin.darker(110), 0.7); // the pull ring
    s.gloss({12, 27}, 2.5, 8, 0.55);
}

void drawTansu(Sketch& s, const Palette& c) {
    const QColor wood(c.box), iron(c.boxDetail), brass(c.boxAccent);
    s.shadow({25, 44}, 21, 4);
    s.rect({4, 5, 40, 38}, 2, wood, 1.2);
    s.line({5, 6.2}, {43, 6.2}, 1, wood.lighter(140));
    // Two half-width drawers above two full ones: 7 + 16 and 25 + 16 leave a gap of 2 and end at
    // 41, as 7 + 34 does.
    const QRectF drawers[] = {{7, 8, 16, 10}, {25, 8, 16, 10}, {7, 20, 34, 10}, {7, 32, 34, 9}};
    for (const QRectF& drawer : drawers) {
        s.rect(drawer, 1, wood.lighter(108), 0.9);
        // Handle and ring are placed from the drawer's centre, so they follow a change in its
        // size.
        const QPointF pull = drawer.center();
        s.ellipse(pull, 3.2, 2.4, brass, 0.7);
        QPainterPath ring(pull + QPointF(-2.6, -0.2));
        ring.quadTo(pull + QPointF(0, 3.6), pull + QPointF(2.6, -0.2));
        s.stroke(ring, 1.1, iron);
    }
    // These are the top left corners of 4 × 4 plates: 40 + 4 and 39 + 4 meet the chest's edges at
    // 44 and 43.
    for (const QPointF& corner : {QPointF(4, 5), QPointF(40, 5), QPointF(4, 39), QPointF(40, 39)})
        s.rect({corner.x(), corner.y(), 4, 4}, 0.5, iron, 0.6);
}

void drawSnowball(Sketch& s, const Palette& c) {
    s.shadow({25, 43.5}, 19, 4, 0.4);
    // Snow on snow: the ball keeps apart from the floor by a bright lit side, a deep blue
    // shaded side and a firm outline.
    const QPainterPath ball = ellipsePath({24, 25}, 20, 19.5);
    // The gradient brush goes straight to the painter, so path, light and pen width are brought to
    // the painter's scale by hand. Using m11 for lengths assumes a sketch scaled evenly, without
    // rotation or mirroring.
    const QPainterPath placed = s.place(ball);
    // The light sits up and left of the ball's centre at (24, 25). The far rim lies about 30 away,
    // or 0.95 of the radius, and so gets nearly the last, darkest stop.
    QRadialGradient light(s.transform().map(QPointF(17, 17)), 32 * s.transform().m11());
    light.setColorAt(0, QColor(c.box));
    light.setColorAt(0.6, QColor(0xf6f9fd));
    light.setColorAt(0.82, QColor(0xdde8f5));
    light.setColorAt(1, QColor(c.boxDetail));
    s.painter().setBrush(light);
    s.painter().setPen(QPen(QColor(c.boxAccent), 1.4 * s.transform().m11()));
    s.painter().drawPath(placed);
    Dice dice(11);
    // The lumps' centres stay inside the ball: even the corner (12, 38) gives 0.36 + 0.44 = 0.8 in
    // the ellipse equation, below 1.
    for (int lump = 0; lump < 9; ++lump)
        s.flatEllipse({dice.uniform(12, 36), dice.uniform(16, 38)}, dice.uniform(1.2, 2.4),
                      dice.uniform(0.8, 1.6), alpha(QColor(c.boxDetail), 0.3));
    s.gloss({17, 15}, 6, 4, 0.9);
}

void drawPresent(Sketch& s, const Palette& c) {
    const QColor paper(c.box), ribbon(c.boxDetail), dots(c.boxAccent);
    s.shadow({25, 43.5}, 21, 4);
    s.rect({7, 18, 34, 25}, 1.5, paper, 1.2);
    for (const QPointF& dot : {QPointF(12, 24), QPointF(13, 37), QPointF(31, 25), QPointF(36, 34),
                               QPointF(32, 40), QPointF(17, 31)})
        s.flatEllipse(dot, 1.6, 1.6, dots);
    // The lid overlaps the box by 2 in height and juts out by 2 on either side.
    s.rect({5, 12, 38, 8}, 1.5, paper.darker(105), 1.2);
    // Drawn after the lid so that the ribbon runs unbroken over lid and box.
    s.rect({21, 12, 6, 31}, 0.5, ribbon, 0.8);
    QPainterPath bow({24, 12});
    // Both loops start and end at the knot. The right one uses the left's control points mirrored
    // about x 24 in reverse order: 10 and 14 become 38 and 34.
    bow.cubicTo({14, 2}, {10, 12}, {24, 12});
    bow.cubicTo({38, 12}, {34, 2}, {24, 12});
    s.shape(bow, ribbon, 1);
    s.ellipse({24, 12}, 2.4, 2, ribbon.darker(110), 0.8);
    s.gloss({13, 14}, 5, 1.6, 0.5);
}

void drawShavedIce(Sketch& s, const Palette& c) {
    const QColor glass(c.box), syrup(c.boxDetail), ice(c.boxAccent);
    s.shadow({24, 44}, 15, 3.5);
    s.rect({17, 38, 14, 5}, 2, glass.darker(110), 1);
    QPainterPath cup({6, 24});
    cup.lineTo({42, 24});
    cup.quadTo({40, 38}, {24, 39});
    cup.quadTo({8, 38}, {6, 24});
    s.shape(cup, glass, 1.2);
    s.line({9, 28}, {39, 28}, 1.2, alpha(Qt::white, 0.7));
    // The mound's base at y 25 lies one unit below the cup's rim at 24, closing the join.
    QPainterPath mound({5, 25});
    mound.cubicTo({4, 4}, {44, 4}, {43, 25});
    mound.closeSubpath();
    s.shape(mound, ice, 1.2);
    // The syrup's top reaches y 6, above the mound's 9.25, so it covers the peak. Its lower edge
    // then runs back from right to left in four drips.
    QPainterPath pour({9, 15});
    pour.cubicTo({14, 3}, {34, 3}, {39, 15});
    pour.quadTo({36, 20}, {33, 16});
    pour.quadTo({29, 22}, {25, 16});
    pour.quadTo({20, 21}, {16, 16});
    pour.quadTo({12, 20}, {9, 15});
    s.shape(pour, syrup, 0.9);
    s.ellipse({24, 5}, 3.2, 3.2, QColor(0xd81b3a), 0.9); // a cherry on top
    s.gloss({18, 9}, 4, 2, 0.8);
}

void drawAcorn(Sketch& s, const Palette& c) {
    const QColor nut(c.box), cap(c.boxDetail);
    s.shadow({25, 44}, 17, 4);
    QPainterPath body({8, 18});
    body.cubicTo({6, 34}, {17, 43}, {24, 45});
    body.cubicTo({31, 43}, {42, 34}, {40, 18});
    body.closeSubpath();
    s.shape(body, nut, 1.2);
    s.gloss({16, 27}, 3.5, 7, 0.6);
    // The cap reaches down to y 25.5 and hides the nut's straight top edge at y 18, so it has to
    // come after the body.
    s.shape(ellipsePath({24, 16}, 19, 9.5), cap, 1.2);
    // x takes seven values, 10, 14.5 and so on to 37, and each gives one crossed pair of lines.
    for (qreal x = 10; x <= 38; x += 4.5) {
        s.line({x, 10}, {x + 4, 22}, 0.7, alpha(ink(cap), 0.8));
        s.line({x + 4, 10}, {x, 22}, 0.7, alpha(ink(cap), 0.8));
    }
    s.limb({24, 7}, {26, 1.5}, 2.4, cap.darker(110));
    s.gloss({17, 12}, 6, 2.5, 0.35);
}

} // namespace

// Paints no floor, unlike drawGoal. There is no default case, so a new BoxKind draws nothing until
// it gets its own.
void drawBox(Sketch& s, const ThemeLook& theme) {
    const Palette& c = theme.colours;
    switch (theme.box) {
    case BoxKind::Luggage:
        drawLuggage(s, c);
        break;
    case BoxKind::FishCan:
        drawFishCan(s, c);
        break;
    case BoxKind::Tansu:
        drawTansu(s, c);
        break;
    case BoxKind::Snowball:
        drawSnowball(s, c);
        break;
    case BoxKind::Present:
        drawPresent(s, c);
        break;
    case BoxKind::ShavedIce:
        drawShavedIce(s, c);
        break;
    case BoxKind::Acorn:
        drawAcorn(s, c);
        break;
    }
}

} // namespace kelmo::paint
