// SPDX-License-Identifier: MIT
// The window's layout: every component with its place, size, caption and look, as designed.
#include "ui/tkelmo.h"

// own
#include "display/theme_table.h"
#include "platform/look.h"
#include "sound/music_menu.h"

// Qt
#include <QMenuBar>
#include <QResizeEvent>

namespace kelmo {
namespace {

const QString Gothic = QStringLiteral("ＭＳ Ｐゴシック");
const QString Mincho = QStringLiteral("ＭＳ 明朝");
const QString PMincho = QStringLiteral("ＭＳ Ｐ明朝");
const QString IdeographicSpace = QStringLiteral("\u3000");

const QString MazeAndGameFiles = QT_TRANSLATE_NOOP("Kelmo", "迷路(M.mzf)：ゲーム(G.mzf)");
const QString TextFiles = QT_TRANSLATE_NOOP("Kelmo", "テキストファイル(*.txt)");
const QString OpenFilter = MazeAndGameFiles + "|*.mzf|" + TextFiles + "|*txt";
const QString SaveFilter = MazeAndGameFiles + "|*.mzf|" + TextFiles + "|*.txt";

TFont look(const QString& name, int height, bool bold, const QColor& colour) {
    return TFont{name, height, bold, colour};
}

// Keeps the side panel on the right edge at the full client height.
class RightEdgeDock : public QObject {
public:
    RightEdgeDock(QWidget* client, QWidget* panel) : QObject(client), panel_(panel) {
        client->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Resize) {
            auto* client = static_cast<QWidget*>(watched);
            panel_->setGeometry(client->width() - panel_->width(), 0, panel_->width(),
                                client->height());
        }
        return false;
    }

private:
    QWidget* panel_;
};

} // namespace

void TKelmo::BuildLayout() {
    setObjectName(QStringLiteral("Kelmo"));
    SetCaption(QStringLiteral("Kelmo for Zelvo2005   ") + IdeographicSpace.repeated(4) +
               QStringLiteral("  "));
    setGeometry(415, 255, 1109, 925);
    SetColor(colors::SkyBlue);
    const TFont formFont = look(Gothic, 12, false, colors::WindowText);
    setFont(formFont.qfont());

    BuildSidePanel();

    PanelEdit = new TPanel(Client(), QT_TRANSLATE_NOOP("Kelmo", "編集中"));
    place(PanelEdit, 136, 0, 113, 33);
    PanelEdit->setFont(formFont.qfont());
    PanelEdit->hide();

    NTim = std::make_unique<TTimer>(this, 1000);
    OpenDlg = std::make_unique<TOpenDialog>(this, TFileDialog::Kind::Open, OpenFilter);
    SaveDlg = std::make_unique<TSaveDialog>(this, TFileDialog::Kind::Save, SaveFilter);
    PTim = std::make_unique<TTimer>(this, 1000);

    BuildMenus();
    BindEvents();
    Note = new CompletionNote(Client());
    BindPlaySession();
}

