// SPDX-License-Identifier: MIT
#pragma once
// The game's languages. Every caption, menu item and message is written in Japanese in the code,
// and that Japanese text is its source text: with Japanese chosen it is shown as written, with
// English it is looked up in translations/kelmo_en.ts (compiled into the game). A caption marks
// its source text with QT_TRANSLATE_NOOP("Kelmo", "...") so that lupdate finds it.
//
// Captioned controls (labels, buttons, boxes, panels, menus and their items) keep their source
// text and show its translation; RetranslateCaptions shows every one of them in the language now
// chosen. The window caption is not a caption of this kind: it stays as the game writes it.

// Qt
#include <QString>
#include <QStringView>

// std
#include <optional>

class QObject;
class QWidget;

namespace kelmo {

// The one translation context of the game's texts.
inline constexpr const char* CaptionContext = "Kelmo";

enum class Language { Japanese, English };

// The language named on the command line or in the player's settings: "ja" or "en".
std::optional<Language> LanguageFromCode(QStringView code);
QString LanguageCode(Language language);

// Chooses the language of every text shown from now on. Japanese needs no translation file; the
// English one is built into the game, so choosing it cannot fail.
void SetLanguage(Language language);
Language CurrentLanguage();

// Shows Qt's own texts (message box buttons, file dialogs) in the language chosen; the
// application calls it once it exists, and every later change of language follows it.
void InstallQtTranslations();

// The source text in the language chosen; itself when it has no translation.
QString Translated(const QString& source);
QString Translated(const char* source);

// An error message in the language chosen: the message is matched against the error texts the
// game raises (with %1, %2 for the parts that vary, such as a file name or a number), and those
// parts are kept. A message of no known form is shown as it is.
QString TranslatedMessage(const QString& message);

// Whether the English translation holds this source text (tests check that none is missing).
bool HasEnglish(const QString& source);

// Shows every captioned control under `root` in the language chosen.
void RetranslateCaptions(QObject* root);

// The source text of a menu or menu item (as shown in Japanese).
QString SourceCaption(const QObject* menuOrAction);
void SetSourceCaption(QObject* menuOrAction, const QString& source);

} // namespace kelmo
