// SPDX-License-Identifier: MIT
#pragma once
// The main menu and its items. Items have no shortcut keys; an item without a handler does
// nothing when chosen. Captions are shown as written (an ampersand is no accelerator), in the
// language chosen (platform/translation.h).

// Qt
#include <QAction>
#include <QMenu>
#include <QMenuBar>

// std
#include <functional>

namespace kelmo {

class TMenuItem {
public:
    TMenuItem(QMenu* menu, const QString& caption);
    QString Caption() const;
    // The caption as written in the game, before translation.
    QString Source() const;
    QAction* Action() const { return action_; }
    void Click() { action_->trigger(); }

    std::function<void()> OnClick;

private:
    QAction* action_;
};

// A top-level entry of the menu bar: it only opens its submenu.
class TMenu {
public:
    TMenu(QMenuBar* bar, const QString& caption);
    QString Caption() const;
    QString Source() const;
    QMenu* Menu() const { return menu_; }

private:
    QMenu* menu_;
};

} // namespace kelmo
