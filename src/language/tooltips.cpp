// SPDX-License-Identifier: MIT
#include "language/tooltips.h"

// own
#include "ui/tkelmo.h"

// Qt
#include <QMenuBar>

namespace kelmo {
namespace {

// Turns a pointer to a TKelmo member into a plain function, one instantiation per member. The
// members point to different widget classes, so their member pointers have different types and
// could not share one table; these functions all have the same signature. A component must convert
// implicitly to QWidget*: control<&TKelmo::Label1> simply returns window.Label1 as its base class.
template <auto component> QWidget* control(TKelmo& window) {
    return window.*component;
}

// A row holds a function rather than a widget, so the table does not depend on a window and the
// control is fetched when the tip is set. The tip is the untranslated text: QT_TRANSLATE_NOOP only
// marks a literal for the translation tools and leaves it as it is, so Translated() must still be
// applied when the tip is shown.
struct ControlTip {
    QWidget* (*control)(TKelmo&);
    const char* tip;
};

// The side panel, top to bottom.
const ControlTip ControlTips[] = {
    {control<&TKelmo::GroupBox2>, QT_TRANSLATE_NOOP("Kelmo", "クリックするとゲームを終了します")},
    {control<&TKelmo::Label1>, QT_TRANSLATE_NOOP("Kelmo", "クリックするとゲームを終了します")},
    {control<&TKelmo::Label2>, QT_TRANSLATE_NOOP("Kelmo", "ゲームの題字")},
    {control<&TKelmo::Label3>, QT_TRANSLATE_NOOP("Kelmo", "ゲームの題字")},
    {control<&TKelmo::ImgT>,
     QT_TRANSLATE_NOOP("Kelmo", "いまの絵柄の絵です。クリックするとこの迷路をやり直します")},
    {control<&TKelmo::GroupBox3>,
     QT_TRANSLATE_NOOP("Kelmo", "遊んでいる迷路と、その歩数・許容歩数・格納数")},
    {control<&TKelmo::edtMN>,
     QT_TRANSLATE_NOOP("Kelmo", "遊んでいる迷路の番号です。番号を入力するとその迷路を始めます")},
    {control<&TKelmo::UpDownMaze>, QT_TRANSLATE_NOOP("Kelmo", "前の迷路・次の迷路を始めます")},
    {control<&TKelmo::LblM>, QT_TRANSLATE_NOOP("Kelmo", "迷路の数")},
    {control<&TKelmo::LblMax>, QT_TRANSLATE_NOOP("Kelmo", "迷路の数")},
    {control<&TKelmo::Label4>, QT_TRANSLATE_NOOP("Kelmo", "上の欄に迷路の番号を入力できます")},
    {control<&TKelmo::Label7>, QT_TRANSLATE_NOOP("Kelmo", "この迷路で歩いた歩数")},
    {control<&TKelmo::Edtstep>, QT_TRANSLATE_NOOP("Kelmo", "この迷路で歩いた歩数")},
    {control<&TKelmo::Walkmax>,
     QT_TRANSLATE_NOOP("Kelmo", "許容歩数：これを超えて歩くとゲームオーバーです")},
    {control<&TKelmo::Maxstep>,
     QT_TRANSLATE_NOOP("Kelmo", "許容歩数：これを超えて歩くとゲームオーバーです。入力して変えると迷"
                                "路のファイルに保存されます")},
    {control<&TKelmo::UDStep>,
     QT_TRANSLATE_NOOP("Kelmo",
                       "許容歩数を 10 歩ずつ増やし減らしします。迷路のファイルに保存されます")},
    {control<&TKelmo::LblStep>,
     QT_TRANSLATE_NOOP("Kelmo",
                       "許容歩数を 10 歩ずつ増やし減らしします。迷路のファイルに保存されます")},
    {control<&TKelmo::btnMugen>,
     QT_TRANSLATE_NOOP("Kelmo", "このゲームに限り歩数の制限をなくします")},
    {control<&TKelmo::Label8>, QT_TRANSLATE_NOOP("Kelmo", "格納置場に載っている荷物の数")},
    {control<&TKelmo::lblCheck>, QT_TRANSLATE_NOOP("Kelmo", "格納置場に載っている荷物の数")},
    {control<&TKelmo::BitInit>, QT_TRANSLATE_NOOP("Kelmo", "この迷路を開始位置からやり直します")},
    {control<&TKelmo::BtnMem>,
     QT_TRANSLATE_NOOP("Kelmo", "この位置を迷路の開始位置として保存します")},
    {control<&TKelmo::GroupBox4>,
     QT_TRANSLATE_NOOP("Kelmo", "いまの時刻と、この迷路を始めてからの時間")},
    {control<&TKelmo::Label5>, QT_TRANSLATE_NOOP("Kelmo", "いまの時刻")},
    {control<&TKelmo::EdtNT>, QT_TRANSLATE_NOOP("Kelmo", "いまの時刻")},
    {control<&TKelmo::Label6>, QT_TRANSLATE_NOOP("Kelmo", "この迷路を始めてからの時間")},
    {control<&TKelmo::EdtPT>, QT_TRANSLATE_NOOP("Kelmo", "この迷路を始めてからの時間")},
    {control<&TKelmo::OutBtn>, QT_TRANSLATE_NOOP("Kelmo", "ゲームを終了します")},
};

// Shared by two rows of MenuTips and by the music items without a track. It is marked for
// translation here, so its users pass the pointer on without marking it again.
const char* const DoesNothing = QT_TRANSLATE_NOOP("Kelmo", "この項目は何もしません");

// The items named here are all members of the same type, so a plain pointer to member serves and
// no accessor function is needed as it is for the controls.
struct MenuTip {
    std::unique_ptr<TMenuItem> TKelmo::*item;
    const char* tip;
};

// The documented menus' own commands; the themes and tunes follow below.
const MenuTip MenuTips[] = {
    {&TKelmo::GmSV, QT_TRANSLATE_NOOP("Kelmo", "途中のゲームをファイルに保存します")},
    {&TKelmo::GmLD, QT_TRANSLATE_NOOP("Kelmo", "保存したゲームをファイルから読み込みます")},
    {&TKelmo::Simei, QT_TRANSLATE_NOOP("Kelmo", "ファイルを選んでその迷路を始めます")},
    {&TKelmo::Exit1, QT_TRANSLATE_NOOP("Kelmo", "ゲームを終了します")},
    {&TKelmo::init, DoesNothing},
    {&TKelmo::You, QT_TRANSLATE_NOOP("Kelmo", "次の絵柄に切り替えます")},
    {&TKelmo::AutoChange, QT_TRANSLATE_NOOP("Kelmo", "次の曲に切り替えて流します")},
    {&TKelmo::Disp, QT_TRANSLATE_NOOP("Kelmo", "音楽を止めたり流したりします")},
    {&TKelmo::Maze, QT_TRANSLATE_NOOP("Kelmo", "迷路を編集します：クリックで壁を置きます")},
    {&TKelmo::Item, QT_TRANSLATE_NOOP("Kelmo", "迷路を編集します：クリックで荷物を置きます")},
    {&TKelmo::Man, QT_TRANSLATE_NOOP("Kelmo", "迷路を編集します：クリックで人を置きます")},
    {&TKelmo::Size,
     QT_TRANSLATE_NOOP("Kelmo", "迷路を編集します：クリックで迷路の大きさを決めます")},
    {&TKelmo::New, QT_TRANSLATE_NOOP("Kelmo", "空の新しい迷路を作ります")},
    {&TKelmo::Basho, QT_TRANSLATE_NOOP("Kelmo", "迷路を編集します：クリックで格納置場を置きます")},
    {&TKelmo::Nsave, QT_TRANSLATE_NOOP("Kelmo", "編集した迷路をファイル名を指定して保存します")},
    {&TKelmo::AutoExit, QT_TRANSLATE_NOOP("Kelmo", "編集した迷路を保存して編集を終えます")},
    {&TKelmo::cancel, QT_TRANSLATE_NOOP("Kelmo", "編集をやめて迷路を読み込み直します")},
    {&TKelmo::create, QT_TRANSLATE_NOOP("Kelmo", "キャラクタの升目を盤面に描きます")},
    {&TKelmo::namesave,
     QT_TRANSLATE_NOOP("Kelmo", "迷路の編集中なら、クリックでの編集を止めます（保存はしません）")},
    {&TKelmo::overright, DoesNothing},
    {&TKelmo::ccansel, QT_TRANSLATE_NOOP("Kelmo", "クリックでの編集を止めます")},
    {&TKelmo::N1, QT_TRANSLATE_NOOP("Kelmo", "クリックでの迷路の編集を再び始めます")},
};

// Options are not separate members of the window: a row names its item by enum value, and
// ShowToolTips looks it up through OptionMenu.
struct OptionTip {
    OptionItem item;
    const char* tip;
};

// A new option needs its own row here to get an explanation. Without a tip set on it, a QAction
// offers its own text as the tip.
const OptionTip OptionTips[] = {
    {OptionItem::ZoomIn, QT_TRANSLATE_NOOP("Kelmo", "ウィンドウを大きく表示します")},
    {OptionItem::ZoomOut, QT_TRANSLATE_NOOP("Kelmo", "ウィンドウを小さく表示します")},
    {OptionItem::ZoomFit, QT_TRANSLATE_NOOP("Kelmo", "ウィンドウを画面に収まる大きさにします")},
    {OptionItem::FullScreen,
     QT_TRANSLATE_NOOP("Kelmo", "画面全体に表示します。もう一度選ぶと元に戻ります")},
    {OptionItem::StoredBoxMark, QT_TRANSLATE_NOOP("Kelmo", "格納置場に載った荷物に印を付けます")},
    {OptionItem::EmptyOutsideWalls,
     QT_TRANSLATE_NOOP("Kelmo", "迷路の壁の外を床でなく背景色で描きます")},
    {OptionItem::BoardFillsWindow,
     QT_TRANSLATE_NOOP("Kelmo", "盤面を拡大してウィンドウいっぱいに表示します")},
    {OptionItem::DeadFloorShade,
     QT_TRANSLATE_NOOP("Kelmo", "荷物を押し込むと二度と動かせなくなる床を薄く描きます")},
    {OptionItem::LostBoxMark, QT_TRANSLATE_NOOP("Kelmo", "もう動かせない荷物に印を付けます")},
    {OptionItem::SolvabilityLight,
     QT_TRANSLATE_NOOP("Kelmo", "この迷路がまだ解けるかどうかをランプで知らせます")},
    {OptionItem::OriginalLook,
     QT_TRANSLATE_NOOP("Kelmo", "追加の表示と手助けをすべて切り、2005 年のとおりに遊びます")},
    {OptionItem::Undo, QT_TRANSLATE_NOOP("Kelmo", "最後の一手を取り消します")},
    {OptionItem::Redo, QT_TRANSLATE_NOOP("Kelmo", "取り消した一手をもう一度指します")},
    {OptionItem::Hint, QT_TRANSLATE_NOOP("Kelmo", "解くための次の一手を示します")},
    {OptionItem::TryMaze, QT_TRANSLATE_NOOP("Kelmo", "編集中の迷路を試しに遊びます")},
    {OptionItem::Restart, QT_TRANSLATE_NOOP("Kelmo", "この迷路を開始位置からやり直します")},
    {OptionItem::MazeList, QT_TRANSLATE_NOOP("Kelmo", "迷路の一覧から選んで始めます")},
    {OptionItem::PreviousMaze, QT_TRANSLATE_NOOP("Kelmo", "前の迷路を始めます")},
    {OptionItem::NextMaze, QT_TRANSLATE_NOOP("Kelmo", "次の迷路を始めます")},
    {OptionItem::ResetMaze,
     QT_TRANSLATE_NOOP("Kelmo", "この迷路を記録や許容歩数を変える前の最初の状態に戻します")},
    {OptionItem::OpenLevelFile,
     QT_TRANSLATE_NOOP("Kelmo", "迷路集のファイルから迷路を取り込みます")},
    {OptionItem::SaveLevelFile, QT_TRANSLATE_NOOP("Kelmo", "迷路を迷路集のファイルに書き出します")},
    {OptionItem::PasteMazes, QT_TRANSLATE_NOOP("Kelmo", "クリップボードの迷路を取り込みます")},
    {OptionItem::CopyMaze,
     QT_TRANSLATE_NOOP("Kelmo", "この迷路を文字でクリップボードにコピーします")},
    {OptionItem::CopySolution,
     QT_TRANSLATE_NOOP("Kelmo", "この迷路の最善手順をクリップボードにコピーします")},
    {OptionItem::Japanese, QT_TRANSLATE_NOOP("Kelmo", "表示を日本語にします")},
    {OptionItem::English, QT_TRANSLATE_NOOP("Kelmo", "表示を英語にします")},
    {OptionItem::HowToPlay, QT_TRANSLATE_NOOP("Kelmo", "遊び方の説明を表示します")},
};

// The volume choices of "オプション", by their caption.
struct SubmenuTip {
    // The caption as the game writes it. It is compared with SourceCaption() and not translated,
    // so a row still matches while the menu is shown in English.
    const char* caption;
    const char* tip;
};
// The match is on the whole text. When one of these captions changes in the menu, it must change
// here too, or the submenu gets no tip from this table and nothing reports it.
const SubmenuTip VolumeTips[] = {
    {QT_TRANSLATE_NOOP("Kelmo", "効果音の音量"),
     QT_TRANSLATE_NOOP("Kelmo", "効果音の大きさを選びます")},
    {QT_TRANSLATE_NOOP("Kelmo", "音楽の音量"),
     QT_TRANSLATE_NOOP("Kelmo", "音楽の大きさを選びます")},
};

// A menu and its submenus show their items' tips only when asked to.
void showTips(QMenu* menu) {
    menu->setToolTipsVisible(true);
    for (QAction* action : menu->actions())
        if (QMenu* submenu = action->menu()) {
            // The tip belongs on the action that opens the submenu, since that is the entry the
            // player points at in the parent menu. A submenu that matches no row is left as it is.
            for (const SubmenuTip& row : VolumeTips)
                if (SourceCaption(submenu) == QString::fromUtf8(row.caption))
                    action->setToolTip(Translated(row.tip));
            // The visibility setting holds for one QMenu and is not passed down to its submenus,
            // so each level has to be visited. The recursion ends at menus whose actions open no
            // further menu.
            showTips(submenu);
        }
}

// The item must already exist, as it is used without a check. The text is a marked source literal
// and is translated here, once per call.
void tip(const std::unique_ptr<TMenuItem>& item, const char* text) {
    item->Action()->setToolTip(Translated(text));
}

} // namespace

// Needs the window's controls, menus and option menu to be built. The tips are stored in the
// language current during the call, so a later change of language does not reach them by itself:
// ChooseLanguage sets the language first and then calls this again, which replaces the earlier
// tips.
void ShowToolTips(TKelmo& window) {
    for (const ControlTip& row : ControlTips)
        row.control(window)->setToolTip(Translated(row.tip));
    for (const MenuTip& row : MenuTips)
        tip(window.*row.item, row.tip);
    // Themes are numbered from 1 up to and including ThemeCount; index 0 of ThemeItems is not
    // touched.
    for (int themeNo = 1; themeNo <= ThemeCount; ++themeNo)
        tip(window.ThemeItems[themeNo], QT_TRANSLATE_NOOP("Kelmo", "この絵柄に切り替えます"));
    // MusicItems runs parallel to MusicMenu: the item at a place belongs to the entry at the same
    // place, so both must keep the same order. An entry without a track gets the text for items
    // that do nothing.
    for (std::size_t place = 0; place < MusicMenu.size(); ++place)
        tip(window.MusicItems[place],
            MusicMenu[place].track ? QT_TRANSLATE_NOOP("Kelmo", "この曲を流します") : DoesNothing);
    for (const OptionTip& row : OptionTips)
        window.OptionMenu->Item(row.item)->Action()->setToolTip(Translated(row.tip));
    // One wording serves the steps of both volumes; which volume is meant is told by the tip of
    // the submenu they sit in.
    for (const std::unique_ptr<TMenuItem>& item : window.VolumeItems)
        tip(item, QT_TRANSLATE_NOOP("Kelmo", "この音量にします"));
    // Walks down from the menu bar to make the tips set above visible. The tips of the two volume
    // submenus are also set on this walk, not by the loops above. Entries of the bar that open no
    // menu are skipped.
    for (QAction* menu : window.menuBar()->actions())
        if (menu->menu()) showTips(menu->menu());
}

} // namespace kelmo
