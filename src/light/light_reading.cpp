// SPDX-License-Identifier: MIT
#include "light/light_reading.h"

// own
#include "platform/counted_text.h"
#include "platform/translation.h"

// std
#include <cstdlib>

namespace kelmo {
namespace {

std::int32_t groundOf(std::int32_t code) {
    return holdsMan(code) ? code - ManWeight : code;
}

} // namespace

std::optional<LightReading> lightReading(const HintAdvice& advice, int walked,
                                         std::optional<int> stepsLeft) {
    switch (advice.answer) {
    case HintAnswer::Lost:
        return LightReading{LightColour::Red};
    case HintAnswer::BeyondLimit:
        // The fewest steps shrink by at most one a step, as the steps left do.
        return LightReading{LightColour::Amber};
    case HintAnswer::WithinLimit: {
        // Steps taken back count as walked too: the man stands where that walk led.
        const int steps = advice.steps + std::abs(walked);
        if (stepsLeft && steps > *stepsLeft) return std::nullopt;
        return LightReading{LightColour::Green, steps};
    }
    case HintAnswer::NoneFound: // a solution too long, and no proof that none is shorter
    case HintAnswer::NoAnswer:
        break;
    }
    return LightReading{LightColour::Grey};
}

bool sameBoxes(const HintPosition& a, const HintPosition& b) {
    if (a.width != b.width || a.height != b.height || a.mazeNo != b.mazeNo) return false;
    for (int c = 0; c < a.width; ++c)
        for (int r = 0; r < a.height; ++r)
            if (groundOf(a.grid(c, r)) != groundOf(b.grid(c, r))) return false;
    return true;
}

QString lightCaption(const LightReading& reading) {
    switch (reading.colour) {
    case LightColour::Green:
        return Counted(QT_TRANSLATE_N_NOOP("Kelmo", "残り %n 歩以内で解けます"), reading.steps);
    case LightColour::Amber:
        return Translated(QT_TRANSLATE_NOOP("Kelmo", "解けますが、残りの歩数では足りません"));
    case LightColour::Red:
        return Translated(QT_TRANSLATE_NOOP("Kelmo", "もう解けません"));
    case LightColour::Grey:
        break;
    }
    if (reading.thinking) return Translated(QT_TRANSLATE_NOOP("Kelmo", "調べています…"));
    return Translated(QT_TRANSLATE_NOOP("Kelmo", "分かりません"));
}

} // namespace kelmo
