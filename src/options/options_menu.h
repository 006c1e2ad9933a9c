// SPDX-License-Identifier: MIT
#pragma once
// The seventh menu, "オプション", after "キャラクタツール": what the game offers beside its
// documented menus. Its items are the rows of OptionsMenuRows in options/options_menu.cpp, in
// order. To add an item, add one row there:
//
//     Command(QT_TRANSLATE_NOOP("Kelmo", "元に戻す"), "Ctrl+Z", &TKelmo::UndoClick),
//         a command: its caption, its shortcut ("" for none) and the window's handler;
//     Check(QT_TRANSLATE_NOOP("Kelmo", "ヒントを表示"), "", ShowHints, &TKelmo::HintsChanged),
//         a check item showing a bool value of options/option_values.h: choosing it flips the
//         value and writes it, then runs the handler (nullptr for none);
//     Separator(),
//
// Code and tests find an item by its caption as written or as shown:
// `OptionMenu->Item("元に戻す")->Click()`. Captions are marked for translation with
// QT_TRANSLATE_NOOP("Kelmo", "...") (translations/README.md).

// own
#include "options/options_store.h"
#include "platform/menu.h"

// std
#include <memory>
#include <vector>

namespace kelmo {

class TKelmo;

struct OptionsMenuRow {
    const char* caption = nullptr; // none: a separator
    const char* shortcut = "";
    void (TKelmo::*handler)() = nullptr;
    const Option<bool>* value = nullptr;       // shown as a check item
    const Option<bool>* greyedWhile = nullptr; // the item has no effect while this value is on
};

class TOptionsMenu {
public:
    TOptionsMenu(QMenuBar* bar, TKelmo& window, OptionsStore& store);
    ~TOptionsMenu();

    TMenu& Menu() { return menu_; }
    // The item with this caption (as written or as shown), or nullptr.
    TMenuItem* Item(const QString& caption) const;
    // Check marks and greying as the store says.
    void Refresh();

private:
    struct Entry {
        const OptionsMenuRow* row;
        std::unique_ptr<TMenuItem> item;
    };
    void Choose(const OptionsMenuRow& row);

    TMenu menu_;
    TKelmo& window_;
    OptionsStore& store_;
    std::vector<Entry> entries_;
};

} // namespace kelmo
