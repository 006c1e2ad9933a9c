// SPDX-License-Identifier: MIT
#pragma once
// The seventh menu, "オプション", after "キャラクタツール": what the game offers beside its
// documented menus. Its items are the rows of OptionsMenuRows in options/options_menu.cpp, in
// order. To add an item, name it in OptionItem and add one row there:
//
//     Command(OptionItem::Undo, QT_TRANSLATE_NOOP("Kelmo", "一手戻す"), "Ctrl+Z; Backspace",
//             &TKelmo::UndoClick),
//         a command: its caption, its shortcuts ("" for none) and the window's handler;
//     Check(OptionItem::StoredBoxMark, QT_TRANSLATE_NOOP("Kelmo", "格納した荷物に印"), "",
//           StoredBoxMark, &TKelmo::DisplayOptionsChanged, &OriginalLook),
//         a check item showing a bool value of options/option_values.h: choosing it flips the
//         value and writes it, then runs the handler (nullptr for none); the item is greyed
//         while the last value, when given, is on;
//     CommandWhen(OptionItem::CopySolution, ..., &TKelmo::CopySolutionClick,
//                 &TKelmo::HasBestSolution),
//         a command greyed, as the menu opens, while the last method answers false;
//     Separator(),
//
// Code and tests find an item by its name, whatever language the menu shows:
// `OptionMenu->Item(OptionItem::Undo)->Click()`. Captions are marked for translation with
// QT_TRANSLATE_NOOP("Kelmo", "...") (translations/README.md).

// own
#include "options/options_store.h"
#include "platform/menu.h"

// std
#include <memory>
#include <vector>

namespace kelmo {

class TKelmo;

// The items of "オプション" by name, top to bottom.
enum class OptionItem {
    ZoomIn,
    ZoomOut,
    ZoomFit,
    FullScreen,
    StoredBoxMark,
    EmptyOutsideWalls,
    BoardFillsWindow,
    DeadFloorShade,
    LostBoxMark,
    SolvabilityLight,
    OriginalLook,
    Undo,
    Redo,
    Hint,
    TryMaze,
    Restart,
    MazeList,
    PreviousMaze,
    NextMaze,
    ResetMaze,
    OpenLevelFile,
    SaveLevelFile,
    PasteMazes,
    CopyMaze,
    CopySolution,
    Japanese,
    English,
    HowToPlay,
};

struct OptionsMenuRow {
    OptionItem id{};
    const char* caption = nullptr; // none: a separator
    const char* shortcut = "";
    void (TKelmo::*handler)() = nullptr;
    const Option<bool>* value = nullptr;       // shown as a check item
    const Option<bool>* greyedWhile = nullptr; // the item has no effect while this value is on
    bool (TKelmo::*available)() = nullptr;     // asked as the menu opens; greyed when false
};

class TOptionsMenu {
public:
    TOptionsMenu(QMenuBar* bar, TKelmo& window, OptionsStore& store);
    ~TOptionsMenu();

    TMenu& Menu() { return menu_; }
    TMenuItem* Item(OptionItem id) const;
    // Check marks and greying as the store says.
    void Refresh();
    // Greys the items that have nothing to act on now (asked as the menu opens).
    void RefreshAvailable();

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
