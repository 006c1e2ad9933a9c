// SPDX-License-Identifier: MIT
#include "language/language_choice.h"

// own
#include "options/option_values.h"

namespace kelmo {

// Falls back to Japanese when the stored code yields no language, so callers get a usable choice
// without checking for one.
Language RememberedLanguage(const OptionsStore& options) {
    return LanguageFromCode(options.Get(CaptionLanguage)).value_or(Language::Japanese);
}

void RememberLanguage(OptionsStore& options, Language language) {
    options.Set(CaptionLanguage, LanguageCode(language));
}

} // namespace kelmo
