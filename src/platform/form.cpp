// SPDX-License-Identifier: MIT
#include "platform/form.h"

// own
#include "core/board_geometry.h"
#include "platform/application.h"
#include "platform/edit.h"
#include "platform/key_codes.h"
#include "platform/pressed_pixel.h"
#include "view/scaled_view.h"

// Qt
#include <QApplication>
#include <QAction>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>

// std
#include <algorithm>

namespace kelmo {
namespace {

// How long after the first show, and how often, the window looks for the frame a window manager
// puts round it.
constexpr int FrameWatchMs = 15000;
constexpr int FrameWatchIntervalMs = 100;

} // namespace

// Shows the retained image (when not shown through the view, which draws it itself) and passes
// presses on itself to the window.
class TForm::ClientArea : public QWidget {
public:
    explicit ClientArea(TForm* form) : form_(form) {
        // The image is made at the window's size at once: grown from the size a new widget is
        // first given, it was made, filled and copied twice before the window was first shown.
        form_->Canvas.EnsureSize(geometry::WindowWidth, geometry::WindowHeight);
        setAttribute(Qt::WA_OpaquePaintEvent);
        setFocusPolicy(Qt::ClickFocus);
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        // Shown through the view, the view draws the retained image itself, at the shown scale.
        if (form_->View()->PaintsBackdrop()) return;
        QPainter painter(this);
        const QImage& image = form_->Canvas.image();
        painter.fillRect(event->rect(), form_->Color());
        if (!image.isNull()) painter.drawImage(event->rect(), image, event->rect());
    }
    void resizeEvent(QResizeEvent*) override { form_->Canvas.EnsureSize(width(), height()); }
    void mousePressEvent(QMouseEvent* event) override {
        event->accept();
        const QPoint at = pressedPixel(event->position());
        form_->PressClient(event->button(), event->modifiers(), at.x(), at.y());
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        event->accept();
        const QPoint at = pressedPixel(event->position());
        form_->ReleaseClient(event->button(), event->modifiers(), at.x(), at.y());
    }
    // Without mouse tracking, moves arrive only while a button is held.
    void mouseMoveEvent(QMouseEvent* event) override {
        event->accept();
        const QPoint at = pressedPixel(event->position());
        form_->MoveClient(at.x(), at.y());
    }

private:
    TForm* form_;
};

TForm::TForm() : client_(new ClientArea(this)), view_(new TScaledView(this, client_)) {
    setCentralWidget(view_);
    view_->SetBackground(colour_);
    view_->SetBackdrop(&Canvas.image());
    Canvas.onChanged = [this](const QRect& rect) { view_->BackdropChanged(rect); };
    view_->onBoardPress = [this](const QMouseEvent& press, QPoint at) {
        PressClient(press.button(), press.modifiers(), at.x(), at.y());
    };
    view_->onBoardRelease = [this](const QMouseEvent& release, QPoint at) {
        ReleaseClient(release.button(), release.modifiers(), at.x(), at.y());
    };
    view_->onBoardMove = [this](const QMouseEvent&, QPoint at) { MoveClient(at.x(), at.y()); };
    qApp->installEventFilter(this);
}

TForm::~TForm() {
    qApp->removeEventFilter(this);
    Canvas.onChanged = nullptr;
}

void TForm::SetColor(const QColor& colour) {
    colour_ = colour;
    view_->SetBackground(colour);
    client_->update();
}

void TForm::SetWidth(int width) {
    if (whole_.height() <= 0) whole_.setHeight(frameGeometry().height());
    whole_.setWidth(width);
    applyWholeSize();
}
void TForm::SetHeight(int height) {
    if (whole_.width() <= 0) whole_.setWidth(frameGeometry().width());
    whole_.setHeight(height);
    applyWholeSize();
}

WindowParts TForm::parts() const {
    const QRect frame = frameGeometry(), inner = geometry();
    const QMargins margins(inner.left() - frame.left(), inner.top() - frame.top(),
                           frame.right() - inner.right(), frame.bottom() - inner.bottom());
    const int menuHeight =
        menuBar()->isVisible() || !isVisible() ? menuBar()->sizeHint().height() : 0;
    return {view_->ContentSize(), margins, menuHeight};
}

void TForm::applyWholeSize() {
    // The client area is what the frame and the menu bar leave of the whole window.
    WindowParts layout = parts();
    const QSize content(std::max(1, whole_.width() - layout.frame.left() - layout.frame.right()),
                        std::max(1, whole_.height() - layout.frame.top() - layout.frame.bottom() -
                                        layout.menuHeight));
    const double scale = shownOnce_ ? Scale() : 1.0;
    view_->SetContentSize(content);
    layout.content = content;
    resize(windowSizeAt(layout, scale));
}

double TForm::Scale() const {
    return view_->Scale();
}

double TForm::FitScale(double ceiling) const {
    const QScreen* screen = this->screen();
    if (!screen) return 1.0;
    return fitScale(parts(), screen->availableGeometry().size(), ceiling);
}

void TForm::ShowAtScale(double scale) {
    fitFollowsFrame_ = false; // the player's own choice stays
    showScaled(scale);
}

void TForm::showScaled(double scale) {
    if (isMaximized() || isFullScreen()) showNormal();
    const WindowParts layout = parts();
    const QSize inner = windowSizeAt(layout, scale);
    resize(inner);
    const QScreen* screen = this->screen();
    if (!screen) return;
    // Stay on the screen: where the window no longer fits at its place, it moves to the middle.
    const QRect area = screen->availableGeometry();
    QRect frame(frameGeometry().topLeft(), inner.grownBy(layout.frame));
    if (area.contains(frame)) return;
    frame.moveCenter(area.center());
    frame.moveTop(std::max(frame.top(), area.top()));
    frame.moveLeft(std::max(frame.left(), area.left()));
    move(frame.topLeft());
}

void TForm::fitToScreen() {
    fittedFrame_ = parts().frame;
    const double scale =
        startScale_ > 0 ? std::min(startScale_, FitScale(startScale_)) : FitScale();
    showScaled(scale);
    if (const QScreen* screen = this->screen()) {
        const QRect area = screen->availableGeometry();
        QRect frame(frameGeometry().topLeft(), size().grownBy(fittedFrame_));
        frame.moveCenter(area.center());
        frame.moveTop(std::max(frame.top(), area.top()));
        frame.moveLeft(std::max(frame.left(), area.left()));
        move(frame.topLeft());
    }
}

void TForm::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (shownOnce_) return;
    shownOnce_ = true;
    // What was drawn before the window was first shown never reaches the screen.
    Canvas.Clear(colour_);
    // The frame is known now: the client area is what it and the menu bar leave.
    if (!whole_.isEmpty()) applyWholeSize();
    fitToScreen();
    fitFollowsFrame_ = true;
    FocusBoard();

