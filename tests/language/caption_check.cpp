// SPDX-License-Identifier: MIT
#include "caption_check.h"

// own
#include "platform/button.h"
#include "platform/group_box.h"
#include "platform/label.h"
#include "platform/translation.h"

// Qt
#include <QAction>
#include <QFontMetrics>
#include <QMenu>
#include <QStringList>

// std
#include <algorithm>
#include <climits>
#include <functional>

namespace kelmo::testing {
namespace {

// Texts in Latin letters, digits and signs read the same in both languages.
bool needsEnglish(const QString& source) {
    return std::any_of(source.begin(), source.end(), [](QChar c) { return c.unicode() > 0x7f; });
}

// An ideographic space is a space: the window's title is spaced with them in both languages.
bool isJapanese(QChar c) {
    const char16_t u = c.unicode();
    if (c.isSpace()) return false;
    return (u >= 0x3000 && u <= 0x30ff) || (u >= 0x4e00 && u <= 0x9fff) ||
           (u >= 0xff00 && u <= 0xffef);
}

QString describe(const QObject& control, const QString& text) {
    const QString name = control.objectName().isEmpty()
                             ? QString::fromLatin1(control.metaObject()->className())
                             : control.objectName();
    return name + QStringLiteral(" \"") + text + QStringLiteral("\"");
}

void checkSource(std::vector<QString>& problems, const QObject& control, const QString& source) {
    if (needsEnglish(source) && !HasEnglish(source))
        problems.push_back(describe(control, source) + QStringLiteral(" has no English"));
}

// The room a caption has inside its control, after the control's own frame and margins.
void checkWidth(std::vector<QString>& problems, const QWidget& control, const QString& caption,
                int room, bool wraps = false) {
    const QFontMetrics metrics(control.font());
    // A caption broken into lines needs its widest line across and all its lines down.
    const QStringList lines = caption.split(QLatin1Char('\n'));
    int widest = 0;
    for (const QString& line : lines)
        widest = std::max(widest, metrics.horizontalAdvance(line));
    const QRect needed =
        wraps ? metrics.boundingRect(QRect(0, 0, room, INT_MAX), Qt::TextWordWrap, caption)
              : QRect(0, 0, widest, lines.size() > 1 ? metrics.height() * lines.size() : 0);
    if (needed.width() > room ||
        ((wraps || lines.size() > 1) && needed.height() > control.height()))
        problems.push_back(
            describe(control, caption) +
            QStringLiteral(" needs %1 pixels, has %2").arg(needed.width()).arg(room));
}

// Every captioned control and menu under `root`, with its caption as written in the code and as
// shown. The controls carry no meta-object of their own, so they are told apart by their C++ type.
void forEachCaption(
    const QWidget& root,
    const std::function<void(const QObject&, const QString& source, const QString& shown)>& visit) {
    for (const QWidget* widget : root.findChildren<QWidget*>()) {
        if (const auto* label = dynamic_cast<const TLabel*>(widget))
            visit(*label, label->Source(), label->Caption());
        if (const auto* button = dynamic_cast<const TButton*>(widget))
            visit(*button, button->Source(), button->Caption());
        if (const auto* box = dynamic_cast<const TGroupBox*>(widget))
            visit(*box, box->Source(), box->Caption());
        if (const auto* panel = dynamic_cast<const TPanel*>(widget))
            visit(*panel, panel->Source(), panel->Caption());
    }
    for (const auto* menu : root.findChildren<QMenu*>())
        visit(*menu, SourceCaption(menu), menu->title());
    for (const auto* action : root.findChildren<QAction*>())
        visit(*action, SourceCaption(action), action->text());
}

void checkEnglish(std::vector<QString>& problems, const QObject& control, const QString& shown) {
    if (LeftInJapanese(shown))
        problems.push_back(describe(control, shown) + QStringLiteral(" is still Japanese"));
}

} // namespace

bool LeftInJapanese(const QString& english) {
    static const QStringList kept = {QStringLiteral("Ｖｅｒ１．２"), QStringLiteral("ｆｏｒ"),
                                     QStringLiteral("Ｚｅｌｖｏ      ２００５"),
                                     QStringLiteral("日本語"), QStringLiteral("音源")};
    QString rest = english;
    for (const QString& name : kept)
        rest.remove(name);
    return std::any_of(rest.begin(), rest.end(), isJapanese);
}

std::vector<QString> CaptionsLeftInJapanese(const QWidget& root) {
    std::vector<QString> problems;
    forEachCaption(root, [&](const QObject& control, const QString&, const QString& shown) {
        checkEnglish(problems, control, shown);
    });
    return problems;
}

std::vector<QString> CaptionsWithoutEnglish(const QWidget& root) {
    std::vector<QString> problems;
    forEachCaption(root, [&](const QObject& control, const QString& source, const QString&) {
        checkSource(problems, control, source);
    });
    return problems;
}

std::vector<QString> CaptionsWiderThanControls(const QWidget& root) {
    std::vector<QString> problems;
    // Numbers, signs and the title's own lettering show the same in both languages; only what
    // English changed is measured.
    const auto english = [](const auto& control) { return control.Caption() != control.Source(); };
    for (const QWidget* widget : root.findChildren<QWidget*>()) {
        const auto* label = dynamic_cast<const TLabel*>(widget);
        if (label && english(*label))
            checkWidth(problems, *label, label->Caption(), label->width(), label->wordWrap());
        // A button's face keeps a few pixels of frame on each side.
        const auto* button = dynamic_cast<const TButton*>(widget);
        if (button && english(*button))
            checkWidth(problems, *button, button->Caption(), button->width() - 6);
        // A box's caption starts 10 pixels in and needs its 2-pixel gap at the right.
        const auto* box = dynamic_cast<const TGroupBox*>(widget);
        if (box && english(*box)) {
            QWidget probe;
            probe.setFont(box->Font().qfont());
            probe.setObjectName(QStringLiteral("kelmo::TGroupBox"));
            checkWidth(problems, probe, box->Caption(), box->width() - 12);
        }
        const auto* panel = dynamic_cast<const TPanel*>(widget);
        if (panel && english(*panel))
            checkWidth(problems, *panel, panel->Caption(), panel->width() - 4);
    }
    return problems;
}

} // namespace kelmo::testing
