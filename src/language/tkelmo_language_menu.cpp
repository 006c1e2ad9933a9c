// SPDX-License-Identifier: MIT
// Choosing the language: every caption of the window shows in it at once, and the choice is
// remembered for the player's next game. The window caption stays as the game writes it.
#include "ui/tkelmo.h"

// own
#include "language/caption_faces.h"
#include "language/language_choice.h"
#include "language/tooltips.h"

namespace kelmo {

void TKelmo::ChooseLanguage(Language language) {
    RememberLanguage(Options, language);
    SetLanguage(language);
    for (QWidget* root : Roots()) {
        RetranslateCaptions(root);
        ShowCaptionFaces(*root);
    }
    ShowToolTips(*this);
    ShowLanguageChoice();
}

void TKelmo::ShowLanguageChoice() {
    const auto mark = [this](OptionItem item, Language language) {
        QAction* action = OptionMenu->Item(item)->Action();
        action->setCheckable(true);
        action->setChecked(CurrentLanguage() == language);
    };
    mark(OptionItem::Japanese, Language::Japanese);
    mark(OptionItem::English, Language::English);
}

} // namespace kelmo
