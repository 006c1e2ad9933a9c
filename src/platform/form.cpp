// SPDX-License-Identifier: MIT
#include "platform/form.h"

// own
#include "platform/application.h"
#include "platform/key_codes.h"

// Qt
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

namespace kelmo {

// Shows the retained image and passes presses on itself to the window.
class TForm::ClientArea : public QWidget {
public:
    explicit ClientArea(TForm* form) : QWidget(form), form_(form) {
        setAttribute(Qt::WA_OpaquePaintEvent);
        setFocusPolicy(Qt::ClickFocus);
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        const QImage& image = form_->Canvas.image();
        painter.fillRect(event->rect(), form_->Color());
        if (!image.isNull()) painter.drawImage(event->rect(), image, event->rect());
    }
    void resizeEvent(QResizeEvent*) override { form_->Canvas.EnsureSize(width(), height()); }
    void mousePressEvent(QMouseEvent* event) override {
        event->accept();
        const QPoint at = event->position().toPoint();
        form_->PressClient(event->button(), event->modifiers(), at.x(), at.y());
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        event->accept();
        const QPoint at = event->position().toPoint();
        form_->ReleaseClient(event->button(), event->modifiers(), at.x(), at.y());
    }

private:
    TForm* form_;
};

TForm::TForm() : client_(new ClientArea(this)) {
    setCentralWidget(client_);
    Canvas.EnsureSize(1280, 980);
    Canvas.onChanged = [this](const QRect& rect) { client_->update(rect); };
    qApp->installEventFilter(this);
}

TForm::~TForm() {
    qApp->removeEventFilter(this);
    Canvas.onChanged = nullptr;
}

void TForm::SetColor(const QColor& colour) {
    colour_ = colour;
    client_->update();
}

void TForm::SetWidth(int width) {
    resize(width, height());
}
void TForm::SetHeight(int height) {
    resize(width(), height);
}

void TForm::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (shownOnce_) return;
    shownOnce_ = true;
    // What was drawn before the window was first shown never reaches the screen.
    Canvas.Clear(colour_);
    if (const QScreen* screen = this->screen()) {
        const QRect area = screen->availableGeometry();
        QRect frame = frameGeometry();
        frame.moveCenter(area.center());
        move(frame.topLeft());
    }
}

bool TForm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->window() != this) return false;
    // The event travels up from the focused control; preview it once, at its first receiver.
    QWidget* focus = QApplication::focusWidget();
    if (widget != (focus && focus->window() == this ? focus : this)) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    PreviewKey(key->key(), key->modifiers());
    return false;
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
    if (!OnMouseDown) return;
    runGuarded([&] { OnMouseDown(buttonOf(button), modifiers, x, y); });
}

void TForm::ReleaseClient(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y) {
    if (!OnMouseUp) return;
    runGuarded([&] { OnMouseUp(buttonOf(button), modifiers, x, y); });
}

} // namespace kelmo
