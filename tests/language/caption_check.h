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
std::vector<QString> CaptionsWiderThanControls(const QWidget& root);

} // namespace kelmo::testing
