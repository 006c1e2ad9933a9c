// SPDX-License-Identifier: MIT
#pragma once
// The game's window: a menu bar over a client area that shows the canvas's retained image and
// holds the controls. The window previews every key press before the focused control (without
// taking it away), and receives mouse presses on the client area itself, never on a control.

// own
#include "platform/canvas.h"
#include "platform/look.h"

// Qt
#include <QMainWindow>

// std
#include <cstdint>
#include <functional>

namespace kelmo {

enum class TMouseButton { mbLeft, mbRight, mbMiddle };

class TForm : public QMainWindow {
public:
    TForm();
    ~TForm() override;

    QWidget* Client() const { return client_; }
    TCanvas Canvas;

    QString Caption() const { return windowTitle(); }
    void SetCaption(const QString& caption) { setWindowTitle(caption); }
    QColor Color() const { return colour_; }
    void SetColor(const QColor& colour);

    // Whole window, frame included where the window system gives one.
    void SetWidth(int width);
    void SetHeight(int height);
    void SetLeft(int left) { move(left, y()); }
    void SetTop(int top) { move(x(), top); }
    void Close() { close(); }

    std::function<void(std::uint16_t& key, Qt::KeyboardModifiers shift)> OnKeyDown;
    std::function<void(TMouseButton button, Qt::KeyboardModifiers shift, int x, int y)> OnMouseDown;
    // A button let go over the client area after a press on it.
    std::function<void(TMouseButton button, Qt::KeyboardModifiers shift, int x, int y)> OnMouseUp;

    // What a key press does, for the keyboard and for tests alike: the preview, then nothing else.
    void PreviewKey(int qtKey, Qt::KeyboardModifiers modifiers);
    // What a press on the client area does.
    void PressClient(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y);
    void ReleaseClient(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y);

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class ClientArea;
    QWidget* client_; // the client area, which shows the canvas
    QColor colour_{colors::SkyBlue};
    bool shownOnce_ = false;
};

} // namespace kelmo
