// SPDX-License-Identifier: MIT
#pragma once

// own
#include "looks.h"
#include "sketch.h"

namespace kelmo::paint {

// How the figure is seen: from the front (facing down), from behind (up) or in profile
// (left; the right-facing pose is the same drawing mirrored).
enum class View { Front, Back, Side };

// Hair that hangs behind the body (long hair, pigtails, a bun), drawn before the body.
void drawHairBehind(Sketch& sketch, const PersonLook& look, View view);
// Hair on the head, then the hat, then a beard where the look has one.
void drawHair(Sketch& sketch, const PersonLook& look, View view);
void drawHeadwear(Sketch& sketch, const PersonLook& look, View view);
void drawBeard(Sketch& sketch, const PersonLook& look, View view);

// Clothes and limbs below the head.
void drawBody(Sketch& sketch, const PersonLook& look, View view);

} // namespace kelmo::paint
