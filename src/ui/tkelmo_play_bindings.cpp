// SPDX-License-Identifier: MIT
// What the game adds to its own menus and keys: shortcuts on the file commands, the volume
// choices of "オプション", and remembering the theme and music the player chooses.
#include "ui/tkelmo.h"

// own
#include "display/theme_table.h"
#include "options/option_values.h"
#include "platform/translation.h"
#include "sound/music_menu.h"
#include "ui/main_menu.h"

// Qt
#include <QActionGroup>
#include <QKeySequence>

namespace kelmo {
namespace {

struct VolumeStep {
    const char* caption;
    int percent;
};
constexpr VolumeStep VolumeSteps[] = {
    {QT_TRANSLATE_NOOP("Kelmo", "なし"), 0}, {"25%", 25}, {"50%", 50}, {"75%", 75}, {"100%", 100},
};

} // namespace

void TKelmo::BindPlayAdditions() {
    GmSV->Action()->setShortcut(QKeySequence(QStringLiteral("Ctrl+S")));
    GmLD->Action()->setShortcut(QKeySequence(QStringLiteral("Ctrl+O")));

    // Every theme and music command is remembered once it has done its work.
    const auto remembered = [this](TMenuItem& item) {
        const std::function<void()> command = item.OnClick;
        item.OnClick = [this, command] {
            command();
            RememberChoices();
        };
    };
    for (int themeNo = 1; themeNo <= ThemeCount; ++themeNo)
        remembered(*ThemeItems[themeNo]);
    for (std::size_t place = 0; place < MusicMenu.size(); ++place)
        if (MusicMenu[place].track != 0) remembered(*MusicItems[place]);
    for (const MenuRow& row : ScreenMenu) // stepping the theme, the next tune, music on or off
        if (row.handler) remembered(*(this->*row.item));

    QMenu* options = OptionMenu->Menu().Menu();
    options->addSeparator();
    BuildVolumeMenu(options, QT_TRANSLATE_NOOP("Kelmo", "効果音の音量"), EffectsVolume);
    BuildVolumeMenu(options, QT_TRANSLATE_NOOP("Kelmo", "音楽の音量"), MusicVolume);
    // A maze of the player's own has no shipped version to go back to; a hint needs a game in
    // play. The hint item is greyed only while the menu shows, so that its key H always reaches
    // it (the hint itself does nothing when there is none).
    QObject::connect(options, &QMenu::aboutToShow, options, [this] { RefreshPlayItems(); });
    QObject::connect(options, &QMenu::aboutToHide, options,
                     [this] { OptionMenu->Item(OptionItem::Hint)->Action()->setEnabled(true); });
}

void TKelmo::BuildVolumeMenu(QMenu* options, const QString& caption, const Option<int>& volume) {
    QMenu* menu = options->addMenu(caption);
    SetSourceCaption(menu, caption); // shown, and later retranslated, in the language chosen
    auto* group = new QActionGroup(menu);
    for (const VolumeStep& step : VolumeSteps) {
        auto item = std::make_unique<TMenuItem>(menu, QString::fromUtf8(step.caption));
        item->Action()->setCheckable(true);
        item->Action()->setActionGroup(group);
        item->Action()->setChecked(Options.Get(volume) == step.percent);
        item->OnClick = [this, &volume, percent = step.percent] { SetVolume(volume, percent); };
        VolumeItems.push_back(std::move(item));
    }
}

void TKelmo::RefreshPlayItems() {
    OptionMenu->Item(OptionItem::ResetMaze)->Action()->setEnabled(!TemplateMazePath().empty());
    OptionMenu->Item(OptionItem::Hint)->Action()->setEnabled(MayAskHint());
}

void TKelmo::PreviousMazeClick() {
    UpDownMaze->Press(TUpDown::Arrow::Previous);
}

void TKelmo::NextMazeClick() {
    UpDownMaze->Press(TUpDown::Arrow::Next);
}

} // namespace kelmo