    // A window manager frames the window after it is shown and says how wide the frame is only
    // then, without moving the window: the fit of the first show counted without the frame, and
    // the title bar could lie above the screen. Until the player chooses a scale, each frame
    // reported in the first seconds fits the window again.
    auto* watch = new QTimer(this);
    QElapsedTimer shown;
    shown.start();
    connect(watch, &QTimer::timeout, this, [this, watch, shown] {
        if (!fitFollowsFrame_ || shown.hasExpired(FrameWatchMs)) {
            watch->deleteLater();
            return;
        }
        if (!isMaximized() && !isFullScreen() && parts().frame != fittedFrame_) fitToScreen();
    });
    watch->start(FrameWatchIntervalMs);
}

void TForm::ToggleFullScreen() {
    setWindowState(windowState() ^ Qt::WindowFullScreen);
}

void TForm::FocusBoard() {
    view_->setFocus(Qt::OtherFocusReason);
    client_->setFocus(Qt::OtherFocusReason);
}

bool TForm::owns(const QWidget* widget) const {
    const QWidget* window = widget->window();
    return window == this || window == client_;
}

bool TForm::isOwnMenu(const QObject* object) const {
    // A menu of the bar, or a submenu of one.
    for (; object; object = object->parent())
        if (object == menuBar()) return true;
    return false;
}

