// SPDX-License-Identifier: MIT
#include "options/options_menu.h"

// own
#include "options/option_values.h"
#include "ui/tkelmo.h"

// Qt
#include <QKeySequence>
#include <QMenu>

// std
#include <cassert>
#include <iterator>

namespace kelmo {
namespace {

// Builds the "オプション" menu from a table of rows and keeps its check marks and greying in step with
// the options store. Small builder functions fill the rows; the constructor turns each captioned
// row into a menu item that remembers its row. A click goes through Choose, which flips the row's
// stored value if it has one, refreshes the marks and then calls the window's handler. Refresh
// follows the store, while RefreshAvailable asks the window as the menu opens.
constexpr OptionsMenuRow Command(OptionItem id, const char* caption, const char* shortcut,
                                 void (TKelmo::*handler)()) {
    return {id, caption, shortcut, handler, nullptr, nullptr, nullptr};
}
// The row holds a pointer to a method of the window, not an answer, so the question is put afresh
// at each opening of the menu.
constexpr OptionsMenuRow CommandWhen(OptionItem id, const char* caption, const char* shortcut,
                                     void (TKelmo::*handler)(), bool (TKelmo::*available)()) {
    return {id, caption, shortcut, handler, nullptr, nullptr, available};
}
// The row keeps the addresses of `value` and `greyedWhile`, so both must be objects that outlive
// the table, such as the namespace-scope options; a temporary would leave a dangling pointer.
constexpr OptionsMenuRow Check(OptionItem id, const char* caption, const char* shortcut,
                               const Option<bool>& value, void (TKelmo::*handler)(),
                               const Option<bool>* greyedWhile = nullptr) {
    return {id, caption, shortcut, handler, &value, greyedWhile, nullptr};
}
// The null caption of a default row is what marks a separator. Its id is then zero, the same as
// ZoomIn, which does no harm because separators never enter `entries_`.
constexpr OptionsMenuRow Separator() {
    return {};
}

// The items of "オプション", top to bottom.
const OptionsMenuRow OptionsMenuRows[] = {
    Command(OptionItem::ZoomIn, QT_TRANSLATE_NOOP("Kelmo", "拡大"), "Ctrl++", &TKelmo::ZoomInClick),
    Command(OptionItem::ZoomOut, QT_TRANSLATE_NOOP("Kelmo", "縮小"), "Ctrl+-",
            &TKelmo::ZoomOutClick),
    Command(OptionItem::ZoomFit, QT_TRANSLATE_NOOP("Kelmo", "画面に合わせる"), "Ctrl+0",
            &TKelmo::ZoomFitClick),
    Command(OptionItem::FullScreen, QT_TRANSLATE_NOOP("Kelmo", "全画面表示"), "F11",
            &TKelmo::FullScreenClick),
    Separator(),
    Check(OptionItem::StoredBoxMark, QT_TRANSLATE_NOOP("Kelmo", "格納した荷物に印"), "",
          StoredBoxMark, &TKelmo::DisplayOptionsChanged, &OriginalLook),
    Check(OptionItem::EmptyOutsideWalls, QT_TRANSLATE_NOOP("Kelmo", "壁の外を背景色に"), "",
          EmptyOutsideWalls, &TKelmo::DisplayOptionsChanged, &OriginalLook),
    Check(OptionItem::BoardFillsWindow, QT_TRANSLATE_NOOP("Kelmo", "盤面を大きく表示"), "",
          BoardFillsWindow, &TKelmo::DisplayOptionsChanged, &OriginalLook),
    Check(OptionItem::DeadFloorShade, QT_TRANSLATE_NOOP("Kelmo", "行き止まりの床を薄く"), "",
          DeadFloorShade, &TKelmo::DisplayOptionsChanged, &OriginalLook),
    Check(OptionItem::LostBoxMark, QT_TRANSLATE_NOOP("Kelmo", "動かせない荷物に印"), "",
          LostBoxMark, &TKelmo::DisplayOptionsChanged, &OriginalLook),
    Check(OptionItem::SolvabilityLight, QT_TRANSLATE_NOOP("Kelmo", "解けるかどうかのランプ"), "",
          SolvabilityLight, &TKelmo::DisplayOptionsChanged, &OriginalLook),
    Check(OptionItem::OriginalLook, QT_TRANSLATE_NOOP("Kelmo", "原作どおりの表示"), "",
          OriginalLook, &TKelmo::DisplayOptionsChanged),
    Separator(),
    Command(OptionItem::Undo, QT_TRANSLATE_NOOP("Kelmo", "一手戻す"), "Ctrl+Z; Backspace",
            &TKelmo::UndoClick),
    Command(OptionItem::Redo, QT_TRANSLATE_NOOP("Kelmo", "一手進める"), "Ctrl+Y; Ctrl+Shift+Z",
            &TKelmo::RedoClick),
    Command(OptionItem::Hint, QT_TRANSLATE_NOOP("Kelmo", "ヒント"), "H", &TKelmo::HintClick),
    Command(OptionItem::TryMaze, QT_TRANSLATE_NOOP("Kelmo", "試しに遊ぶ"), "F5",
            &TKelmo::TryMazeClick),
    Separator(),
    Command(OptionItem::Restart, QT_TRANSLATE_NOOP("Kelmo", "やり直し"), "F2; Ctrl+R",
            &TKelmo::BitInitClick),
    Command(OptionItem::MazeList, QT_TRANSLATE_NOOP("Kelmo", "迷路一覧"), "F3",
            &TKelmo::ChooserClick),
    Command(OptionItem::PreviousMaze, QT_TRANSLATE_NOOP("Kelmo", "前の迷路"), "PgUp",
            &TKelmo::PreviousMazeClick),
    Command(OptionItem::NextMaze, QT_TRANSLATE_NOOP("Kelmo", "次の迷路"), "PgDown",
            &TKelmo::NextMazeClick),
    Command(OptionItem::ResetMaze, QT_TRANSLATE_NOOP("Kelmo", "この迷路を元に戻す"), "",
            &TKelmo::ResetMazeClick),
    Separator(),
    Command(OptionItem::OpenLevelFile, QT_TRANSLATE_NOOP("Kelmo", "迷路集を開く…"), "Ctrl+Shift+O",
            &TKelmo::OpenLevelFileClick),
    Command(OptionItem::SaveLevelFile, QT_TRANSLATE_NOOP("Kelmo", "迷路集として保存…"), "",
            &TKelmo::SaveLevelFileClick),
    Command(OptionItem::PasteMazes, QT_TRANSLATE_NOOP("Kelmo", "迷路を貼り付け"), "Ctrl+V",
            &TKelmo::PasteMazesClick),
    Command(OptionItem::CopyMaze, QT_TRANSLATE_NOOP("Kelmo", "迷路をコピー"), "Ctrl+C",
            &TKelmo::CopyMazeClick),
    CommandWhen(OptionItem::CopySolution, QT_TRANSLATE_NOOP("Kelmo", "解答をコピー"), "",
                &TKelmo::CopySolutionClick, &TKelmo::HasBestSolution),
    Separator(),
    // Each language is named in its own words, whatever language the menus show.
    Command(OptionItem::Japanese, QT_TRANSLATE_NOOP("Kelmo", "日本語"), "", &TKelmo::JapaneseClick),
    Command(OptionItem::English, "English", "", &TKelmo::EnglishClick),
    Separator(),
    Command(OptionItem::HowToPlay, QT_TRANSLATE_NOOP("Kelmo", "遊び方"), "",
            &TKelmo::HowToPlayClick),
};

} // namespace

TOptionsMenu::TOptionsMenu(QMenuBar* bar, TKelmo& window, OptionsStore& store)
    : menu_(bar, QT_TRANSLATE_NOOP("Kelmo", "オプション")), window_(window), store_(store) {
    for (const OptionsMenuRow& row : OptionsMenuRows) {
        if (!row.caption) {
            menu_.Menu()->addSeparator();
            continue;
        }
        auto item = std::make_unique<TMenuItem>(menu_.Menu(), QString::fromUtf8(row.caption));
        // The first character is read without a null test, so a row without shortcuts needs "" and
        // not nullptr. A list such as "Ctrl+Z; Backspace" gives the action two key sequences.
        if (*row.shortcut)
            item->Action()->setShortcuts(
                QKeySequence::listFromString(QString::fromUtf8(row.shortcut)));
        item->Action()->setCheckable(row.value != nullptr);
        // Capturing the row by reference is sound because it refers to an element of the
        // namespace-scope table, not to a copy local to the loop.
        item->OnClick = [this, &row] { Choose(row); };
        entries_.push_back({&row, std::move(item)});
    }
    Refresh();
    QObject::connect(menu_.Menu(), &QMenu::aboutToShow, menu_.Menu(),
                     [this] { RefreshAvailable(); });
}

// Members are destroyed in reverse order of declaration, so the items in `entries_` go while
// `menu_` still exists.
TOptionsMenu::~TOptionsMenu() = default;

void TOptionsMenu::RefreshAvailable() {
    for (const Entry& entry : entries_)
        if (entry.row->available)
            entry.item->Action()->setEnabled((window_.*entry.row->available)());
}

// The returned item still belongs to `entries_`. An id without a row stops at the assert in a
// debug build and gives nullptr where NDEBUG is defined.
TMenuItem* TOptionsMenu::Item(OptionItem id) const {
    for (const Entry& entry : entries_)
        if (entry.row->id == id) return entry.item.get();
    assert(false && "every item of OptionItem has its row");
    return nullptr;
}

void TOptionsMenu::Refresh() {
    for (const Entry& entry : entries_) {
        QAction* action = entry.item->Action();
        if (entry.row->value) action->setChecked(store_.Get(*entry.row->value));
        // The row of OriginalLook has no `greyedWhile`, so it stays enabled and the player can
        // turn the look off again. No row sets both this and `available`; with both, the two
        // refreshes would overwrite each other's greying.
        if (entry.row->greyedWhile) action->setEnabled(!store_.Get(*entry.row->greyedWhile));
    }
}

void TOptionsMenu::Choose(const OptionsMenuRow& row) {
    // Set calls OnChange before it returns, so a listener runs while the menu still shows the old
    // marks.
    if (row.value) store_.Set(*row.value, !store_.Get(*row.value));
    // Turning OriginalLook from false to true greys the six display items here, yet their own
    // stored values and check marks stay as they were.
    Refresh();
    // The handler comes last so that it reads the value already flipped.
    if (row.handler) (window_.*row.handler)();
}

} // namespace kelmo
