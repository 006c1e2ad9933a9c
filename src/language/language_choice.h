// SPDX-License-Identifier: MIT
#pragma once
// The player's language: Japanese unless the player chose English in the options menu.

// own
#include "options/options_store.h"
#include "platform/translation.h"

namespace kelmo {

Language RememberedLanguage(const OptionsStore& options);
void RememberLanguage(OptionsStore& options, Language language);

} // namespace kelmo
