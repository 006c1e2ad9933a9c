// SPDX-License-Identifier: MIT
#include "help/how_to_play_panel.h"

// own
#include "platform/button.h"
#include "platform/label.h"
#include "platform/look.h"

// Qt
#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QVBoxLayout>

namespace kelmo {
namespace {

constexpr int TextWidth = 460;

const char* const Heading = QT_TRANSLATE_NOOP("Kelmo", "遊び方");
const char* const Body = QT_TRANSLATE_NOOP(
    "Kelmo", "荷物をすべて格納場所まで押して運べばクリアです。\n"
             "・矢印キー（テンキーの 4 8 6 2 も）で人が歩きます。荷物は押せますが、引けません。\n"
             "・許容歩数を超えて歩くとゲームオーバーです。\n"
             "・Ctrl+Z で一手戻し、Ctrl+Y で一手進めます。\n"
             "・盤面をクリックするとそこまで歩き、荷物をドラッグすると押して運びます。\n"
             "・H でヒント、F3 で迷路一覧、F2 でやり直しです。\n"
             "キーを押すかクリックすると閉じます。「オプション」の「遊び方」でまた見られます。");
const char* const Close = QT_TRANSLATE_NOOP("Kelmo", "閉じる");

} // namespace

HowToPlayPanel::HowToPlayPanel(QWidget* over, std::function<QRect()> area)
    : QFrame(over), area_(std::move(area)) {
    setObjectName(QStringLiteral("HowToPlay"));
    setFocusPolicy(Qt::NoFocus);
    // The style sheet that paints the panel also sets its labels' colours: under a style sheet a
    // label's own palette is not used, and the text would show black on the dark blue.
    setStyleSheet(QStringLiteral("#HowToPlay { background: rgb(0, 0, 128); "
                                 "border: 2px solid white; } "
                                 "#HowToPlay QLabel { color: white; } "
                                 "#HowToPlayHeading { color: yellow; }"));
    heading_ = new TLabel(this, QString::fromUtf8(Heading));
    heading_->setObjectName(QStringLiteral("HowToPlayHeading"));
    heading_->SetFont(TFont{QStringLiteral("ＭＳ Ｐゴシック"), 20, true, colors::Yellow});
    body_ = new TLabel(this, QString::fromUtf8(Body));
    body_->SetFont(TFont{QStringLiteral("ＭＳ Ｐゴシック"), 15, false, colors::White});
    body_->setWordWrap(true);
    body_->setFixedWidth(TextWidth);
    close_ = new TButton(this, QString::fromUtf8(Close));
    close_->SetFont(TFont{QStringLiteral("ＭＳ Ｐゴシック"), 15, true, colors::Black});
    close_->setFixedWidth(120);
    close_->OnClick = [this] { hide(); };

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(18, 14, 18, 14);
    layout->setSpacing(10);
    layout->addWidget(heading_);
    layout->addWidget(body_);
    layout->addWidget(close_, 0, Qt::AlignHCenter);

    over->installEventFilter(this);
    hide();
}

void HowToPlayPanel::Show() {
    show();
    raise();
    placeOverBoard();
}

void HowToPlayPanel::placeOverBoard() {
    adjustSize();
    QRect frame = rect();
    frame.moveCenter(area_ ? area_().center() : parentWidget()->rect().center());
    // Whole within its widget where it fits, its top-left corner on it where it does not.
    const QRect within = parentWidget()->rect();
    frame.moveLeft(std::max(0, std::min(frame.left(), within.right() + 1 - frame.width())));
    frame.moveTop(std::max(0, std::min(frame.top(), within.bottom() + 1 - frame.height())));
    move(frame.topLeft());
}

void HowToPlayPanel::showEvent(QShowEvent* event) {
    QFrame::showEvent(event);
    qApp->installEventFilter(this);
}

void HowToPlayPanel::hideEvent(QHideEvent* event) {
    qApp->removeEventFilter(this);
    QFrame::hideEvent(event);
}

bool HowToPlayPanel::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::Resize:
        // The board is laid out anew as its widget takes the new size: place the panel after.
        if (watched == parentWidget() && isVisible())
            QTimer::singleShot(0, this, [this] { placeOverBoard(); });
        break;
    case QEvent::KeyPress:
    case QEvent::ShortcutOverride:
    case QEvent::MouseButtonPress:
    case QEvent::NonClientAreaMouseButtonPress:
        // Closes, and the key or press goes on to do what it does.
        if (isVisible()) hide();
        break;
    default:
        break;
    }
    return false;
}

} // namespace kelmo
