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
// When `answerer` is set, it answers instead of the player.
bool ConfirmBox(const QString& question,
                const std::function<bool(const QString& question)>& answerer = {});

// A notice with an OK button, under the application's title: what a finished task brought.
// When `sink` is set, it receives the text instead of a box.
void NoticeBox(const QString& text, const std::function<void(const QString& text)>& sink = {});

} // namespace kelmo
