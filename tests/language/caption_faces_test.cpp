// SPDX-License-Identifier: MIT
// English captions in one sans face, made smaller only where their control is narrow; Japanese
// captions in the layout's own fonts, also after a round trip through English.

// own
#include "game_window.h"
#include "platform/layout_font.h"
#include "platform/translation.h"

// GoogleTest
#include <gtest/gtest.h>

// Qt
#include <QFontInfo>

// std
#include <string>

namespace kelmo::testing {
namespace {

// The family the window system draws a font in (the layout names Windows faces that are mapped
// to the fonts installed).
QString drawnFamily(const QFont& font) {
    return QFontInfo(font).family();
}

// The font as the layout gives it: family, size and weight.
std::string look(const QFont& font) {
    return font.family().toStdString() + " " + std::to_string(font.pixelSize()) +
           (font.bold() ? " bold" : "");
}

// Every label and button with a font from the layout, its caption as shown and the family drawn.
template <typename Visit> void forEachCaptioned(TKelmo& window, Visit visit) {
    for (QWidget* control : window.GroupBox1->findChildren<QWidget*>()) {
        const auto layout = LayoutFont(*control);
        if (!layout) continue;
        if (const auto* label = dynamic_cast<const TLabel*>(control))
            visit(*control, *layout, label->Source(), label->Caption());
        if (const auto* button = dynamic_cast<const TButton*>(control))
            visit(*control, *layout, button->Source(), button->Caption());
    }
}

class CaptionFaces : public ::testing::Test {
protected:
    void TearDown() override { SetLanguage(Language::Japanese); }
};

TEST_F(CaptionFaces, EnglishIsOneSansFamilyAndJapaneseKeepsTheLayoutFonts) {
    GameWindow window;
    const QString sans = drawnFamily(TFont{}.qfont());
    const QString mincho = drawnFamily(window->OutBtn->font());
    ASSERT_NE(sans, mincho) << "the layout sets \"終了\" in Mincho";

    window->ChooseLanguage(Language::English);
    int english = 0;
    forEachCaptioned(*window, [&](const QWidget& control, const QFont& layout,
                                  const QString& source, const QString& shown) {
        if (shown == source) {
            EXPECT_EQ(look(control.font()), look(layout)) << "as written: " << shown.toStdString();
            return;
        }
        ++english;
        EXPECT_EQ(drawnFamily(control.font()), sans) << shown.toStdString();
        EXPECT_LE(control.font().pixelSize(), layout.pixelSize()) << shown.toStdString();
        EXPECT_GE(control.font().pixelSize(), 9) << shown.toStdString();
    });
    EXPECT_GT(english, 0) << "the panel's captions were looked at in English";
    for (const TButton* button : {window->OutBtn, window->btnMugen})
        EXPECT_EQ(button->font().pixelSize(), LayoutFont(*button)->pixelSize())
            << button->Caption().toStdString() << " has room at the layout's size";
    EXPECT_EQ(window->LblM->Caption(), QStringLiteral("of"));
    EXPECT_LT(window->LblM->font().pixelSize(), 19) << "\"of\" is made to fit its narrow label";

    window->ChooseLanguage(Language::Japanese);
    forEachCaptioned(*window, [&](const QWidget& control, const QFont& layout, const QString&,
                                  const QString& shown) {
        EXPECT_EQ(look(control.font()), look(layout)) << shown.toStdString();
    });
    EXPECT_EQ(window->LblM->Caption(), QStringLiteral("<"));
    EXPECT_EQ(window->LblM->alignment(), Qt::AlignLeft | Qt::AlignTop);
}

} // namespace
} // namespace kelmo::testing
