// SPDX-License-Identifier: MIT
// The window's layout: every component with its place, size, caption and look, as designed.
#include "ui/tkelmo.h"

// own
#include "display/theme_table.h"
#include "language/caption_faces.h"
#include "language/tooltips.h"
#include "options/choice_marks.h"
#include "platform/look.h"
#include "sound/music_menu.h"
#include "ui/main_menu.h"
#include "view/scaled_view.h"

// Qt
#include <QMenuBar>
#include <QRect>
#include <QResizeEvent>

// std
#include <functional>
#include <optional>
#include <span>

namespace kelmo {
namespace {

const QString Gothic = QStringLiteral("ＭＳ Ｐゴシック");
const QString Mincho = QStringLiteral("ＭＳ 明朝");
const QString PMincho = QStringLiteral("ＭＳ Ｐ明朝");
const QString IdeographicSpace = QStringLiteral("\u3000");

// The two captions stand above the filters built from them because objects at namespace scope in
// one file are initialized in the order they are defined; a filter moved above them would join
// strings not yet made.
const QString MazeAndGameFiles = QT_TRANSLATE_NOOP("Kelmo", "迷路(M.mzf)：ゲーム(G.mzf)");
const QString TextFiles = QT_TRANSLATE_NOOP("Kelmo", "テキストファイル(*.txt)");
// Caption and pattern alternate, separated by '|', so each filter holds two pairs.
const QString OpenFilter = MazeAndGameFiles + "|*.mzf|" + TextFiles + "|*txt";
const QString SaveFilter = MazeAndGameFiles + "|*.mzf|" + TextFiles + "|*.txt";

TFont look(const QString& name, int height, bool bold, const QColor& colour) {
    return TFont{name, height, bold, colour};
}

// Keeps the side panel on the right edge at the full client height.
class RightEdgeDock : public QObject {
public:
    // The client becomes the QObject parent and deletes this object, so the caller can drop the
    // pointer that new returns.
    RightEdgeDock(QWidget* client, QWidget* panel) : QObject(client), panel_(panel) {
        client->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Resize) {
            // The cast holds because the constructor installs the filter on a QWidget and on
            // nothing else. Qt sends the resize event once the new size is in force, so width()
            // and height() are already the new ones. With a client 1093 wide and a panel 157 wide,
            // the left edge comes to 936, the place BuildSidePanel gives the panel.
            auto* client = static_cast<QWidget*>(watched);
            panel_->setGeometry(client->width() - panel_->width(), 0, panel_->width(),
                                client->height());
        }
        // The event is passed on, so the client still handles its own resize.
        return false;
    }

private:
    // Not owned; the panel must live as long as the client can send resize events.
    QWidget* panel_;
};

// One control of the side panel: made on its parent with its font and caption (or text), and
// kept in the window's component of its name.
using PanelControl =
    std::function<QWidget*(TKelmo&, TGroupBox* parent, const TFont&, const QString& caption)>;

// A row of the side panel's layout: the control, its caption or text, its parent, its place and
// size relative to the parent, and its font (none: the parent's).
struct PanelRow {
    PanelControl control;
    QString caption;
    // A pointer to member, not a pointer to the box: the table is filled before the boxes exist,
    // and the box is looked up when the loop reaches the row.
    TGroupBox* TKelmo::*parent;
    QRect place;
    // Replaces the parent's font as a whole, name, height, weight and colour together; the two are
    // not merged.
    std::optional<TFont> font;
};

constexpr bool Bold = true, Regular = false;
constexpr bool WordWrap = true;

// Returns a maker instead of a control, so that a table row can name its component before the
// window part exists. The lambda copies the component and colour, since the parameters are gone by
// the time it runs. Storing the box in the component is what lets later rows name it as their
// parent.
PanelControl Group(TGroupBox* TKelmo::*component, const QColor& colour) {
    return [=](TKelmo& window, TGroupBox* parent, const TFont& font, const QString& caption) {
        auto* box = window.*component = new TGroupBox(parent, caption);
        box->SetColor(colour);
        box->SetFont(font);
        return box;
    };
}

PanelControl Label(TLabel* TKelmo::*component, bool wordWrap = false) {
    return [=](TKelmo& window, TGroupBox* parent, const TFont& font, const QString& caption) {
        auto* label = window.*component = new TLabel(parent, caption);
        label->SetFont(font);
        // Set only on request: without it a label keeps the default of its class.
        if (wordWrap) label->setWordWrap(true);
        return label;
    };
}

// The font and caption are part of the common signature and are ignored here, so a row for a
// picture can leave both empty.
PanelControl Picture(TImage* TKelmo::*component) {
    return [=](TKelmo& window, TGroupBox* parent, const TFont&, const QString&) {
        return window.*component = new TImage(parent);
    };
}

// Bits to be joined with |. The enum is unscoped so that the result converts to the unsigned
// parameter of Edit: ReadOnly | Unshaped gives 3, and each bit is then tested with &.
enum EditSettings : unsigned {
    Editable = 0,
    ReadOnly = 1,
    Unshaped = 2, // digits laid out without shaping, for a counter that changes often
};

// Edit boxes take the focus only when clicked, never by the tab key: arrow keys stay the game's.
// The background is the edit box's own unless given.
PanelControl Edit(TEdit* TKelmo::*component, unsigned settings = Editable,
                  const QColor& background = {}) {
    return [=](TKelmo& window, TGroupBox* parent, const TFont& font, const QString& text) {
        auto* edit = window.*component = new TEdit(parent);
        edit->SetFont(font);
        if (settings & Unshaped) edit->SetUnshaped();
        // A default-made QColor is invalid, which is how a row says that it gives no background.
        if (background.isValid()) edit->SetColor(background);
        // Rows are built before BindEvents sets OnChange on edtMN and Maxstep, so their first
        // texts "1" and "0" do not run those handlers.
        edit->setText(text);
        if (settings & ReadOnly) edit->SetReadOnly(true);
        edit->setFocusPolicy(Qt::ClickFocus);
        return edit;
    };
}

// The four numbers are minimum, maximum, increment and starting position, in that order. The row
// for UDStep, 100, 1000, 10, 100, starts at its minimum and moves in tens.
PanelControl Arrows(TUpDown* TKelmo::*component, TUpDown::Orientation orientation, int minimum,
                    int maximum, int increment, int position) {
    return [=](TKelmo& window, TGroupBox* parent, const TFont&, const QString&) {
        return window.*component =
                   new TUpDown(parent, orientation, minimum, maximum, increment, position);
    };
}

PanelControl Button(TButton* TKelmo::*component) {
    return [=](TKelmo& window, TGroupBox* parent, const TFont& font, const QString& caption) {
        auto* button = window.*component = new TButton(parent, caption);
        button->SetFont(font);
        return button;
    };
}
} // namespace

