// SPDX-License-Identifier: MIT
// The man of the human themes: a round-headed little figure seen from four sides.
// own
#include "person_parts.h"
#include "pictures.h"

namespace kelmo::paint {
namespace {

// Draws the human figure around the axis x = 24: drawPerson turns the facing into a front, back or
// side view, then has the body, head, face, hair and hat painted in that view. Later parts cover
// earlier ones, so the order of the calls is the depth order. The single profile looks left, and
// the right-facing figure is its mirror image.
const QColor eyeColour(0x2a1e2e);
const QColor cheekColour(255, 120, 130, 110);
const QColor mouthColour(0xa0343c);

void drawFace(Sketch& s, const PersonLook& look, View view) {
    const QColor skin(look.skin);
    if (view == View::Front) {
        for (const qreal x : {19.4, 28.6}) {
            s.flatEllipse({x, 19.2}, 1.8, 2.4, eyeColour);
            s.flatEllipse({x - 0.5, 18.3}, 0.75, 0.85, Qt::white);
            // The cheeks move outwards from the eyes, to x 17 and 31.
            s.flatEllipse({x + (x < 24 ? -2.4 : 2.4), 22.4}, 2.2, 1.3, cheekColour);
        }
        if (!look.beard) {
            QPainterPath smile({22.5, 23.3});
            smile.quadTo({24, 24.9}, {25.5, 23.3});
            s.stroke(smile, 0.9, mouthColour);
        }
    } else if (view == View::Side) {
        if (look.beard) s.ellipse({12.4, 19.4}, 1.6, 1.5, QColor(0xf08a7a), 0.7);
        s.flatEllipse({16.4, 19.2}, 1.6, 2.3, eyeColour);
        s.flatEllipse({16.0, 18.3}, 0.7, 0.8, Qt::white);
        s.flatEllipse({18.2, 22.6}, 2.0, 1.2, cheekColour);
        if (!look.beard) {
            QPainterPath smile({13.2, 23.2});
            smile.quadTo({14.2, 24.2}, {15.4, 23.4});
            s.stroke(smile, 0.9, mouthColour);
        }
    }
}

void drawHead(Sketch& s, const PersonLook& look, View view) {
    const QColor skin(look.skin);
    if (view == View::Side) {
        s.ellipse({23, 16.8}, 11.2, 11, skin);
        return;
    }
    // Ears go first so that the skull covers their inner halves.
    s.ellipse({12.6, 18.5}, 2.1, 2.8, skin);
    s.ellipse({35.4, 18.5}, 2.1, 2.8, skin);
    s.ellipse({24, 16.8}, 11.5, 11, skin);
    if (view == View::Front && look.beard) s.ellipse({24, 21.2}, 1.7, 1.5, QColor(0xf08a7a), 0.8);
}

// The ear shows on the profile over short hair, a small sign of which way the head turns.
void drawSideEar(Sketch& s, const PersonLook& look) {
    if (look.hairStyle == HairStyle::Short) s.ellipse({26.2, 19}, 2, 2.6, look.skin, 0.9);
}

} // namespace

void drawPerson(Sketch& s, const PersonLook& look, Facing facing) {
    // The mirror stays on the Sketch when this function returns, so a caller that goes on drawing
    // has to set its own transform.
    if (facing == Facing::Right) s.mirror(24);
    const View view = facing == Facing::Down ? View::Front
                      : facing == Facing::Up ? View::Back
                                             : View::Side;
    s.shadow({24, 43.5}, 13, 3.6);
    // Seen from the front or side, long hair falls behind the body. From the back it is nearest to
    // the viewer, so the same call comes after the body and head instead.
    if (view != View::Back) drawHairBehind(s, look, view);
    drawBody(s, look, view);
    drawHead(s, look, view);
    if (view == View::Back) drawHairBehind(s, look, view);
    drawFace(s, look, view);
    drawBeard(s, look, view);
    drawHair(s, look, view);
    if (view == View::Side) drawSideEar(s, look);
    drawHeadwear(s, look, view);
}

} // namespace kelmo::paint
