// SPDX-License-Identifier: MIT
#pragma once
// The game's window: a menu bar over a client area that shows the canvas's retained image and
// holds the controls. The window previews every key press before the focused control (without
// taking it away), and receives mouse presses on the client area itself, never on a control.
//
// The keyboard belongs to the client area itself (the board) from the start and again after a
// menu closes. An edit box that has the focus keeps the keys it types (digits, Backspace,
// Delete, the cursor keys); a key that is a menu item's shortcut goes to the item instead, and
// the board takes the focus. Shortcuts take the main keys only, never the keypad's.
//
// The client area keeps its size at game coordinates; the player sees it whole at one uniform
// scale that follows the window's size (resizing, maximising, the zoom commands). At the first
// show the window takes the largest scale up to 1 at which it fits the screen's work area, and
// fits again when the window manager's frame turns out other than it was at the first show.

// own
#include "platform/canvas.h"
#include "platform/look.h"
#include "view/window_fit.h"

// Qt
#include <QMainWindow>

class QKeyEvent;

// std
#include <array>
#include <cstdint>
#include <functional>

namespace kelmo {

enum class TMouseButton { mbLeft, mbRight, mbMiddle };

class TScaledView;

class TForm : public QMainWindow {
public:
    TForm();
    ~TForm() override;

    // The client area at game coordinates, and the view that shows it scaled.
    QWidget* Client() const { return client_; }
    TScaledView* View() const { return view_; }
    // Everything the window holds: the window itself (menus) and the client area (controls). The
    // client area lives in the view's scene, so it is not among the window's children.
    std::array<QWidget*, 2> Roots() { return {this, client_}; }
    TCanvas Canvas;

    QString Caption() const { return windowTitle(); }
    void SetCaption(const QString& caption) { setWindowTitle(caption); }
    QColor Color() const { return colour_; }
    void SetColor(const QColor& colour);

    // Whole window, frame included where the window system gives one; the client area is what
    // the frame and the menu bar leave, at scale 1.
    void SetWidth(int width);
    void SetHeight(int height);
    void SetLeft(int left) { move(left, y()); }
    void SetTop(int top) { move(x(), top); }
    void Close() { close(); }

    // The scale the client area is shown at.
    double Scale() const;
    // Shows the client area at `scale` (a maximised window returns to normal first), keeping the
    // window on the screen.
    void ShowAtScale(double scale);
    // The largest scale up to `ceiling` at which the window fits the screen's work area.
    double FitScale(double ceiling = 1.0) const;
    // The scale of the first show; 0 fits the screen.
    void SetStartScale(double scale) { startScale_ = scale; }

    // Full screen and back (Escape leaves it too), to the state the window had before.
    void ToggleFullScreen();

    // Gives the keyboard to the client area itself, out of any control or the menu bar.
    void FocusBoard();

    std::function<void(std::uint16_t& key, Qt::KeyboardModifiers shift)> OnKeyDown;
    // While set, every key goes to OnKeyDown, also a key that is a menu item's shortcut.
    bool KeysBeforeShortcuts = false;
    std::function<void(TMouseButton button, Qt::KeyboardModifiers shift, int x, int y)> OnMouseDown;
    // A button let go over the client area after a press on it.
    std::function<void(TMouseButton button, Qt::KeyboardModifiers shift, int x, int y)> OnMouseUp;
    // The pointer moved over the client area with a button held down since a press on it.
    std::function<void(int x, int y)> OnMouseMove;

    // What a key press does, for the keyboard and for tests alike: the preview, then nothing else.
    void PreviewKey(int qtKey, Qt::KeyboardModifiers modifiers);
    // What a press on the client area does.
    void PressClient(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y);
    void ReleaseClient(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y);
    void MoveClient(int x, int y);

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class ClientArea;
    WindowParts parts() const;
    void applyWholeSize();
    void showScaled(double scale);
    // The start scale fitted to the screen with the frame as it is now, the window placed in
    // the middle of the work area, its frame's top on the screen.
    void fitToScreen();
    bool owns(const QWidget* widget) const;
    bool isOwnMenu(const QObject* object) const;
    bool isMenuShortcut(const QKeyEvent& key) const;
    // Where a key goes before the menu items see it: true when it is taken care of here.
    bool routeShortcut(QWidget* receiver, QKeyEvent& key);

    QWidget* client_;   // the client area, which shows the canvas
    TScaledView* view_; // shows the client area scaled
    QSize whole_{0, 0}; // the window with its frame, at scale 1
    double startScale_ = 0;
    QColor colour_{colors::SkyBlue};
    bool shownOnce_ = false;
    // Until the player chooses a scale, the fit follows the frame the window manager reports.
    bool fitFollowsFrame_ = false;
    QMargins fittedFrame_;
};

} // namespace kelmo