// Runs from the constructor, ahead of FormCreate, and its order matters. BindEvents dereferences
// the side panel's controls, PTim and the menu items, so all of these must be made before it; a
// component made later would be a null pointer there.
void TKelmo::BuildLayout() {
    setObjectName(QStringLiteral("Kelmo"));
    SetCaption(QStringLiteral("Kelmo for Zelvo2005   ") + IdeographicSpace.repeated(4) +
               QStringLiteral("  "));
    // A first place and size; FormCreate sets width, height, top and left again.
    setGeometry(415, 255, 1109, 925);
    SetColor(colors::SkyBlue);
    const TFont formFont = look(Gothic, 12, false, colors::WindowText);
    setFont(formFont.qfont());

    BuildSidePanel();

    PanelEdit = new TPanel(Client(), QT_TRANSLATE_NOOP("Kelmo", "編集中"));
    place(PanelEdit, 136, 0, 113, 33);
    PanelEdit->setFont(formFont.qfont());
    PanelEdit->hide();

    // Both timers get 1000 here, and FormCreate then sets NTim to 0 and PTim to 1000 again.
    NTim = std::make_unique<TTimer>(this, 1000);
    OpenDlg = std::make_unique<TOpenDialog>(this, TFileDialog::Kind::Open, OpenFilter);
    SaveDlg = std::make_unique<TSaveDialog>(this, TFileDialog::Kind::Save, SaveFilter);
    PTim = std::make_unique<TTimer>(this, 1000);

    BuildMenus();
    BindEvents();
    Note = new CompletionNote(Client());
    BindPlaySession();
    // Both callbacks capture this window and read the game through it, so the destructor clears
    // them before the members are destroyed. A further callback of this kind needs the same
    // treatment there.
    View()->boardSource = [this] { return BoardSource(); };
    View()->drawStrip = [this](QPainter& painter, const QRect& strip) {
        DrawTitleStrip(painter, strip);
    };
    ApplyBoardFill();
    ShowToolTips(*this);
    MarkCurrentChoicesAsMenusOpen(*this);
}

