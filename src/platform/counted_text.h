// SPDX-License-Identifier: MIT
#pragma once
// A text with a count in it, in the language chosen and in the form the count asks for ("1 box",
// "2 boxes"). The count stands as %n in the source, which is marked with
// QT_TRANSLATE_N_NOOP("Kelmo", "..."); the translation file holds one form per plural.

// own
#include "platform/translation.h"

// Qt
#include <QCoreApplication>
#include <QString>

namespace kelmo {

inline QString Counted(const char* source, int count) {
    return QCoreApplication::translate(CaptionContext, source, nullptr, count);
}

} // namespace kelmo
