// SPDX-License-Identifier: MIT
// Error boxes in English: each error text the game raises, with the parts that vary (a file name,
// a number, a line's text) kept as raised.

// own
#include "caption_check.h"
#include "core/error_texts.h"
#include "game_window.h"
#include "platform/application.h"
#include "platform/translation.h"

// GoogleTest
#include <gtest/gtest.h>

// Qt
#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>

// std
#include <string>
#include <string_view>

namespace kelmo::testing {
namespace {

// Takes error texts as the game raises them in Japanese and checks what the player reads in
// English. One test feeds finished texts to TranslatedMessage, one builds a text from every row of
// the table with errorText and sends it the same way, and one raises errors in a real window. The
// last two read the translation source itself, without a window. The chosen language outlives a
// test, so the fixture sets English before each one and goes back to Japanese after it.
class ErrorTexts : public ::testing::Test {
protected:
    void SetUp() override { SetLanguage(Language::English); }
    void TearDown() override { SetLanguage(Language::Japanese); }
};

TEST_F(ErrorTexts, EachFormKeepsItsVaryingParts) {
    struct Case {
        const char* raised;
        const char* shown;
    };
    // Parts must come through untouched even where they look odd: the space in '12 ', an empty
    // part, a part that reads "%2", and the Japanese folder name in a path. A reason in
    // parentheses is itself an error text and is translated too, so the sound file's path stays
    // while its reason becomes "File not found". The last row has no known form and is returned as
    // it came.
    const Case cases[] = {
        {"ファイルが見つかりません", "File not found"},
        {"ファイル名の指定が間違っています", "Path not found"},
        {"ファイルへのアクセスが拒否されました", "File access denied"},
        {"オープンしたファイルが多すぎます", "Too many open files"},
        {"I/O エラー (28)", "I/O error (28)"},
        {"'12 ' は整数ではありません", "'12 ' is not a whole number"},
        {"'' は整数ではありません", "'' is not a whole number"},
        {"'%2' は整数ではありません", "'%2' is not a whole number"},
        {"ファイルが見つかりません: /play/Bmp/Champ.bmp", "File not found: /play/Bmp/Champ.bmp"},
        {"サウンド ファイルを開けません: /play/音源/Cha.wav (ファイルが見つかりません)",
         "Cannot open the sound file: /play/音源/Cha.wav (File not found)"},
        {"サウンド ファイルを開けません: /play/音源/Cha.wav (読み込めません)",
         "Cannot open the sound file: /play/音源/Cha.wav (cannot be read)"},
        {"迷路の幅 30 は大きすぎます (上限 27)", "The maze width 30 is too large (at most 27)"},
        {"迷路の大きさ 28 × 3 は大きすぎます (上限 27)",
         "The maze size 28 × 3 is too large (at most 27)"},
        {"プレイ フォルダではありません: /tmp (data、Bmp、音源 のどれもありません。kelmo-launcher "
         "で始めてください)",
         "Not a play folder: /tmp (it has none of data, Bmp, 音源; start the game with "
         "kelmo-launcher)"},
        {"an error of no known form", "an error of no known form"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TranslatedMessage(QString::fromUtf8(c.raised)), QString::fromUtf8(c.shown))
            << c.raised;
    // With Japanese chosen the same call must hand the text back unchanged.
    SetLanguage(Language::Japanese);
    EXPECT_EQ(TranslatedMessage(QStringLiteral("I/O エラー (28)")),
              QStringLiteral("I/O エラー (28)"));
}

TEST(ErrorTextTable, PutsInThePartsInOnePass) {
    EXPECT_EQ(errorText(ErrorKind::OtherInOut, {"28"}), "I/O エラー (28)");
    // The part itself looks like a placeholder and still has to come out as plain text.
    EXPECT_EQ(errorText(ErrorKind::NotAWholeNumber, {"%2"}), "'%2' は整数ではありません");
    EXPECT_EQ(errorText(ErrorKind::MazeTooLarge, {"28", "3", "27"}),
              "迷路の大きさ 28 × 3 は大きすぎます (上限 27)");
    // The reason is built first by its own errorText call and then goes in as an ordinary second
    // part.
    EXPECT_EQ(errorText(ErrorKind::SoundCannotOpenBecause,
                        {"/play/音源/Cha.wav", errorText(ErrorKind::CannotRead)}),
              "サウンド ファイルを開けません: /play/音源/Cha.wav (読み込めません)");
}

TEST_F(ErrorTexts, EveryTextOfTheTableAsRaisedComesBackInEnglishWithItsParts) {
    // None of these three occurs inside another, so finding one in the English shows that this
    // very part came through.
    const std::string parts[] = {"/play/data/M7.mzf", "31", "27"};
    for (const ErrorText& row : kelmo::ErrorTexts) {
        // Every row is given all three parts, however few its text uses; the loop below looks only
        // for those whose placeholder is in the row's text.
        const std::string raised = errorText(row.kind, {parts[0], parts[1], parts[2]});
        const QString shown = TranslatedMessage(QString::fromStdString(raised));
        // A text that matches no known form comes back as it was, so an unchanged text means its
        // English was not found.
        EXPECT_NE(shown, QString::fromStdString(raised)) << raised << ": no English found";
        for (int part = 0; part < 3; ++part) {
            // Parts are counted from 0 and placeholders from 1: part 0 belongs to "%1".
            const std::string placeholder = "%" + std::to_string(part + 1);
            if (std::string_view(row.text).find(placeholder) == std::string_view::npos) continue;
            EXPECT_TRUE(shown.contains(QString::fromStdString(parts[part])))
                << raised << " shown as " << shown.toStdString();
        }
    }
}

TEST_F(ErrorTexts, TheErrorBoxShowsEnglishWithItsClosingStop) {
    GameWindow window;
    TApplication::instance().showError("ファイルが見つかりません");
    TApplication::instance().showError("I/O エラー (28)");
    // Both texts are raised without a full stop; the box adds it after translating, and the window
    // collects the boxes in the order they were shown.
    EXPECT_EQ(window.errors, (std::vector<std::string>{"File not found.", "I/O error (28)"}));
}

TEST(Translations, EveryMarkedTextHasItsEnglish) {
    // lupdate adds a text marked in the code as unfinished until someone writes its English, and
    // marks one no longer in the code as vanished (or obsolete) unless told to drop it.
    QFile ts(QStringLiteral(KELMO_SOURCE_DIR "/translations/kelmo_en.ts"));
    ASSERT_TRUE(ts.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(ts.readAll());
    // The source text is captured only to name the entry in the failure message. [^<]* is enough
    // for it because a literal "<" is escaped in XML.
    static const QRegularExpression unfinished(QStringLiteral(
        "<source>([^<]*)</source>\\s*<translation type=\"(?:unfinished|vanished|obsolete)\""));
    QStringList missing;
    for (auto it = unfinished.globalMatch(text); it.hasNext();)
        missing << it.next().captured(1);
    EXPECT_TRUE(missing.isEmpty()) << missing.join('\n').toStdString();
}

TEST(Translations, NoJapaneseTextIsKeptAsItsOwnEnglish) {
    QFile ts(QStringLiteral(KELMO_SOURCE_DIR "/translations/kelmo_en.ts"));
    ASSERT_TRUE(ts.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&ts);
    QString source;
    QStringList left;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        // readElementText leaves the reader on the closing tag, still named "source", so the test
        // for "translation" below fails on this pass. The text is kept until the translation that
        // follows it.
        if (xml.name() == QStringLiteral("source")) source = xml.readElementText();
        if (xml.name() == QStringLiteral("translation")) {
            // A count's translation holds one form per plural, each checked.
            const QString english = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            if (LeftInJapanese(english)) left << source + QStringLiteral(" -> ") + english;
        }
    }
    // atEnd is also true after a parse error, so without this check a broken file would end the
    // loop early and pass with its remaining entries unread.
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_TRUE(left.isEmpty()) << left.join('\n').toStdString();
}

} // namespace
} // namespace kelmo::testing