bool TForm::isMenuShortcut(const QKeyEvent& key) const {
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    // A shifted key such as Ctrl++ may come with or without the Shift it took to type it.
    const QKeyCombination pressed(modifiers, Qt::Key(key.key()));
    const QKeyCombination unshifted(modifiers & ~Qt::ShiftModifier, Qt::Key(key.key()));
    for (const QAction* action : findChildren<QAction*>())
        for (const QKeySequence& sequence : action->shortcuts())
            if (sequence.count() == 1 && (sequence[0] == pressed || sequence[0] == unshifted))
                return true;
    return false;
}

bool TForm::routeShortcut(QWidget* receiver, QKeyEvent& key) {
    // An accepted override keeps the key from its menu item: it arrives as a key press.
    if (KeysBeforeShortcuts || (key.modifiers() & Qt::KeypadModifier)) {
        key.accept();
        return true;
    }
    // A menu item's key pressed in an edit box goes to the item, unless the box types it.
    if (qobject_cast<QLineEdit*>(receiver) && !TEdit::Edits(key.key(), key.modifiers()) &&
        isMenuShortcut(key)) {
        FocusBoard();
        key.ignore();
        return true;
    }
    return false;
}

bool TForm::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::ShortcutOverride:
        break;
    case QEvent::Hide:
        // Escape from a menu leaves the menu bar holding the keys, where the arrows would open
        // the menus; once no menu is open any more the keys go back to the game.
        if (qobject_cast<QMenu*>(watched) && isOwnMenu(watched))
            QTimer::singleShot(0, this, [this] {
                if (!QApplication::activePopupWidget()) FocusBoard();
            });
        return false;
    default:
        return false;
    }
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || !owns(widget)) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (event->type() == QEvent::ShortcutOverride) return routeShortcut(widget, *key);
    // The menu bar's own keyboard navigation (after Alt) keeps its keys.
    if (widget == menuBar()) return false;
    // A key reaches the view first, which passes it on to the focused control inside it; sent
    // to a control directly it travels up from there. Preview it once, at its first receiver.
    if (widget != view_) {
        if (view_->Forwarding()) return false;
        QWidget* focus = QApplication::focusWidget();
        if (widget != (focus && owns(focus) ? focus : this)) return false;
    }
    // A key the window takes before the shortcuts (one that ends a replay) does nothing else: it
    // would otherwise reach a shortcut on its way to the focused control.
    const bool keptFromShortcuts = KeysBeforeShortcuts;
    if (key->key() == Qt::Key_Escape && isFullScreen()) ToggleFullScreen();
    PreviewKey(key->key(), key->modifiers());
    return keptFromShortcuts;
}

void TForm::PreviewKey(int qtKey, Qt::KeyboardModifiers modifiers) {
    if (!OnKeyDown) return;
    std::uint16_t code = virtualKeyOf(qtKey, modifiers);
    runGuarded([&] { OnKeyDown(code, modifiers); });
}

namespace {

TMouseButton buttonOf(Qt::MouseButton button) {
    return button == Qt::LeftButton    ? TMouseButton::mbLeft
           : button == Qt::RightButton ? TMouseButton::mbRight
                                       : TMouseButton::mbMiddle;
}

} // namespace

void TForm::PressClient(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y) {
    FocusBoard(); // the player has turned to the board
    if (!OnMouseDown) return;
    runGuarded([&] { OnMouseDown(buttonOf(button), modifiers, x, y); });
}

void TForm::MoveClient(int x, int y) {
    if (!OnMouseMove) return;
    runGuarded([&] { OnMouseMove(x, y); });
}

void TForm::ReleaseClient(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y) {
    if (!OnMouseUp) return;
    runGuarded([&] { OnMouseUp(buttonOf(button), modifiers, x, y); });
}

} // namespace kelmo
