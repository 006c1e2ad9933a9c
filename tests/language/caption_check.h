// SPDX-License-Identifier: MIT
#pragma once
// Walks every captioned control and menu under a widget and lists the captions that would let an
// English player down: a Japanese caption with no English, or an English caption wider than its
// control at the control's font.

// Qt
#include <QString>
#include <QWidget>

// std
#include <vector>

namespace kelmo::testing {

// Each problem as one line naming the control, its caption and what is wrong.
std::vector<QString> CaptionsWithoutEnglish(const QWidget& root);
// With English chosen: captions that still show Japanese characters.
std::vector<QString> CaptionsLeftInJapanese(const QWidget& root);
std::vector<QString> CaptionsWiderThanControls(const QWidget& root);

// Whether an English text still holds Japanese (kana, kanji, ideographic signs other than the
// space, full-width letters), leaving out the names English keeps on purpose: the title's own
// full-width lettering, the language menu's "日本語" (a language is offered in its own name) and
// the folder "音源" (its name on disk).
bool LeftInJapanese(const QString& english);

} // namespace kelmo::testing
