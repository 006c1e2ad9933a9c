// SPDX-License-Identifier: MIT
#include "platform/clipboard.h"

// Qt
#include <QClipboard>
#include <QGuiApplication>

namespace kelmo {

// Converts between the clipboard's QString and std::string on each call, keeping no copy; the
// QGuiApplication must exist first.
std::string ClipboardText() {
    return QGuiApplication::clipboard()->text().toStdString();
}

void SetClipboardText(const std::string& text) {
    QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}

} // namespace kelmo
