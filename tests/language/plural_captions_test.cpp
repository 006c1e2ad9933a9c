// SPDX-License-Identifier: MIT
// A count shown in English takes the form its number asks for ("1 step", "2 steps"), and the
// Japanese reads exactly as before.

// own
#include "editor/saved_maze_search.h"
#include "hint/hint_advice.h"
#include "light/light_reading.h"
#include "platform/counted_text.h"
#include "platform/translation.h"
#include "progress/result_text.h"

// GoogleTest
#include <gtest/gtest.h>

// Qt
#include <QFile>
#include <QRegularExpression>

// std
#include <functional>

namespace kelmo::testing {
namespace {

// Runs a table of counted texts in both languages and compares each with the exact wording
// expected. A row holds a function instead of a finished text, because the wording depends on the
// language set at the moment of the call; the test calls it once in Japanese and once in English.
// A second test reads the translation source and checks the forms of each finished counted entry,
// which also covers counts that have no row here. The fixture goes back to Japanese after a table
// run.
struct CountCase {
    const char* name;
    std::function<QString(int count)> text;
    int count;
    const char* japanese;
    const char* english;
};

// Only the verdict and the steps are set; the other fields keep their defaults.
LevelSolution solution(Verdict verdict, int steps) {
    LevelSolution found;
    found.verdict = verdict;
    found.steps = steps;
    return found;
}

// English takes the singular for 1 and the plural for other numbers, 0 included ("0 more steps").
// Where a text holds two counts, each needs its own form: 12 and 1 give "12 steps · 1 push". In
// the chooser rows only %n picks the form, while arg fills the rest: 7 is %1, 5 × 6 are %2 and %3,
// and 100 is %4. For boxes and places, one counted text is put into another as %1, so "2 boxes"
// and "1 storage place" can differ.
const CountCase Cases[] = {
    {"result", [](int n) { return StepsAndPushes(n, n); }, 1, "1歩・1押し", "1 step · 1 push"},
    {"result", [](int n) { return StepsAndPushes(n, n); }, 2, "2歩・2押し", "2 steps · 2 pushes"},
    {"result mixed", [](int n) { return StepsAndPushes(n, 1); }, 12, "12歩・1押し",
     "12 steps · 1 push"},
    {"hint",
     [](int n) {
         return hintMessage({HintAnswer::WithinLimit, n, {}});
     },
     1, "残り 1 歩で解けます", "Solvable in 1 more step"},
    {"hint",
     [](int n) {
         return hintMessage({HintAnswer::WithinLimit, n, {}});
     },
     20, "残り 20 歩で解けます", "Solvable in 20 more steps"},
    {"hint too long",
     [](int n) {
         // The count here is the length of the solution that was found, not the number of steps
         // left.
         return hintMessage({HintAnswer::NoneFound, n, {}});
     },
     1, "制限内に解ける手順は見つかりません（見つかった手順は 1 歩）",
     "No solution within the limit found (the one found takes 1 step)"},
    {"light",
     [](int n) {
         return lightCaption({LightColour::Green, n, false});
     },
     1, "残り 1 歩以内で解けます", "Solvable within 1 more step"},
    {"light",
     [](int n) {
         return lightCaption({LightColour::Green, n, false});
     },
     0, "残り 0 歩以内で解けます", "Solvable within 0 more steps"},
    {"saved maze", [](int n) { return savedMazeAnswer(solution(Verdict::Found, n)).text; }, 1,
     "解けます：1 歩の解（最短かは未確認）",
     "Solvable: a solution of 1 step (perhaps not the fewest)"},
    {"steps left", [](int n) { return Counted("残り %n 歩", n); }, 1, "残り 1 歩", "1 step left"},
    {"chooser",
     [](int n) { return Counted("%1　%2×%3\n箱 %n・上限 %4", n).arg("7", "5", "6", "100"); }, 1,
     "7　5×6\n箱 1・上限 100", "7  5×6\n1 box · limit 100"},
    {"chooser",
     [](int n) { return Counted("%1　%2×%3\n箱 %n・上限 %4", n).arg("7", "5", "6", "100"); }, 3,
     "7　5×6\n箱 3・上限 100", "7  5×6\n3 boxes · limit 100"},
    {"places unlike boxes",
     [](int n) { return Counted("荷物 %n 個に%1です", n).arg(Counted("格納置場が %n か所", 1)); },
     2, "荷物 2 個に格納置場が 1 か所です", "2 boxes but 1 storage place"},
    {"imported", [](int n) { return Counted("迷路 %n 個を %1 番から取り込みました", n).arg(13); },
     1, "迷路 1 個を 13 番から取り込みました", "1 maze imported from number 13 on"},
    {"saved",
     [](int n) {
         // Each arg call fills the lowest placeholder still open, so the order matters: 2 goes to
         // %1, 4 to %2 and the file name to %3.
         return Counted("迷路 %n 個（%1 番から %2 番）を保存しました：%3", n)
             .arg(2)
             .arg(4)
             .arg("a.txt");
     },
     3, "迷路 3 個（2 番から 4 番）を保存しました：a.txt", "Saved 3 mazes (2 to 4): a.txt"},
};

class PluralCaptions : public ::testing::Test {
protected:
    void TearDown() override { SetLanguage(Language::Japanese); }
};

TEST_F(PluralCaptions, ACountTakesTheFormItsNumberAsksFor) {
    for (const CountCase& c : Cases) {
        // Several rows share a name, so the count is added to tell them apart in a failure, as in
        // "hint 1" and "hint 20".
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.count));
        // Set again for each row, because the row before it ended in English.
        SetLanguage(Language::Japanese);
        EXPECT_EQ(c.text(c.count).toStdString(), c.japanese);
        SetLanguage(Language::English);
        EXPECT_EQ(c.text(c.count).toStdString(), c.english);
    }
}

TEST(Translations, EveryCountHasBothEnglishFormsWithItsNumber) {
    QFile ts(QStringLiteral(KELMO_SOURCE_DIR "/translations/kelmo_en.ts"));
    ASSERT_TRUE(ts.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(ts.readAll());
    // The forms stand on lines of their own, so the dot has to match line breaks as well. The lazy
    // .*? stops at the first closing tag; a greedy one would run on into later messages. A
    // translation tag with a type attribute, as on an unfinished entry, does not match.
    static const QRegularExpression numerus(
        QStringLiteral(
            "<message "
            "numerus=\"yes\">\\s*<source>([^<]*)</source>\\s*<translation>(.*?)</translation>"),
        QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression form(QStringLiteral("<numerusform>([^<]*)</numerusform>"));
    int counts = 0;
    for (auto it = numerus.globalMatch(text); it.hasNext(); ++counts) {
        const auto message = it.next();
        QStringList forms;
        for (auto f = form.globalMatch(message.captured(2)); f.hasNext();)
            forms << f.next().captured(1);
        // English has two forms, singular and plural. Each must contain %n, or the number would be
        // missing from the caption.
        EXPECT_EQ(forms.size(), 2) << message.captured(1).toStdString();
        for (const QString& english : forms)
            EXPECT_TRUE(english.contains(QStringLiteral("%n")))
                << message.captured(1).toStdString() << " -> " << english.toStdString();
    }
    // Without this, a pattern that matched nothing would let the test pass unnoticed.
    EXPECT_GT(counts, 0) << "the counts are marked with QT_TRANSLATE_N_NOOP";
}

} // namespace
} // namespace kelmo::testing
