// SPDX-License-Identifier: MIT
#pragma once
// A question with Yes and No, asked before the game undoes something the player cannot get back.

// Qt
#include <QString>

// std
#include <functional>
#include <optional>

namespace kelmo {

// Whether the player answered Yes. The box carries the application's title and a question icon.
bool ConfirmBox(const QString& question);

// Test seam: questions go to `answerer` instead of the screen while it is set.
void SetConfirmAnswerer(std::function<bool(const QString& question)> answerer);

} // namespace kelmo