// GroupBox1 is made by hand because it hangs on the client area and is the root parent of the
// rows. The rest comes from the table: a loop runs the rows from top to bottom, making, storing
// and placing one control at a time. To add a control, add a row below that of its parent.
void TKelmo::BuildSidePanel() {
    GroupBox1 = new TGroupBox(Client(), QT_TRANSLATE_NOOP("Kelmo", "２０１６．８．２４作成"));
    GroupBox1->SetColor(colors::SkyBlue);
    GroupBox1->SetFlat(true);
    GroupBox1->SetFont(look(Gothic, 12, false, colors::White));
    place(GroupBox1, 936, 0, 157, 886);
    // The pointer is not kept, as the client owns the dock.
    new RightEdgeDock(Client(), GroupBox1);

    using namespace colors;
    using enum TUpDown::Orientation;
    // Short names for the parent column. They are pointers to members, so they can be constants
    // although no box exists yet.
    constexpr auto Panel = &TKelmo::GroupBox1, TitleBox = &TKelmo::GroupBox2,
                   MazeBox = &TKelmo::GroupBox3, ClockBox = &TKelmo::GroupBox4;
    // Each box comes before its children, siblings in the order they lie on each other. Per row:
    // the control and its caption or text; its parent, place and size, and font ({}: the parent's).
    // clang-format off
    const PanelRow rows[] = {
        {Group(&TKelmo::GroupBox2, Navy), QT_TRANSLATE_NOOP("Kelmo", "　Ｖｅｒ１．２"),
            Panel, {8, 24, 137, 113}, {}},
        {Label(&TKelmo::Label1), "Kelmo",
            TitleBox, {28, 20, 90, 29}, TFont{PMincho, 29, Bold, Yellow}},
        {Label(&TKelmo::Label2), QT_TRANSLATE_NOOP("Kelmo", "ｆｏｒ"),
            TitleBox, {40, 52, 63, 19}, TFont{Mincho, 19, Bold, Fuchsia}},
        {Label(&TKelmo::Label3, WordWrap), QT_TRANSLATE_NOOP("Kelmo", "Ｚｅｌｖｏ      ２００５"),
            TitleBox, {12, 76, 120, 32}, TFont{Mincho, 16, Bold, Lime}},

        {Picture(&TKelmo::ImgT), {},
            Panel, {16, 144, 121, 81}, {}},

        {Group(&TKelmo::GroupBox3, Red), QT_TRANSLATE_NOOP("Kelmo", "迷路番号"),
            Panel, {8, 232, 145, 361}, TFont{Gothic, 16, Bold, White}},
        {Edit(&TKelmo::edtMN, Editable, MenuText), "1",
            MazeBox, {8, 32, 49, 25}, TFont{Gothic, 19, Bold, White}},
        {Arrows(&TKelmo::UpDownMaze, Vertical, 1, 1000, 1, 1), {},
            MazeBox, {64, 24, 25, 41}, {}},
        {Label(&TKelmo::LblM), QT_TRANSLATE_NOOP("Kelmo", "<"),
            MazeBox, {96, 40, 11, 19}, TFont{Gothic, 19, Bold, White}},
        {Label(&TKelmo::LblMax), "12",
            MazeBox, {112, 40, 22, 19}, TFont{Gothic, 19, Bold, White}},
        {Label(&TKelmo::Label4), QT_TRANSLATE_NOOP("Kelmo", "直接入力"),
            MazeBox, {12, 80, 64, 15}, TFont{Gothic, 15, Bold, White}},
        {Label(&TKelmo::Label7), QT_TRANSLATE_NOOP("Kelmo", "歩数"),
            MazeBox, {12, 108, 34, 16}, {}},
        {Label(&TKelmo::Walkmax), QT_TRANSLATE_NOOP("Kelmo", "最大"),
            MazeBox, {100, 108, 34, 16}, {}},
        {Edit(&TKelmo::Edtstep, ReadOnly | Unshaped), IdeographicSpace,
            MazeBox, {8, 132, 57, 29}, TFont{Gothic, 19, Bold, Black}},
        {Edit(&TKelmo::Maxstep), "0",
            MazeBox, {80, 132, 57, 29}, TFont{Gothic, 19, Bold, Black}},
        {Arrows(&TKelmo::UDStep, Horizontal, 100, 1000, 10, 100), {},
            MazeBox, {44, 168, 53, 21}, {}},
        {Label(&TKelmo::LblStep), QT_TRANSLATE_NOOP("Kelmo", "許容歩数"),
            MazeBox, {28, 196, 80, 19}, TFont{Gothic, 19, Bold, White}},
        {Button(&TKelmo::btnMugen), QT_TRANSLATE_NOOP("Kelmo", "無制限"),
            MazeBox, {48, 224, 57, 25}, TFont{Mincho, 13, Regular, White}},
        {Label(&TKelmo::Label8), QT_TRANSLATE_NOOP("Kelmo", "現在格納数"),
            MazeBox, {24, 264, 85, 16}, TFont{Mincho, 16, Bold, White}},
        {Label(&TKelmo::lblCheck), "0",
            MazeBox, {128, 264, 11, 19}, TFont{Gothic, 19, Bold, White}},
        {Button(&TKelmo::BitInit), QT_TRANSLATE_NOOP("Kelmo", "やり直し"),
            MazeBox, {40, 296, 81, 41}, TFont{Gothic, 15, Bold, Black}},

        {Group(&TKelmo::GroupBox4, Maroon), QT_TRANSLATE_NOOP("Kelmo", "時間盤"),
            Panel, {16, 608, 137, 161}, {}},
        {Label(&TKelmo::Label5), QT_TRANSLATE_NOOP("Kelmo", "現在時刻"),
            ClockBox, {36, 16, 64, 15}, TFont{Gothic, 15, Bold, White}},
        {Edit(&TKelmo::EdtNT, ReadOnly), IdeographicSpace,
            ClockBox, {16, 40, 105, 25}, TFont{Gothic, 19, Bold, Black}},
        {Label(&TKelmo::Label6), QT_TRANSLATE_NOOP("Kelmo", "経過時間"),
            ClockBox, {36, 76, 64, 15}, TFont{Gothic, 15, Bold, White}},
        {Edit(&TKelmo::EdtPT, ReadOnly), " ",
            ClockBox, {16, 96, 105, 28}, TFont{Gothic, 19, Bold, Black}},

        {Button(&TKelmo::OutBtn), QT_TRANSLATE_NOOP("Kelmo", "終了"),
            Panel, {24, 776, 121, 65}, TFont{Mincho, 19, Bold, White}},
        // The record button lies over the maze panel, between "歩数" and "最大".
        {Button(&TKelmo::BtnMem), QT_TRANSLATE_NOOP("Kelmo", "記録"),
            Panel, {64, 336, 33, 25}, {}},
    };
    // clang-format on
    for (const PanelRow& row : rows) {
        // Reads the member now, so the row that makes this box must have run already; otherwise
        // the pointer is not valid when its font is asked for below.
        TGroupBox* parent = this->*row.parent;
        // A row with {} takes the parent's font, colour included: Label7 gets the 16 high bold
        // white Gothic of GroupBox3, and GroupBox2 the 12 high white Gothic of GroupBox1.
        QWidget* control =
            row.control(*this, parent, row.font.value_or(parent->Font()), row.caption);
        // Places count from the parent's corner: Label1 at 28, 20 inside GroupBox2 at 8, 24 lies
        // at 36, 44 on the side panel.
        control->setGeometry(row.place);
    }
    // GroupBox3 is a sibling that covers the same spot, so the button must be above it to be seen
    // and clicked. Its row is last, which already stacks it on top; raising it keeps that true if
    // rows are moved.
    BtnMem->raise();
    ShowCaptionFaces(*GroupBox1);
}