void TKelmo::BuildSidePanel() {
    GroupBox1 = new TGroupBox(Client(), QT_TRANSLATE_NOOP("Kelmo", "２０１６．８．２４作成"));
    GroupBox1->SetColor(colors::SkyBlue);
    GroupBox1->SetFlat(true);
    GroupBox1->SetFont(look(Gothic, 12, false, colors::White));
    place(GroupBox1, 936, 0, 157, 886);
    new RightEdgeDock(Client(), GroupBox1);
    const TFont panelFont = GroupBox1->Font();

    GroupBox2 = new TGroupBox(GroupBox1, QT_TRANSLATE_NOOP("Kelmo", "　Ｖｅｒ１．２"));
    place(GroupBox2, 8, 24, 137, 113);
    GroupBox2->SetColor(colors::Navy);
    GroupBox2->SetFont(panelFont);
    Label1 = new TLabel(GroupBox2, QStringLiteral("Kelmo"));
    place(Label1, 28, 20, 90, 29);
    Label1->SetFont(look(PMincho, 29, true, colors::Yellow));
    Label2 = new TLabel(GroupBox2, QT_TRANSLATE_NOOP("Kelmo", "ｆｏｒ"));
    place(Label2, 40, 52, 63, 19);
    Label2->SetFont(look(Mincho, 19, true, colors::Fuchsia));
    Label3 = new TLabel(GroupBox2, QT_TRANSLATE_NOOP("Kelmo", "Ｚｅｌｖｏ      ２００５"));
    place(Label3, 12, 76, 120, 32);
    Label3->SetFont(look(Mincho, 16, true, colors::Lime));
    Label3->setWordWrap(true);

    ImgT = new TImage(GroupBox1);
    place(ImgT, 16, 144, 121, 81);

    GroupBox3 = new TGroupBox(GroupBox1, QT_TRANSLATE_NOOP("Kelmo", "迷路番号"));
    place(GroupBox3, 8, 232, 145, 361);
    GroupBox3->SetColor(colors::Red);
    const TFont mazeFont = look(Gothic, 16, true, colors::White);
    GroupBox3->SetFont(mazeFont);

    edtMN = new TEdit(GroupBox3);
    place(edtMN, 8, 32, 49, 25);
    edtMN->SetFont(look(Gothic, 19, true, colors::White));
    edtMN->SetColor(colors::MenuText);
    edtMN->setText(QStringLiteral("1"));
    edtMN->setFocusPolicy(Qt::ClickFocus);
    UpDownMaze = new TUpDown(GroupBox3, TUpDown::Orientation::Vertical, 1, 1000, 1, 1);
    place(UpDownMaze, 64, 24, 25, 41);
    const TFont bold19 = look(Gothic, 19, true, colors::White);
    LblM = new TLabel(GroupBox3, QStringLiteral("<"));
    place(LblM, 96, 40, 11, 19);
    LblM->SetFont(bold19);
    LblMax = new TLabel(GroupBox3, QStringLiteral("12"));
    place(LblMax, 112, 40, 22, 19);
    LblMax->SetFont(bold19);
    Label4 = new TLabel(GroupBox3, QT_TRANSLATE_NOOP("Kelmo", "直接入力"));
    place(Label4, 12, 80, 64, 15);
    Label4->SetFont(look(Gothic, 15, true, colors::White));
    Label7 = new TLabel(GroupBox3, QT_TRANSLATE_NOOP("Kelmo", "歩数"));
    place(Label7, 12, 108, 34, 16);
    Label7->SetFont(mazeFont);
    Walkmax = new TLabel(GroupBox3, QT_TRANSLATE_NOOP("Kelmo", "最大"));
    place(Walkmax, 100, 108, 34, 16);
    Walkmax->SetFont(mazeFont);

    const TFont blackFont = look(Gothic, 19, true, colors::Black);
    Edtstep = new TEdit(GroupBox3);
    place(Edtstep, 8, 132, 57, 29);
    Edtstep->SetFont(blackFont);
    Edtstep->SetUnshaped();
    Edtstep->setText(IdeographicSpace);
    Edtstep->SetReadOnly(true);
    Edtstep->setFocusPolicy(Qt::ClickFocus);
    Maxstep = new TEdit(GroupBox3);
    place(Maxstep, 80, 132, 57, 29);
    Maxstep->SetFont(blackFont);
    Maxstep->setText(QStringLiteral("0"));
    Maxstep->setFocusPolicy(Qt::ClickFocus);
    UDStep = new TUpDown(GroupBox3, TUpDown::Orientation::Horizontal, 100, 1000, 10, 100);
    place(UDStep, 44, 168, 53, 21);
    LblStep = new TLabel(GroupBox3, QT_TRANSLATE_NOOP("Kelmo", "許容歩数"));
    place(LblStep, 28, 196, 80, 19);
    LblStep->SetFont(bold19);
    btnMugen = new TButton(GroupBox3, QT_TRANSLATE_NOOP("Kelmo", "無制限"));
    place(btnMugen, 48, 224, 57, 25);
    btnMugen->SetFont(look(Mincho, 13, false, colors::White));
    Label8 = new TLabel(GroupBox3, QT_TRANSLATE_NOOP("Kelmo", "現在格納数"));
    place(Label8, 24, 264, 85, 16);
    Label8->SetFont(look(Mincho, 16, true, colors::White));
    lblCheck = new TLabel(GroupBox3, QStringLiteral("0"));
    place(lblCheck, 128, 264, 11, 19);
    lblCheck->SetFont(bold19);
    BitInit = new TBitBtn(GroupBox3, QT_TRANSLATE_NOOP("Kelmo", "やり直し"));
    place(BitInit, 40, 296, 81, 41);
    BitInit->SetFont(look(Gothic, 15, true, colors::Black));

    GroupBox4 = new TGroupBox(GroupBox1, QT_TRANSLATE_NOOP("Kelmo", "時間盤"));
    place(GroupBox4, 16, 608, 137, 161);
    GroupBox4->SetColor(colors::Maroon);
    GroupBox4->SetFont(panelFont);
    Label5 = new TLabel(GroupBox4, QT_TRANSLATE_NOOP("Kelmo", "現在時刻"));
    place(Label5, 36, 16, 64, 15);
    Label5->SetFont(look(Gothic, 15, true, colors::White));
    EdtNT = new TEdit(GroupBox4);
    place(EdtNT, 16, 40, 105, 25);
    EdtNT->SetFont(blackFont);
    EdtNT->setText(IdeographicSpace);
    EdtNT->SetReadOnly(true);
    EdtNT->setFocusPolicy(Qt::ClickFocus);
    Label6 = new TLabel(GroupBox4, QT_TRANSLATE_NOOP("Kelmo", "経過時間"));
    place(Label6, 36, 76, 64, 15);
    Label6->SetFont(look(Gothic, 15, true, colors::White));
    EdtPT = new TEdit(GroupBox4);
    place(EdtPT, 16, 96, 105, 28);
    EdtPT->SetFont(blackFont);
    EdtPT->setText(QStringLiteral(" "));
    EdtPT->SetReadOnly(true);
    EdtPT->setFocusPolicy(Qt::ClickFocus);

    OutBtn = new TButton(GroupBox1, QT_TRANSLATE_NOOP("Kelmo", "終了"));
    place(OutBtn, 24, 776, 121, 65);
    OutBtn->SetFont(look(Mincho, 19, true, colors::White));

    // The record button lies over the maze panel, between "歩数" and "最大".
    BtnMem = new TButton(GroupBox1, QT_TRANSLATE_NOOP("Kelmo", "記録"));
    place(BtnMem, 64, 336, 33, 25);
    BtnMem->SetFont(panelFont);
    BtnMem->raise();
}

