// SPDX-License-Identifier: MIT
// What a completion does to the record of a maze, how two records of one folder merge, and the
// record's JSON text.

// own
#include "progress/progress_json.h"

// Qt
#include <QJsonDocument>

// GoogleTest
#include <gtest/gtest.h>

// std
#include <ostream>

namespace kelmo {
namespace {

// Checks the record of a maze in memory and its JSON text, mostly through tables of cases.
// Solutions go in through recordSolution, sightings through noteSeen and another game's book
// through merge; find then shows what was kept. Fewer steps win, then fewer pushes, and an equal
// result changes nothing. The JSON tests separate two kinds of damage: a wrong frame rejects the
// whole text, while a wrong entry is put aside in damaged and the rest is read. In the moves a
// capital is a push, so "rrR" is three steps with one push.
struct Result {
    int steps, pushes;
    const char* moves;
};

// results and newBest run in parallel: the test indexes both with the same i, so they must have
// the same length.
struct RecordCase {
    const char* name;
    std::vector<Result> results; // played in this order
    std::vector<bool> newBest;   // what each one was
    Result best;                 // the record afterwards
};

// GoogleTest finds this overload through the namespace of its argument and prints the case's name
// in place of its raw bytes. It has to stay in the same namespace as RecordCase.
void PrintTo(const RecordCase& c, std::ostream* out) {
    *out << c.name;
}

// Used by TEST_P alone. The plain tests named Record further down do not use this class, and the
// table's cases run under the suite name Table/Record.
class Record : public ::testing::TestWithParam<RecordCase> {};

TEST_P(Record, KeepsTheBestSolution) {
    const RecordCase& c = GetParam();
    ProgressBook book;
    // The maze is first seen with 60, while each completion below passes 99, so the final check
    // can tell which of the two limits was kept.
    book.noteSeen("k", 60);
    for (std::size_t i = 0; i < c.results.size(); ++i) {
        const Result& r = c.results[i];
        const auto outcome = book.recordSolution("k", 99, r.steps, r.pushes, r.moves,
                                                 "2026-01-0" + std::to_string(i + 1));
        EXPECT_EQ(outcome.newBest, c.newBest[i]) << "result " << i;
    }
    const MazeProgress* p = book.find("k");
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->solved);
    EXPECT_EQ(p->bestSteps, c.best.steps);
    EXPECT_EQ(p->bestPushes, c.best.pushes);
    EXPECT_EQ(p->bestMoves, c.best.moves);
    EXPECT_EQ(p->firstLimit, 60) << "the limit when first seen, not at the completion";
}

// The lambda turns each case's name into the end of the test's name, so names must be unique and
// made of letters and digits. In SameStepsFewerPushes both solutions take 4 steps and the pushes
// drop from 2 to 1, which is enough for a new best; in SameResult the second, equal one is not.
INSTANTIATE_TEST_SUITE_P(
    Table, Record,
    ::testing::Values(
        RecordCase{"First", {{5, 1, "rlrrR"}}, {true}, {5, 1, "rlrrR"}},
        RecordCase{"FewerSteps", {{5, 1, "rlrrR"}, {3, 1, "rrR"}}, {true, true}, {3, 1, "rrR"}},
        RecordCase{"MoreSteps", {{3, 1, "rrR"}, {5, 1, "rlrrR"}}, {true, false}, {3, 1, "rrR"}},
        RecordCase{
            "SameStepsFewerPushes", {{4, 2, "RLrR"}, {4, 1, "lrrR"}}, {true, true}, {4, 1, "lrrR"}},
        RecordCase{"SameResult", {{3, 1, "rrR"}, {3, 1, "rrR"}}, {true, false}, {3, 1, "rrR"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Record, TheOutcomeTellsTheBestBefore) {
    ProgressBook book;
    book.recordSolution("k", 10, 5, 1, "rlrrR", "a");
    // The outcome's previous must hold the record as it was before this call. The book already has
    // the 3 steps and date "b" when the checks run, yet previous still says 5.
    const auto outcome = book.recordSolution("k", 10, 3, 1, "rrR", "b");
    EXPECT_TRUE(outcome.previous.solved);
    EXPECT_EQ(outcome.previous.bestSteps, 5);
    EXPECT_EQ(book.find("k")->bestDate, "b");
}

TEST(Record, SeeingAKnownMazeKeepsItsRecord) {
    ProgressBook book;
    book.recordSolution("k", 10, 3, 1, "rrR", "a");
    // The limit passed here, 3, differs from the known 10 so that an overwrite would show.
    book.noteSeen("k", 3);
    EXPECT_TRUE(book.find("k")->solved);
    EXPECT_EQ(book.find("k")->firstLimit, 10);
    EXPECT_EQ(book.find("other"), nullptr);
}

// One maze as two games in the same folder know it: unseen, seen (limit only), or solved.
struct Known {
    bool seen;
    int firstLimit;
    Result best; // steps 0: not solved
};

struct MergeCase {
    const char* name;
    Known ours, theirs;
    Known merged;
};

void PrintTo(const MergeCase& c, std::ostream* out) {
    *out << c.name;
}

// Builds one game's book. The sighting comes first and fixes the limit; the 0 passed with the
// solution must then have no effect. The moves are passed as the date too, so the test can see
// that a date stays with its own result.
ProgressBook bookWith(const Known& k) {
    ProgressBook book;
    if (!k.seen) return book;
    book.noteSeen("k", k.firstLimit);
    if (k.best.steps > 0)
        book.recordSolution("k", 0, k.best.steps, k.best.pushes, k.best.moves, k.best.moves);
    return book;
}

class Merge : public ::testing::TestWithParam<MergeCase> {};

TEST_P(Merge, KeepsTheBetterResultAndOurFirstLimit) {
    const MergeCase& c = GetParam();
    ProgressBook book = bookWith(c.ours);
    book.merge(bookWith(c.theirs));
    const MazeProgress* p = book.find("k");
    ASSERT_EQ(p != nullptr, c.merged.seen);
    // A maze neither side knows ends here. Its expected moves are a null pointer, which the string
    // comparisons below must not meet.
    if (!p) return;
    EXPECT_EQ(p->firstLimit, c.merged.firstLimit);
    EXPECT_EQ(p->solved, c.merged.best.steps > 0);
    EXPECT_EQ(p->bestSteps, c.merged.best.steps);
    EXPECT_EQ(p->bestPushes, c.merged.best.pushes);
    EXPECT_EQ(p->bestMoves, c.merged.best.moves);
    EXPECT_EQ(p->bestDate, c.merged.best.moves) << "the date travels with its result";
}

// Our limit is 8 and theirs 9 throughout, so the merged limit shows whose was taken: 9 only where
// we did not know the maze. In AnEqualResultKeepsOurs both have 4 steps and 1 push but different
// moves, so the moves show which side stayed.
INSTANTIATE_TEST_SUITE_P(
    Table, Merge,
    ::testing::Values(
        MergeCase{"NeitherKnowsIt", {false, 0, {}}, {false, 0, {}}, {false, 0, {}}},
        MergeCase{
            "OnlyTheyKnowIt", {false, 0, {}}, {true, 9, {3, 1, "rrR"}}, {true, 9, {3, 1, "rrR"}}},
        MergeCase{
            "OnlyWeKnowIt", {true, 8, {3, 1, "rrR"}}, {false, 0, {}}, {true, 8, {3, 1, "rrR"}}},
        MergeCase{"SolvedBeatsSeen",
                  {true, 8, {0, 0, ""}},
                  {true, 9, {5, 1, "rlrrR"}},
                  {true, 8, {5, 1, "rlrrR"}}},
        MergeCase{"SeenDoesNotUndoSolved",
                  {true, 8, {5, 1, "rlrrR"}},
                  {true, 9, {0, 0, ""}},
                  {true, 8, {5, 1, "rlrrR"}}},
        MergeCase{"FewerStepsWin",
                  {true, 8, {5, 1, "rlrrR"}},
                  {true, 9, {3, 1, "rrR"}},
                  {true, 8, {3, 1, "rrR"}}},
        MergeCase{"MoreStepsLose",
                  {true, 8, {3, 1, "rrR"}},
                  {true, 9, {5, 1, "rlrrR"}},
                  {true, 8, {3, 1, "rrR"}}},
        MergeCase{"SameStepsFewerPushesWin",
                  {true, 8, {4, 2, "RLrR"}},
                  {true, 9, {4, 1, "lrrR"}},
                  {true, 8, {4, 1, "lrrR"}}},
        MergeCase{"AnEqualResultKeepsOurs",
                  {true, 8, {4, 1, "lrrR"}},
                  {true, 9, {4, 1, "rlrR"}},
                  {true, 8, {4, 1, "lrrR"}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ProgressJson, ReadsBackWhatItWrites) {
    ProgressBook book;
    // This maze is only seen, never solved, so the text must also carry an entry that has a limit
    // but no solution.
    book.noteSeen("3x1:131", 40);
    book.recordSolution("7x3:1111111/1300261/1111111", 150, 3, 1, "rrR", "2026-12-17T05:00:00Z");
    std::string why;
    const auto decoded = decodeProgress(encodeProgress(book), why);
    ASSERT_TRUE(decoded) << why;
    EXPECT_TRUE(decoded->damaged.isEmpty());
    const ProgressBook& back = decoded->book;
    ASSERT_EQ(back.entries().size(), 2u);
    const MazeProgress* solved = back.find("7x3:1111111/1300261/1111111");
    ASSERT_NE(solved, nullptr);
    EXPECT_TRUE(solved->solved);
    EXPECT_EQ(solved->bestSteps, 3);
    EXPECT_EQ(solved->bestPushes, 1);
    EXPECT_EQ(solved->bestMoves, "rrR");
    EXPECT_EQ(solved->bestDate, "2026-12-17T05:00:00Z");
    EXPECT_EQ(solved->firstLimit, 150);
    EXPECT_FALSE(back.find("3x1:131")->solved);
    EXPECT_EQ(back.find("3x1:131")->firstLimit, 40);
}

// Shared by two suites. In both, text is a whole file; the entry cases wrap their piece with
// ENTRY, so that just one entry in it is wrong.
struct DamagedCase {
    const char* name;
    const char* text;
};

void PrintTo(const DamagedCase& c, std::ostream* out) {
    *out << c.name;
}

class NotAProgressFile : public ::testing::TestWithParam<DamagedCase> {};

// A rejected text gives no result and must leave a reason in why, since that is what the caller
// can show.
TEST_P(NotAProgressFile, IsRejectedWhole) {
    std::string why;
    EXPECT_FALSE(decodeProgress(GetParam().text, why));
    EXPECT_FALSE(why.empty());
}

// The cases run from text that does not parse, through JSON of the wrong shape, to a proper header
// with another version or without an object of mazes.
INSTANTIATE_TEST_SUITE_P(
    Table, NotAProgressFile,
    ::testing::Values(
        DamagedCase{"Empty", ""}, DamagedCase{"Cut", R"({"format": "kelmo-progress", "vers)"},
        DamagedCase{"NotAnObject", "[1, 2]"}, DamagedCase{"Foreign", R"({"name": "x"})"},
        DamagedCase{"OtherVersion", R"({"format": "kelmo-progress", "version": 2, "mazes": {}})"},
        DamagedCase{"NoMazes", R"({"format": "kelmo-progress", "version": 1})"},
        DamagedCase{"MazesNotAnObject",
                    R"({"format": "kelmo-progress", "version": 1, "mazes": 3})"}),
    [](const auto& info) { return std::string(info.param.name); });

// A file with one good entry, "good", beside the damaged entry "k".
#define ENTRY(body)                                                                                \
    R"({"format": "kelmo-progress", "version": 1, "mazes": {"good": {"solved": false,)"            \
    R"( "firstLimit": 7}, "k": )" body "}}"

class DamagedEntry : public ::testing::TestWithParam<DamagedCase> {};

// Follows a damaged entry through its life: kept apart on reading, written back unchanged while
// the maze is merely seen, and dropped once there is a solution.
TEST_P(DamagedEntry, IsLeftOutAndWrittenBackAsItWas) {
    std::string why;
    const auto decoded = decodeProgress(GetParam().text, why);
    ASSERT_TRUE(decoded) << why;
    EXPECT_EQ(decoded->book.find("k"), nullptr);
    ASSERT_NE(decoded->book.find("good"), nullptr) << "the rest of the file is kept";
    EXPECT_EQ(decoded->book.find("good")->firstLimit, 7);
    EXPECT_EQ(decoded->damaged.keys(), QStringList{"k"});

    // Written again, with the maze seen meanwhile: the damaged entry is what the file keeps.
    ProgressBook book = decoded->book;
    // Now the book has an entry "k" as well, so the encoder must choose between that one and the
    // damaged one.
    book.noteSeen("k", 9);
    // Compared as parsed JSON, because spacing and the order of keys may change on the way
    // through.
    const QJsonObject original = QJsonDocument::fromJson(GetParam().text).object();
    const QJsonObject written =
        QJsonDocument::fromJson(encodeProgress(book, decoded->damaged)).object();
    EXPECT_EQ(written.value("mazes").toObject().value("k"),
              original.value("mazes").toObject().value("k"));

    // A solution of that maze is better than a damaged entry, and takes its place.
    book.recordSolution("k", 9, 3, 1, "rrR", "d");
    // The same damaged object is passed again, so it is the solution in the book that makes the
    // encoder leave it out.
    const auto solved = decodeProgress(encodeProgress(book, decoded->damaged), why);
    ASSERT_TRUE(solved) << why;
    EXPECT_TRUE(solved->damaged.isEmpty());
    EXPECT_EQ(solved->book.find("k")->bestMoves, "rrR");
}

// The last cases have the right types but contradict themselves. "rrR" has three letters against
// bestSteps 2, or one capital against bestPushes 2, and in "rxR" the x is not a move. The body
// must be a string literal, since ENTRY joins it to its neighbours.
INSTANTIATE_TEST_SUITE_P(
    Table, DamagedEntry,
    ::testing::Values(
        DamagedCase{"EntryNotAnObject", ENTRY("3")},
        DamagedCase{"SolvedNotBoolean", ENTRY(R"({"solved": 1, "firstLimit": 9})")},
        DamagedCase{"LimitNotWhole", ENTRY(R"({"solved": false, "firstLimit": 9.5})")},
        DamagedCase{"SolvedWithoutMoves", ENTRY(R"({"solved": true, "firstLimit": 9, "bestSteps": 3,
                              "bestPushes": 1, "bestDate": "d"})")},
        DamagedCase{"MovesLongerThanSteps",
                    ENTRY(R"({"solved": true, "firstLimit": 9, "bestSteps": 2,
                              "bestPushes": 1, "bestDate": "d", "bestMoves": "rrR"})")},
        DamagedCase{"PushesNotCapitals", ENTRY(R"({"solved": true, "firstLimit": 9, "bestSteps": 3,
                              "bestPushes": 2, "bestDate": "d", "bestMoves": "rrR"})")},
        DamagedCase{"StrangeLetter", ENTRY(R"({"solved": true, "firstLimit": 9, "bestSteps": 3,
                              "bestPushes": 1, "bestDate": "d", "bestMoves": "rxR"})")}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace kelmo
