// SPDX-License-Identifier: MIT
// Clothes, arms and legs of the human figures. Trousers and skirts share one frame: legs,
// then the garment, then the arms and the details that tell the outfits apart.
// own
#include "person_parts.h"

namespace kelmo::paint {
namespace {

// Dresses the figure: drawBody paints the legs, the garment, the arms and the details in that
// order, and each step hides the loose ends of the one before. Two outfits are a pair of rounded
// boxes, shirt over trousers; the others are one closed outline whose lower edge comes from hemOf.
// The back view shares the front shapes except where a detail asks for it. The profile looks left,
// so its front details sit at small x.
bool wearsTrousers(Outfit outfit) {
    return outfit == Outfit::ShirtAndShorts || outfit == Outfit::SantaSuit;
}

// The corners of the hem lie at y - 1 and its curve dips to y + 0.3 in the middle, so y is close
// to the lowest point but not a corner.
struct Hem {
    qreal left, right, y;
};

// Where the skirt, coat or dress ends, front and profile.
Hem hemOf(Outfit outfit, View view) {
    const bool side = view == View::Side;
    switch (outfit) {
    case Outfit::Kimono:
        return side ? Hem{17.5, 31, 42.6} : Hem{15, 33, 42.6};
    case Outfit::Gown:
        return side ? Hem{12.5, 35.5, 43} : Hem{10.5, 37.5, 43};
    case Outfit::Coat:
        return side ? Hem{16.5, 31.5, 38.5} : Hem{14, 34, 38.5};
    // Only the Tunic gets here from drawBody, since the trouser outfits never ask for a hem.
    default:
        return side ? Hem{16.5, 31.5, 38} : Hem{14.5, 33.5, 38};
    }
}

// Walks clockwise from the left shoulder: neckline, right side, hem, left side. A Kimono from the
// front has shoulders at x 16 and 32 and widens to hem corners at (15, 41.6) and (33, 41.6).
QPainterPath garment(Outfit outfit, View view) {
    const bool side = view == View::Side;
    const qreal left = side ? 18.5 : 16, right = side ? 29.5 : 32;
    const Hem hem = hemOf(outfit, view);
    QPainterPath path({left, 28.5});
    path.quadTo({left, 25}, {left + 4, 25});
    path.lineTo({right - 4, 25});
    path.quadTo({right, 25}, {right, 28.5});
    // The control point just inside the shoulder line pulls the waist in before the skirt flares
    // out.
    if (outfit == Outfit::Gown)
        path.quadTo({right - 1, 33}, {hem.right, hem.y - 1});
    else
        path.lineTo({hem.right, hem.y - 1});
    path.quadTo({(hem.left + hem.right) / 2, hem.y + 1.6}, {hem.left, hem.y - 1});
    // Mirrors the curve of the right side. For the other outfits closeSubpath draws the left side
    // as a straight line.
    if (outfit == Outfit::Gown) path.quadTo({left + 1, 33}, {left, 28.5});
    path.closeSubpath();
    return path;
}

void drawLegs(Sketch& s, const PersonLook& look, View view) {
    // A SantaSuit or Coat covers the legs in the bottom colour; the others show skin, and shorts
    // are laid over it later by drawBody.
    const QColor legs = look.outfit == Outfit::SantaSuit || look.outfit == Outfit::Coat
                            ? QColor(look.bottom)
                            : QColor(look.skin);
    const QColor shoes(look.shoes);
    // These hems almost reach the ground, so shoe tips are enough. The garment is painted
    // afterwards and covers their upper part.
    if (look.outfit == Outfit::Kimono || look.outfit == Outfit::Gown) {
        const qreal y = look.outfit == Outfit::Kimono ? 43.2 : 43.6;
        s.ellipse({view == View::Side ? 17.5 : 20.5, y}, 2.8, 1.4, shoes, 0.8);
        s.ellipse({view == View::Side ? 27 : 27.5, y}, 2.8, 1.4, shoes, 0.8);
        return;
    }
    const bool boots = look.outfit == Outfit::SantaSuit || look.outfit == Outfit::Coat;
    if (view == View::Side) {
        // The far leg comes first and a little darker, so the near leg stands out in front of it.
        s.limb({26, 34}, {28.5, 40.2}, 3.8, legs.darker(110));
        s.limb({21.5, 34}, {19, 40.2}, 3.8, legs);
        if (look.outfit == Outfit::Tunic) s.limb({19.6, 38.4}, {19.1, 40}, 3.8, look.accent, false);
        s.ellipse({27.6, 41.9}, 3.8, 2.1, shoes);
        s.ellipse({17.8, 41.9}, 3.8, 2.1, shoes);
        // In profile only the near leg gets a boot shaft.
        if (boots) s.rect({16.8, 37.6, 5, 4}, 1.4, shoes, 0.8);
        return;
    }
    for (const qreal x : {20.5, 27.5}) {
        s.limb({x, 34}, {x, 40.2}, 3.8, legs);
        if (look.outfit == Outfit::Tunic) s.limb({x, 38.2}, {x, 40.2}, 3.8, look.accent, false);
        if (boots) s.rect({x - 3, 37.4, 6, 4.2}, 1.5, shoes, 0.8);
        s.ellipse({x + (x < 24 ? -0.5 : 0.5), 42}, 3.5, 2.1, shoes);
    }
}

void drawArms(Sketch& s, const PersonLook& look, View view) {
    const QColor sleeve = look.outfit == Outfit::Gown ? QColor(look.skin) : QColor(look.top);
    // With a Coat the hands take the hat colour, like mittens that match the hat.
    const QColor hand = look.outfit == Outfit::Coat ? QColor(look.hat) : QColor(look.skin);
    if (look.outfit == Outfit::Kimono) {
        // Wide hanging sleeves hide the arms; only the hands peek out.
        if (view == View::Side) {
            s.rect({21, 26.5, 8.5, 11}, 3, look.top);
            s.ellipse({20.8, 35.5}, 1.8, 1.6, look.skin, 0.8);
        } else {
            s.rect({11.5, 26, 6.5, 11.5}, 3, look.top);
            s.rect({30, 26, 6.5, 11.5}, 3, look.top);
        }
        return;
    }
    if (view == View::Side) {
        s.limb({24.5, 28}, {20.5, 33.2}, 4, sleeve);
        s.ellipse({19.8, 34.4}, 2.2, 2.2, hand, 0.9);
        if (look.outfit == Outfit::SantaSuit) s.ellipse({20.8, 33}, 2.6, 1.4, look.hatTrim, 0.7);
        return;
    }
    // The factor mirrors the arm about x 24: the shoulders lie at 16.2 and 31.8, the hands at 13.4
    // and 34.6.
    for (const int side : {-1, 1}) {
        s.limb({24 + side * 7.8, 27.6}, {24 + side * 10.4, 33.2}, 4, sleeve);
        s.ellipse({24 + side * 10.6, 34.6}, 2.2, 2.2, hand, 0.9);
        if (look.outfit == Outfit::SantaSuit)
            s.ellipse({24 + side * 10.4, 33.1}, 2.6, 1.4, look.hatTrim, 0.7);
        // The puffed shoulder must follow the bare arm to hide its upper end.
        if (look.outfit == Outfit::Gown) s.ellipse({24 + side * 7.8, 27.2}, 3.4, 2.8, look.bottom);
    }
}

void drawKimonoDetails(Sketch& s, const PersonLook& look, View view) {
    const QColor collar(look.bottom), obi(look.accent);
    const bool side = view == View::Side;
    const qreal left = side ? 18.8 : 15.8, width = side ? 10.6 : 16.4;
    // The dots are placed for the wide front. The profile is narrower and keeps only those
    // strictly between 18.5 and 29, so the dots at x 18.5 and 29.5 drop out and three remain.
    for (const QPointF& dot : {QPointF(19, 38), QPointF(28, 40), QPointF(25.5, 36.5),
                               QPointF(18.5, 41.4), QPointF(29.5, 37)})
        if (!side || (dot.x() > 18.5 && dot.x() < 29))
            s.flatEllipse(dot, 1.1, 1.1, collar.lighter(115));
    if (view == View::Front) {
        s.shape(polygonPath({{19.5, 25.1}, {24, 31}, {28.5, 25.1}}), collar, 0.8);
        // The smaller skin triangle leaves just a band of the larger one visible as the collar.
        s.shape(polygonPath({{21.5, 25.1}, {24, 29}, {26.5, 25.1}}), QColor(look.skin), 0.6);
        s.line({24, 31}, {21.5, 42.4}, 0.8, ink(look.top));
    }
    // The sash follows the collar and the fold line because it has to cover the point at y 31
    // where they meet.
    s.rect({left, 30.4, width, 4.4}, 1.2, obi);
    s.line({left + 0.5, 32.6}, {left + width - 0.5, 32.6}, 0.8, look.hat);
    if (view == View::Back) s.rect({18, 29, 12, 8.5}, 2, obi); // the folded knot of the sash
    // The profile looks left, so the knot on the back appears at the right edge.
    if (side) s.rect({26.5, 29.5, 4.5, 6.5}, 1.5, obi);
}

void drawDetails(Sketch& s, const PersonLook& look, View view) {
    const bool front = view == View::Front, side = view == View::Side;
    const QColor accent(look.accent);
    switch (look.outfit) {
    case Outfit::ShirtAndShorts:
        if (front) s.shape(starPath({24, 30.5}, 3, 1.3), accent, 0.7);
        if (side) s.shape(starPath({22, 30.5}, 2.4, 1.1), accent, 0.7);
        break;
    case Outfit::SantaSuit:
        // The trim down the front comes before the belt, so that belt and buckle cross over it.
        if (front) s.line({24, 25.6}, {24, 35.8}, 2.4, look.hatTrim);
        s.rect({side ? 18.2 : 15.8, 31.6, side ? 11.6 : 16.4, 2.8}, 0.8, accent);
        if (front) s.rect({22.2, 31.1, 3.6, 3.8}, 0.6, QColor(0xf0c040), 0.8);
        if (side) s.rect({17.6, 31.1, 3, 3.8}, 0.6, QColor(0xf0c040), 0.8);
        break;
    case Outfit::Kimono:
        drawKimonoDetails(s, look, view);
        break;
    case Outfit::Gown:
        s.rect({side ? 19.0 : 17.0, 30.4, side ? 10.0 : 14.0, 2.2}, 1, look.bottom, 0.7);
        if (view == View::Back) s.ellipse({24, 31.5}, 4, 2.4, look.bottom, 0.8);
        s.shape(starPath({side ? 20.0 : 19.0, 38}, 1.6, 0.6), Qt::white, 0);
        s.shape(starPath({side ? 27.0 : 29.0, 40}, 1.3, 0.5), Qt::white, 0);
        break;
    case Outfit::Coat:
        // The scarf starts at y 24.2, above the top of the coat at y 25, and so hides the
        // neckline.
        s.rect({side ? 18.2 : 16, 24.2, side ? 11.6 : 16, 3.6}, 1.8, look.hat);
        if (front) {
            s.rect({27.4, 25.6, 3.4, 7.5}, 1.2, look.hat);
            for (const qreal y : {30.5, 34.5})
                s.ellipse({24, y}, 1.2, 1.2, accent, 0.6);
        }
        if (side) s.rect({17, 25.5, 3.4, 6.5}, 1.2, look.hat);
        break;
    case Outfit::Tunic:
        s.line({side ? 18.6 : 16.4, 32}, {side ? 29.4 : 31.6, 32}, 1.8, look.bottom);
        if (front) {
            s.line({17.5, 26}, {29.5, 34}, 1.2, look.shoes);
            s.rect({27.5, 33.5, 5.5, 4.5}, 1.2, look.shoes, 0.8);
        } else {
            // The bag hangs at the right in the front view, so from behind it changes to the left.
            s.rect({view == View::Back ? 16.5 : 26, 32.5, 5.5, 4.5}, 1.2, look.shoes, 0.8);
        }
        break;
    }
}

} // namespace

void drawBody(Sketch& s, const PersonLook& look, View view) {
    drawLegs(s, look, view);
    if (wearsTrousers(look.outfit)) {
        const bool side = view == View::Side;
        const qreal left = side ? 18 : 16.2, width = side ? 12 : 15.6;
        const qreal depth = look.outfit == Outfit::SantaSuit ? 7 : 5.5;
        // Trousers first, then the shirt, which ends at y 35.5. Shorts end at 38 and Santa's
        // trousers at 39.5, so 2.5 or 4 units remain visible below it.
        s.rect({left, 32.5, width, depth}, 2, look.bottom);
        s.rect({side ? 18 : 15.5, 25, side ? 12.0 : 17.0, 10.5}, 4.5, look.top);
    } else {
        s.shape(garment(look.outfit, view), look.top);
        if (look.outfit == Outfit::Gown) {
            // The frill takes its ends from the same hem as the outline, 0.6 units further in, so
            // it follows any change in hemOf.
            const Hem hem = hemOf(look.outfit, view);
            QPainterPath frill({hem.right - 0.6, hem.y - 1.6});
            frill.quadTo({(hem.left + hem.right) / 2, hem.y + 0.8}, {hem.left + 0.6, hem.y - 1.6});
            s.stroke(frill, 2, look.bottom);
        }
    }
    drawArms(s, look, view);
    drawDetails(s, look, view);
}

} // namespace kelmo::paint