void TKelmo::BuildMenus() {
    QMenuBar* bar = menuBar();
    bar->setNativeMenuBar(false);
    const auto item = [](const std::unique_ptr<TMenu>& menu, const char* caption) {
        return std::make_unique<TMenuItem>(menu->Menu(), caption);
    };

    K1 = std::make_unique<TMenu>(bar, QT_TRANSLATE_NOOP("Kelmo", "ファイル関連"));
    GmSV = item(K1, QT_TRANSLATE_NOOP("Kelmo", "ゲームの保存"));
    GmLD = item(K1, QT_TRANSLATE_NOOP("Kelmo", "ゲームの展開"));
    Simei = item(K1, QT_TRANSLATE_NOOP("Kelmo", "ゲーム指名"));
    Exit1 = item(K1, QT_TRANSLATE_NOOP("Kelmo", "終了"));

    AutoLD = std::make_unique<TMenu>(bar, QT_TRANSLATE_NOOP("Kelmo", "画面"));
    init = item(AutoLD, QT_TRANSLATE_NOOP("Kelmo", "初期状態"));
    You = item(AutoLD, QT_TRANSLATE_NOOP("Kelmo", "キャラクタ"));
    AutoChange = item(AutoLD, QT_TRANSLATE_NOOP("Kelmo", "サウンド"));
    Disp = item(AutoLD, QT_TRANSLATE_NOOP("Kelmo", "スイッチ"));

    Caractor = std::make_unique<TMenu>(bar, QT_TRANSLATE_NOOP("Kelmo", "キャラクタ"));
    for (int place = 1; place <= ThemeCount; ++place)
        for (int themeNo = 1; themeNo <= ThemeCount; ++themeNo)
            if (Themes[themeNo].menuPlace == place)
                ThemeItems[themeNo] = item(Caractor, Themes[themeNo].caption);

    N2 = std::make_unique<TMenu>(bar, QT_TRANSLATE_NOOP("Kelmo", "サウンド"));
    for (std::size_t place = 0; place < MusicMenu.size(); ++place)
        MusicItems[place] = item(N2, MusicMenu[place].caption);

    K6 = std::make_unique<TMenu>(bar, QT_TRANSLATE_NOOP("Kelmo", "ゲーム編集"));
    Maze = item(K6, QT_TRANSLATE_NOOP("Kelmo", "迷路設計"));
    Item = item(K6, QT_TRANSLATE_NOOP("Kelmo", "荷物配置"));
    Man = item(K6, QT_TRANSLATE_NOOP("Kelmo", "人の配置"));
    Size = item(K6, QT_TRANSLATE_NOOP("Kelmo", "サイズ変更"));
    New = item(K6, QT_TRANSLATE_NOOP("Kelmo", "新規パターン"));
    Basho = item(K6, QT_TRANSLATE_NOOP("Kelmo", "格納置場"));
    Nsave = item(K6, QT_TRANSLATE_NOOP("Kelmo", "名前を指定して保存"));
    AutoExit = item(K6, QT_TRANSLATE_NOOP("Kelmo", "終了（自動保存）"));
    cancel = item(K6, QT_TRANSLATE_NOOP("Kelmo", "キャンセル"));

    K2 = std::make_unique<TMenu>(bar, QT_TRANSLATE_NOOP("Kelmo", "キャラクタツール"));
    create = item(K2, QT_TRANSLATE_NOOP("Kelmo", "キャラクタ作成"));
    namesave = item(K2, QT_TRANSLATE_NOOP("Kelmo", "名前を付けて保存"));
    overright = item(K2, QT_TRANSLATE_NOOP("Kelmo", "上書き保存"));
    ccansel = item(K2, QT_TRANSLATE_NOOP("Kelmo", "キャンセル"));
    N1 = item(K2, QT_TRANSLATE_NOOP("Kelmo", "サイズ変更"));

    OptionMenu = std::make_unique<TOptionsMenu>(bar, *this, Options);
    ShowLanguageChoice();
}

} // namespace kelmo
