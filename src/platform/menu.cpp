// SPDX-License-Identifier: MIT
#include "platform/menu.h"

// own
#include "platform/application.h"
#include "platform/translation.h"

namespace kelmo {
namespace {

// The menus double an ampersand so that it shows as written; the caption is what shows.
QString shown(QString text) {
    return text.replace(QStringLiteral("&&"), QStringLiteral("&"));
}

} // namespace

TMenuItem::TMenuItem(QMenu* menu, const QString& caption) : action_(menu->addAction(QString())) {
    SetSourceCaption(action_, caption);
    QObject::connect(action_, &QAction::triggered, action_, [this] {
        if (OnClick) runGuarded(OnClick);
    });
}

QString TMenuItem::Caption() const {
    return shown(action_->text());
}

QString TMenuItem::Source() const {
    return SourceCaption(action_);
}

TMenu::TMenu(QMenuBar* bar, const QString& caption) : menu_(bar->addMenu(QString())) {
    SetSourceCaption(menu_, caption);
}

QString TMenu::Caption() const {
    return shown(menu_->title());
}

QString TMenu::Source() const {
    return SourceCaption(menu_);
}

} // namespace kelmo