// Makes the menus and their items but gives the items no handlers. BindEvents attaches those
// afterwards, walking the same tables, so a row added to a table is both shown and bound.
void TKelmo::BuildMenus() {
    QMenuBar* bar = menuBar();
    // Keeps the bar inside the window on platforms that would otherwise move it to a shared system
    // menu bar.
    bar->setNativeMenuBar(false);
    const auto item = [](const std::unique_ptr<TMenu>& menu, const char* caption) {
        return std::make_unique<TMenuItem>(menu->Menu(), caption);
    };
    const auto menu = [&](std::unique_ptr<TMenu>& made, const char* caption,
                          std::span<const MenuRow> rows) {
        // The menu comes first because its items are made on it; they then follow in the order of
        // the table.
        made = std::make_unique<TMenu>(bar, caption);
        for (const MenuRow& row : rows)
            this->*row.item = item(made, row.caption);
    };

    menu(K1, QT_TRANSLATE_NOOP("Kelmo", "ファイル関連"), FileMenu);
    menu(AutoLD, QT_TRANSLATE_NOOP("Kelmo", "画面"), ScreenMenu);

    Caractor = std::make_unique<TMenu>(bar, QT_TRANSLATE_NOOP("Kelmo", "キャラクタ"));
    // Items are made in menu order but stored by theme number. A theme with number 5 and menuPlace
    // 2 is made in the second round and kept in ThemeItems[5]. Each theme needs a menuPlace from 1
    // to ThemeCount: with a value outside that range its item is never made, and BindEvents, which
    // goes through all theme numbers, would dereference an empty entry. Two themes sharing a place
    // both appear, the lower number first.
    for (int place = 1; place <= ThemeCount; ++place)
        for (int themeNo = 1; themeNo <= ThemeCount; ++themeNo)
            if (Themes[themeNo].menuPlace == place)
                ThemeItems[themeNo] = item(Caractor, Themes[themeNo].caption);

    N2 = std::make_unique<TMenu>(bar, QT_TRANSLATE_NOOP("Kelmo", "サウンド"));
    // MusicItems runs parallel to MusicMenu, index for index, which BindEvents and
    // BindPlayAdditions rely on. A row whose track is 0 gets an item too, but no handler.
    for (std::size_t place = 0; place < MusicMenu.size(); ++place)
        MusicItems[place] = item(N2, MusicMenu[place].caption);

    menu(K6, QT_TRANSLATE_NOOP("Kelmo", "ゲーム編集"), EditorMenu);
    menu(K2, QT_TRANSLATE_NOOP("Kelmo", "キャラクタツール"), CharacterToolMenu);

    // Must exist before BindEvents runs, since BindPlayAdditions adds the volume menus to it.
    OptionMenu = std::make_unique<TOptionsMenu>(bar, *this, Options);
    ShowLanguageChoice();
}

} // namespace kelmo
