// SPDX-License-Identifier: MIT
#include "platform/menu.h"

// own
#include "platform/application.h"

namespace kelmo {
namespace {

// Captions are shown as written: an ampersand is no accelerator here.
QString literal(QString caption) {
    return caption.replace('&', QStringLiteral("&&"));
}

} // namespace

TMenuItem::TMenuItem(QMenu* menu, const QString& caption)
    : action_(menu->addAction(literal(caption))) {
    QObject::connect(action_, &QAction::triggered, action_, [this] {
        if (OnClick) runGuarded(OnClick);
    });
}

TMenu::TMenu(QMenuBar* bar, const QString& caption) : menu_(bar->addMenu(literal(caption))) {}

} // namespace kelmo
