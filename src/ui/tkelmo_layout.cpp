// SPDX-License-Identifier: MIT
// The window's layout: every component with its place, size, caption and look, as designed.
#include "ui/tkelmo.h"

// own
#include "platform/look.h"

// Qt
#include <QMenuBar>
#include <QResizeEvent>

namespace kelmo {
namespace {

const QString Gothic = QStringLiteral("ＭＳ Ｐゴシック");
const QString Mincho = QStringLiteral("ＭＳ 明朝");
const QString PMincho = QStringLiteral("ＭＳ Ｐ明朝");
const QString IdeographicSpace = QStringLiteral("\u3000");

const QString OpenFilter =
    QStringLiteral("迷路(M.mzf)：ゲーム(G.mzf)|*.mzf|テキストファイル(*.txt)|*txt");
const QString SaveFilter =
    QStringLiteral("迷路(M.mzf)：ゲーム(G.mzf)|*.mzf|テキストファイル(*.txt)|*.txt");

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

    PanelEdit = new TPanel(Client(), QStringLiteral("編集中"));
    place(PanelEdit, 136, 0, 113, 33);
    PanelEdit->setFont(formFont.qfont());
    PanelEdit->hide();

    NTim = std::make_unique<TTimer>(this, 1000);
    OpenDlg = std::make_unique<TOpenDialog>(this, TFileDialog::Kind::Open, OpenFilter);
    SaveDlg = std::make_unique<TSaveDialog>(this, TFileDialog::Kind::Save, SaveFilter);
    PTim = std::make_unique<TTimer>(this, 1000);

