// SPDX-License-Identifier: MIT
#pragma once
// The system clipboard's plain text, as UTF-8.

// std
#include <string>

namespace kelmo {

std::string ClipboardText();
void SetClipboardText(const std::string& text);

} // namespace kelmo
