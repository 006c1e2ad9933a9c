// SPDX-License-Identifier: MIT
#pragma once
// A result as the game shows it wherever it appears: "12歩・3押し", "12 steps · 1 push".

// own
#include "platform/counted_text.h"

namespace kelmo {

inline QString StepsAndPushes(int steps, int pushes) {
    return Counted(QT_TRANSLATE_N_NOOP("Kelmo", "%n歩"), steps) +
           Translated(QT_TRANSLATE_NOOP("Kelmo", "・")) +
           Counted(QT_TRANSLATE_N_NOOP("Kelmo", "%n押し"), pushes);
}

} // namespace kelmo