    BuildMenus();
    BindEvents();
}

void TKelmo::BuildSidePanel() {
    GroupBox1 = new TGroupBox(Client(), QStringLiteral("２０１６．８．２４作成"));
    GroupBox1->SetColor(colors::SkyBlue);
    GroupBox1->SetFlat(true);
    GroupBox1->SetFont(look(Gothic, 12, false, colors::White));
    place(GroupBox1, 936, 0, 157, 886);
    new RightEdgeDock(Client(), GroupBox1);
    const TFont panelFont = GroupBox1->Font();

    GroupBox2 = new TGroupBox(GroupBox1, IdeographicSpace + QStringLiteral("Ｖｅｒ１．２"));
    place(GroupBox2, 8, 24, 137, 113);
    GroupBox2->SetColor(colors::Navy);
    GroupBox2->SetFont(panelFont);
    Label1 = new TLabel(GroupBox2, QStringLiteral("Kelmo"));
    place(Label1, 28, 20, 90, 29);
    Label1->SetFont(look(PMincho, 29, true, colors::Yellow));
    Label2 = new TLabel(GroupBox2, QStringLiteral("ｆｏｒ"));
    place(Label2, 40, 52, 63, 19);
    Label2->SetFont(look(Mincho, 19, true, colors::Fuchsia));
    Label3 = new TLabel(GroupBox2, QStringLiteral("Ｚｅｌｖｏ      ２００５"));
    place(Label3, 12, 76, 120, 32);
    Label3->SetFont(look(Mincho, 16, true, colors::Lime));
    Label3->setWordWrap(true);

    ImgT = new TImage(GroupBox1);
    place(ImgT, 16, 144, 121, 81);

    GroupBox3 = new TGroupBox(GroupBox1, QStringLiteral("迷路番号"));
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
    Label4 = new TLabel(GroupBox3, QStringLiteral("直接入力"));
    place(Label4, 12, 80, 64, 15);
    Label4->SetFont(look(Gothic, 15, true, colors::White));
    Label7 = new TLabel(GroupBox3, QStringLiteral("歩数"));
    place(Label7, 12, 108, 34, 16);
    Label7->SetFont(mazeFont);
    Walkmax = new TLabel(GroupBox3, QStringLiteral("最大"));
    place(Walkmax, 100, 108, 34, 16);
    Walkmax->SetFont(mazeFont);

    const TFont blackFont = look(Gothic, 19, true, colors::Black);
    Edtstep = new TEdit(GroupBox3);
    place(Edtstep, 8, 132, 57, 29);
    Edtstep->SetFont(blackFont);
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
    LblStep = new TLabel(GroupBox3, QStringLiteral("許容歩数"));
    place(LblStep, 28, 196, 80, 19);
    LblStep->SetFont(bold19);
    btnMugen = new TButton(GroupBox3, QStringLiteral("無制限"));
    place(btnMugen, 48, 224, 57, 25);
    btnMugen->SetFont(look(Mincho, 13, false, colors::White));
    Label8 = new TLabel(GroupBox3, QStringLiteral("現在格納数"));
    place(Label8, 24, 264, 85, 16);
    Label8->SetFont(look(Mincho, 16, true, colors::White));
    lblCheck = new TLabel(GroupBox3, QStringLiteral("0"));
    place(lblCheck, 128, 264, 11, 19);
    lblCheck->SetFont(bold19);
    BitInit = new TBitBtn(GroupBox3, QStringLiteral("やり直し"));
    place(BitInit, 40, 296, 81, 41);
    BitInit->SetFont(look(Gothic, 15, true, colors::Black));

    GroupBox4 = new TGroupBox(GroupBox1, QStringLiteral("時間盤"));
    place(GroupBox4, 16, 608, 137, 161);
    GroupBox4->SetColor(colors::Maroon);
    GroupBox4->SetFont(panelFont);
    Label5 = new TLabel(GroupBox4, QStringLiteral("現在時刻"));
    place(Label5, 36, 16, 64, 15);
    Label5->SetFont(look(Gothic, 15, true, colors::White));
    EdtNT = new TEdit(GroupBox4);
    place(EdtNT, 16, 40, 105, 25);
    EdtNT->SetFont(blackFont);
    EdtNT->setText(IdeographicSpace);
    EdtNT->SetReadOnly(true);
    EdtNT->setFocusPolicy(Qt::ClickFocus);
    Label6 = new TLabel(GroupBox4, QStringLiteral("経過時間"));
    place(Label6, 36, 76, 64, 15);
    Label6->SetFont(look(Gothic, 15, true, colors::White));
    EdtPT = new TEdit(GroupBox4);
    place(EdtPT, 16, 96, 105, 28);
    EdtPT->SetFont(blackFont);
    EdtPT->setText(QStringLiteral(" "));
    EdtPT->SetReadOnly(true);
    EdtPT->setFocusPolicy(Qt::ClickFocus);

    OutBtn = new TButton(GroupBox1, QStringLiteral("終了"));
    place(OutBtn, 24, 776, 121, 65);
    OutBtn->SetFont(look(Mincho, 19, true, colors::White));

    // The record button lies over the maze panel, between "歩数" and "最大".
    BtnMem = new TButton(GroupBox1, QStringLiteral("記録"));
    place(BtnMem, 64, 336, 33, 25);
    BtnMem->SetFont(panelFont);
    BtnMem->raise();
}

void TKelmo::BuildMenus() {
    QMenuBar* bar = menuBar();
    bar->setNativeMenuBar(false);
    const auto item = [](const std::unique_ptr<TMenu>& menu, const char* caption) {
        return std::make_unique<TMenuItem>(menu->Menu(), QString::fromUtf8(caption));
    };

    K1 = std::make_unique<TMenu>(bar, QStringLiteral("ファイル関連"));
    GmSV = item(K1, "ゲームの保存");
    GmLD = item(K1, "ゲームの展開");
    Simei = item(K1, "ゲーム指名");
    Exit1 = item(K1, "終了");

    AutoLD = std::make_unique<TMenu>(bar, QStringLiteral("画面"));
    init = item(AutoLD, "初期状態");
    You = item(AutoLD, "キャラクタ");
    AutoChange = item(AutoLD, "サウンド");
    Disp = item(AutoLD, "スイッチ");

    Caractor = std::make_unique<TMenu>(bar, QStringLiteral("キャラクタ"));
    Neko = item(Caractor, "ネコ");
    Lady = item(Caractor, "レディ");
    Boys = item(Caractor, "ボーイ");
    Eruza = item(Caractor, "エルザ雪の女王");
    Santa = item(Caractor, "サンタクロース");
    Ana = item(Caractor, "アナ王女");
    N3 = item(Caractor, "トトロ");

    N2 = std::make_unique<TMenu>(bar, QStringLiteral("サウンド"));
    N6 = item(N2, "ミルテちゃんのテーマ");
    N9 = item(N2, "ノラネコのご飯");
    N10 = item(N2, "香水瓶のテーマ");
    N7 = item(N2, "ぽにょの約束");
    N8 = item(N2, "カブトムシの散歩");
    N11 = item(N2, "雨の日のカタツムリ");
    N12 = item(N2, "クモの踊り");
    N13 = item(N2, "ダンゴムシのバンド");
    N14 = item(N2, "イモムシの赤ちゃん");
    imomusi1 = item(N2, "ぽんぽん");
    N15 = item(N2, "アリエッティの家");
    N16 = item(N2, "やかんの船");
    N17 = item(N2, "黄色いネズミ");
    SoundMenu = item(N2, "ガラスのおうち");
    N18 = item(N2, "ミルテちゃん");

    K6 = std::make_unique<TMenu>(bar, QStringLiteral("ゲーム編集"));
    Maze = item(K6, "迷路設計");
    Item = item(K6, "荷物配置");
    Man = item(K6, "人の配置");
    Size = item(K6, "サイズ変更");
    New = item(K6, "新規パターン");
    Basho = item(K6, "格納置場");
    Nsave = item(K6, "名前を指定して保存");
    AutoExit = item(K6, "終了（自動保存）");
    cancel = item(K6, "キャンセル");

    K2 = std::make_unique<TMenu>(bar, QStringLiteral("キャラクタツール"));
    create = item(K2, "キャラクタ作成");
    namesave = item(K2, "名前を付けて保存");
    overright = item(K2, "上書き保存");
    ccansel = item(K2, "キャンセル");
    N1 = item(K2, "サイズ変更");

    OptionMenu = std::make_unique<TOptionsMenu>(bar, *this, Options);
}

} // namespace kelmo
