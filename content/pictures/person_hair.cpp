// SPDX-License-Identifier: MIT
// Hair, hats and beards of the human figures, for the front, back and profile views.
// own
#include "person_parts.h"

namespace kelmo::paint {
namespace {

// The hair mass over the head, with the face cut out of it.
QPainterPath hairCap(const PersonLook& look, View view) {
    // A Bob gets a slightly larger and lower mass than the other styles.
    const bool bob = look.hairStyle == HairStyle::Bob;
    const QPainterPath mass =
        ellipsePath({24, bob ? 15.6 : 15.0}, bob ? 13 : 12.4, bob ? 12.4 : 11.6);
    // No face is cut out from behind, so the mass covers the whole back of the head.
    if (view == View::Back) return mass;
    // The profile looks left, so the cut is centred left of the axis and leaves hair over the
    // crown and the back of the head.
    if (view == View::Side) return mass - ellipsePath({15.2, 22.8}, 9.4, 9.6);
    QPainterPath face = ellipsePath({24, 23}, 10.4, 9.6);
    // What is taken out of the face hole stays hair. The hole's top is at y 13.4, so the middle
    // triangle with its tip at y 15 hangs about 1.6 units into the forehead.
    if (look.hairStyle == HairStyle::Short) {
        // A few spiky bangs fall into the forehead.
        face -= polygonPath({{16, 10}, {18.5, 16}, {21, 10}});
        face -= polygonPath({{22, 10}, {24.5, 15}, {27, 10}});
        face -= polygonPath({{28, 10}, {30.5, 16.5}, {33, 10}});
    } else if (look.hairStyle != HairStyle::Bob) {
        face -= polygonPath({{24, 10}, {24.8, 14.5}, {34, 10}}); // side part
    }
    return mass - face;
}

void drawBunPin(Sketch& s, const PersonLook& look, QPointF bun) {
    s.limb(bun + QPointF(-7, 2.5), bun + QPointF(6, -2), 1.1, look.accent);
    for (int petal = 0; petal < 5; ++petal) {
        const QTransform turn = QTransform().rotate(72 * petal);
        s.ellipse(bun + QPointF(6, 1.5) + turn.map(QPointF(0, -1.6)), 1.4, 1.4, look.hat, 0.6);
    }
    s.flatEllipse(bun + QPointF(6, 1.5), 0.9, 0.9, QColor(look.accent));
}

// The bottom is an absolute y, not a distance from the centre, so a hat can reach a little below
// its middle. The cut starts at y 0, and anything higher is lost too.
QPainterPath dome(QPointF centre, qreal rx, qreal ry, qreal bottom) {
    QPainterPath cut;
    cut.addRect(QRectF(0, 0, 48, bottom));
    return ellipsePath(centre, rx, ry) & cut;
}

// Short white hair seen from behind: a mass under the hat brim that ends in soft locks over the
// nape, combed into a few strands, so it reads as hair and not as a blank face.
void drawBackOfWhiteHair(Sketch& s, QColor hair) {
    // The union gives one outline: the ellipse forms the back of the head, and the five lobes
    // below it reach y 27.4 in the middle as the ends of the locks.
    const QPainterPath locks =
        ellipsePath({24, 17.6}, 11.2, 6.4) |
        blobPath({{15.2, 21.6}, {19.6, 23.6}, {24, 24.4}, {28.4, 23.6}, {32.8, 21.6}}, 3.3, 3);
    s.shape(locks, hair);
    const QColor comb = alpha(hair.darker(135), 0.9);
    for (const qreal x : {17.0, 21.5, 26.5, 31.0}) {
        // Strands start nearer to the axis and spread outwards. The one at x 17 runs from 18.2 to
        // 16.4, and the one at 31 mirrors it from 29.8 to 31.6.
        QPainterPath strand({x + (x < 24 ? 1.2 : -1.2), 15.2});
        strand.quadTo({x, 19}, {x + (x < 24 ? -0.6 : 0.6), 23.2});
        s.stroke(strand, 0.8, comb);
    }
}

} // namespace

void drawHairBehind(Sketch& s, const PersonLook& look, View view) {
    const QColor hair(look.hair);
    switch (look.hairStyle) {
    case HairStyle::Long:
        if (view == View::Side)
            s.rect({19, 10, 16, 26}, 7, hair);
        else
            s.rect({11, 9, 26, view == View::Back ? 28.0 : 26.0}, 9, hair);
        break;
    case HairStyle::Bob:
        if (view == View::Side)
            s.rect({19, 8, 17.5, 20}, 6, hair);
        else
            s.rect({11, 8, 26, 20}, 6.5, hair);
        break;
    case HairStyle::Pigtails:
        for (const qreal x : {10.8, 37.2}) {
            // The profile shows a single pigtail: the left one is skipped and the other moves from
            // x 37.2 to 34, closer to the back of the head.
            if (view == View::Side && x < 24) continue;
            const qreal at = view == View::Side ? 34 : x;
            s.ellipse({at, 25.5}, 3.6, 5.4, hair);
            s.rect({at - 2.6, 19.2, 5.2, 2.4}, 1.2, look.hat, 0.8);
        }
        break;
    case HairStyle::Bun: {
        // drawHair repeats these two centres for the pin, so both places must change together.
        const QPointF bun = view == View::Side ? QPointF(30.5, 5.5) : QPointF(24, 4.2);
        s.ellipse(bun, 5.4, 4.6, hair);
        break;
    }
    // Short and WhiteShort have no hair behind the head.
    default:
        break;
    }
}

void drawHair(Sketch& s, const PersonLook& look, View view) {
    const QColor hair(look.hair);
    if (look.hairStyle == HairStyle::WhiteShort) {
        // Only the tufts over the ears show under the hat, and from behind the hair itself.
        if (view == View::Side)
            s.ellipse({31, 19.5}, 3.6, 4.6, hair);
        else {
            s.ellipse({13.4, 17.8}, 3.2, 4, hair);
            s.ellipse({34.6, 17.8}, 3.2, 4, hair);
        }
        // The locks come after the tufts and cover their inner parts.
        if (view == View::Back) drawBackOfWhiteHair(s, hair);
        return;
    }
    // The face is already painted by now and shows only through the hole in the cap.
    s.shape(hairCap(look, view), hair);
    // A soft shine band, lit from the top-left.
    s.gloss({view == View::Side ? 25.0 : 20.0, 8.5}, 5, 2.2, 0.35);
    // The pin waits until the cap is done; painted along with the bun it could end up beneath the
    // head and cap.
    if (look.hairStyle == HairStyle::Bun && view != View::Side) drawBunPin(s, look, {24, 4.2});
    if (look.hairStyle == HairStyle::Bun && view == View::Side) drawBunPin(s, look, {30.5, 5.5});
}

void drawHeadwear(Sketch& s, const PersonLook& look, View view) {
    const QColor hat(look.hat), trim(look.hatTrim);
    // The head is a little left of the axis in profile, so hats shift half a unit with it.
    const qreal cx = view == View::Side ? 23.5 : 24;
    switch (look.headwear) {
    case Headwear::Cap:
        s.shape(dome({cx, 12.2}, 12.3, 9.6, 12.4), hat);
        if (view == View::Front) s.ellipse({24, 12.6}, 12.8, 2.6, hat.darker(115));
        // The peak spans x 4 to 19 and so juts out in front of the face.
        if (view == View::Side) s.ellipse({11.5, 12.2}, 7.5, 2.3, hat.darker(115));
        if (view == View::Back) s.ellipse({24, 11.2}, 3.2, 1.2, QColor(look.hair), 0.6);
        s.ellipse({cx, 2.9}, 1.6, 1.1, hat, 0.7);
        if (view == View::Front) s.shape(starPath({24, 8}, 3.2, 1.4), trim, 0.6);
        break;
    case Headwear::Beanie:
        s.shape(dome({cx, 12}, 12.5, 10, 12.6), hat);
        // Five ribs, four units apart; from the front they stand at x 16 to 32. The extra 0.1
        // keeps the last one from hanging on an exact floating-point comparison.
        for (qreal x = cx - 8; x <= cx + 8.1; x += 4)
            s.line({x, 4}, {x, 10}, 0.8, hat.darker(120));
        // The band covers the lower ends of the ribs and the cut edge of the dome, so it follows
        // both.
        s.rect({cx - 12.8, 9.6, 25.6, 4.4}, 2.2, trim);
        s.ellipse({cx + 1, 2.4}, 3.6, 3.4, trim);
        break;
    case Headwear::SantaHat: {
        // The tip hangs to the wearer's left: seen from behind it hangs on the other side.
        const QTransform facingUs = s.transform();
        if (view == View::Back) s.mirror(24);
        QPainterPath cone({11.5, 11});
        cone.cubicTo({12, 1}, {30, -1.5}, {39, 9});
        cone.lineTo({35.5, 12});
        cone.closeSubpath();
        s.shape(cone, hat);
        s.rect({cx - 13, 9.4, 26, 5}, 2.5, trim);
        s.ellipse({39.4, 10}, 3.3, 3.2, trim);
        // The saved transform goes back, not the identity, because the caller's scale, shift or
        // mirror must still hold for whatever is drawn next.
        s.setTransform(facingUs);
        break;
    }
    case Headwear::Tiara: {
        // The profile tiara is narrower. From the front its base runs from x 17.5 to 30.5 and the
        // outer points lean out to 16.7 and 31.3.
        const qreal w = view == View::Side ? 4.5 : 6.5;
        s.shape(polygonPath({{cx - w, 6.6},
                             {cx - w - 0.8, 1.8},
                             {cx - w / 2, 4.4},
                             {cx, 0.6},
                             {cx + w / 2, 4.4},
                             {cx + w + 0.8, 1.8},
                             {cx + w, 6.6}}),
                hat, 0.8);
        if (view != View::Back) s.ellipse({cx, 4.6}, 1.4, 1.4, trim, 0.6);
        break;
    }
    case Headwear::Beret:
        s.ellipse({cx + 1.5, 6.8}, 12.2, 4.8, hat);
        s.ellipse({cx + 2, 1.8}, 1.3, 1.1, hat.darker(120), 0.6);
        if (view != View::Back) s.ellipse({cx + 9, 8.2}, 2.2, 2.2, trim, 0.7);
        break;
    case Headwear::None:
        break;
    }
}

void drawBeard(Sketch& s, const PersonLook& look, View view) {
    // From behind, the head hides the beard, so nothing is drawn.
    if (!look.beard || view == View::Back) return;
    const QColor white(0xf6f6f6);
    const QPainterPath cloud =
        view == View::Front
            ? blobPath({{16.5, 24}, {19.5, 27.5}, {24, 29}, {28.5, 27.5}, {31.5, 24}}, 4.4, 4.4)
            : blobPath({{13.5, 25}, {16.5, 28}, {21, 26.5}}, 4.3, 4.3);
    s.shape(cloud, white);
    if (view == View::Front) {
        s.ellipse({21.4, 22.4}, 3, 1.7, white, 0.8);
        s.ellipse({26.6, 22.4}, 3, 1.7, white, 0.8);
        // The nose from drawHead is partly covered by the moustache, so it is painted again on
        // top.
        s.ellipse({24, 21.2}, 1.7, 1.5, QColor(0xf08a7a), 0.8);
    } else {
        s.ellipse({14.8, 22.2}, 3, 1.6, white, 0.8);
        s.ellipse({12.4, 19.6}, 1.6, 1.5, QColor(0xf08a7a), 0.8);
    }
}

} // namespace kelmo::paint
