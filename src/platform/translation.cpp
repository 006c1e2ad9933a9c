// SPDX-License-Identifier: MIT
#include "platform/translation.h"

// own
#include "core/error_texts.h"
#include "platform/button.h"
#include "platform/group_box.h"
#include "platform/label.h"

// Qt
#include <QAction>
#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QMenu>
#include <QRegularExpression>
#include <QTranslator>

// std
#include <memory>

namespace kelmo {
namespace {

// Keeps the chosen language and shows texts in it by installing or removing Qt translators. The
// Japanese source text is the lookup key, so with the English translator removed a lookup falls
// back to the source itself. Menus and actions carry their source text in the property named
// below, from which their shown text can be rebuilt after a change of language. SetLanguage
// changes only the lookups; controls already on screen follow when RetranslateCaptions is called.
// Error messages arrive with their values filled in, so they are matched backwards against the
// known texts.
constexpr const char* SourceProperty = "kelmoSourceCaption";
const QString EnglishFile = QStringLiteral(":/i18n/kelmo_en.qm");

Language chosen = Language::Japanese;

// The error text as a pattern that captures its varying parts.
QRegularExpression errorPattern(const QString& text) {
    // Escaping may put a backslash before "%", which the placeholder pattern takes along. So "I/O
    // (%1)" becomes a pattern that matches "I/O (28)" and captures "28", with the brackets taken
    // literally.
    QString pattern = QRegularExpression::escape(text);
    static const QRegularExpression placeholder(QStringLiteral("\\\\?%[1-9]"));
    pattern.replace(placeholder, QStringLiteral("(.*)"));
    return QRegularExpression(QStringLiteral("^") + pattern + QStringLiteral("$"),
                              QRegularExpression::DotMatchesEverythingOption);
}

QTranslator& english() {
    // Loaded on first use and then kept, with the application object as its parent. If loading
    // fails, the empty translator finds nothing and source texts are shown.
    static QTranslator* translator = [] {
        auto* loaded = new QTranslator(QCoreApplication::instance());
        if (!loaded->load(EnglishFile)) qWarning("kelmo: the English translation is missing");
        return loaded;
    }();
    return *translator;
}

// Qt's own texts (the buttons of message boxes, the file dialogs) in Japanese, from the
// translations Qt ships. English needs none: it is what Qt is written in.
QTranslator& qtJapanese() {
    static QTranslator* translator = [] {
        auto* loaded = new QTranslator(QCoreApplication::instance());
        if (!loaded->load(QLocale(QLocale::Japanese), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            qWarning("kelmo: Qt's Japanese translation is missing; its own buttons stay English");
        return loaded;
    }();
    return *translator;
}

void showQtOwnTexts() {
    if (chosen == Language::Japanese)
        QCoreApplication::installTranslator(&qtJapanese());
    else
        QCoreApplication::removeTranslator(&qtJapanese());
}

// Menus show "&" as written, not as an accelerator mark.
QString literal(QString caption) {
    // Qt draws "&&" as a single "&", so "A & B" is passed on as "A && B".
    return caption.replace('&', QStringLiteral("&&"));
}

} // namespace

// Codes are compared exactly, so "EN" gives no language and the caller must choose one.
std::optional<Language> LanguageFromCode(QStringView code) {
    if (code == u"ja") return Language::Japanese;
    if (code == u"en") return Language::English;
    return std::nullopt;
}

QString LanguageCode(Language language) {
    return language == Language::English ? QStringLiteral("en") : QStringLiteral("ja");
}

void SetLanguage(Language language) {
    if (language == chosen) return;
    if (language == Language::English)
        QCoreApplication::installTranslator(&english());
    else
        QCoreApplication::removeTranslator(&english());
    // Must be set before the next call, which reads it to decide about Qt's own texts.
    chosen = language;
    showQtOwnTexts();
}

void InstallQtTranslations() {
    showQtOwnTexts();
}

Language CurrentLanguage() {
    return chosen;
}

QString Translated(const QString& source) {
    return Translated(source.toUtf8().constData());
}

QString Translated(const char* source) {
    return QCoreApplication::translate(CaptionContext, source);
}

// Tries the rows in order and takes the first that matches, so a specific text has to stand before
// a more general one. Captured parts are translated the same way, which covers a message quoted
// inside another; a file name or number that matches no row comes back unchanged.
QString TranslatedMessage(const QString& message) {
    if (chosen == Language::Japanese) return message;
    for (const ErrorText& row : ErrorTexts) {
        const char* text = row.text;
        const QRegularExpressionMatch match = errorPattern(QString::fromUtf8(text)).match(message);
        if (!match.hasMatch()) continue;
        QStringList parts;
        for (int part = 1; part <= match.lastCapturedIndex(); ++part)
            parts << TranslatedMessage(match.captured(part));
        // One pass over the translation, so a part holding "%1" stays as it is.
        const QString translated = Translated(text);
        // Parts are filled in by position: the first capture replaces the lowest-numbered
        // placeholder, so source texts need their placeholders in rising order. Captures beyond
        // the third are dropped.
        switch (parts.size()) {
        case 0:
            return translated;
        case 1:
            return translated.arg(parts[0]);
        case 2:
            return translated.arg(parts[0], parts[1]);
        default:
            return translated.arg(parts[0], parts[1], parts[2]);
        }
    }
    return message;
}

bool HasEnglish(const QString& source) {
    // Asks the translator directly, so the answer does not depend on the language chosen; an empty
    // result means there is no entry.
    return !english().translate(CaptionContext, source.toUtf8().constData()).isEmpty();
}

QString SourceCaption(const QObject* menuOrAction) {
    return menuOrAction->property(SourceProperty).toString();
}

void SetSourceCaption(QObject* menuOrAction, const QString& source) {
    // The untranslated text is stored, since the shown one could not serve as a key for the next
    // change of language.
    menuOrAction->setProperty(SourceProperty, source);
    if (auto* action = qobject_cast<QAction*>(menuOrAction))
        action->setText(literal(Translated(source)));
    else if (auto* menu = qobject_cast<QMenu*>(menuOrAction))
        menu->setTitle(literal(Translated(source)));
}

void RetranslateCaptions(QObject* root) {
    // The controls carry no meta-object of their own, so they are told apart by their C++ type.
    for (QWidget* widget : root->findChildren<QWidget*>()) {
        if (auto* label = dynamic_cast<TLabel*>(widget)) label->Retranslate();
        if (auto* button = dynamic_cast<TButton*>(widget)) button->Retranslate();
        if (auto* box = dynamic_cast<TGroupBox*>(widget)) box->Retranslate();
        if (auto* panel = dynamic_cast<TPanel*>(widget)) panel->Retranslate();
    }
    // Menus and actions without the property, such as those Qt creates itself, are left alone.
    for (auto* menu : root->findChildren<QMenu*>())
        if (menu->property(SourceProperty).isValid()) SetSourceCaption(menu, SourceCaption(menu));
    for (auto* action : root->findChildren<QAction*>())
        if (action->property(SourceProperty).isValid())
            SetSourceCaption(action, SourceCaption(action));
}

} // namespace kelmo
