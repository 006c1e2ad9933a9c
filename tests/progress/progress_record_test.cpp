// SPDX-License-Identifier: MIT
// What a completion does to the record of a maze, and the record's JSON text.

// own
#include "progress/progress_json.h"

// GoogleTest
#include <gtest/gtest.h>

namespace kelmo {
namespace {

struct Result {
    int steps, pushes;
    const char* moves;
};

struct RecordCase {
    const char* name;
    std::vector<Result> results; // played in this order
    std::vector<bool> newBest;   // what each one was
    Result best;                 // the record afterwards
};

class Record : public ::testing::TestWithParam<RecordCase> {};

TEST_P(Record, KeepsTheBestSolution) {
    const RecordCase& c = GetParam();
    ProgressBook book;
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
    const auto outcome = book.recordSolution("k", 10, 3, 1, "rrR", "b");
    EXPECT_TRUE(outcome.previous.solved);
    EXPECT_EQ(outcome.previous.bestSteps, 5);
    EXPECT_EQ(book.find("k")->bestDate, "b");
}

TEST(Record, SeeingAKnownMazeKeepsItsRecord) {
    ProgressBook book;
    book.recordSolution("k", 10, 3, 1, "rrR", "a");
    book.noteSeen("k", 3);
    EXPECT_TRUE(book.find("k")->solved);
    EXPECT_EQ(book.find("k")->firstLimit, 10);
    EXPECT_EQ(book.find("other"), nullptr);
}

TEST(ProgressJson, ReadsBackWhatItWrites) {
    ProgressBook book;
    book.noteSeen("3x1:131", 40);
    book.recordSolution("7x3:1111111/1300261/1111111", 150, 3, 1, "rrR", "2026-12-17T05:00:00Z");
    std::string why;
    const auto back = decodeProgress(encodeProgress(book), why);
    ASSERT_TRUE(back) << why;
    ASSERT_EQ(back->entries().size(), 2u);
    const MazeProgress* solved = back->find("7x3:1111111/1300261/1111111");
    ASSERT_NE(solved, nullptr);
    EXPECT_TRUE(solved->solved);
    EXPECT_EQ(solved->bestSteps, 3);
    EXPECT_EQ(solved->bestPushes, 1);
    EXPECT_EQ(solved->bestMoves, "rrR");
    EXPECT_EQ(solved->bestDate, "2026-12-17T05:00:00Z");
    EXPECT_EQ(solved->firstLimit, 150);
    EXPECT_FALSE(back->find("3x1:131")->solved);
    EXPECT_EQ(back->find("3x1:131")->firstLimit, 40);
}

struct DamagedCase {
    const char* name;
    const char* text;
};

class DamagedJson : public ::testing::TestWithParam<DamagedCase> {};

TEST_P(DamagedJson, IsRejectedWhole) {
    std::string why;
    EXPECT_FALSE(decodeProgress(GetParam().text, why));
    EXPECT_FALSE(why.empty());
}

#define ENTRY(body) R"({"format": "kelmo-progress", "version": 1, "mazes": {"k": )" body "}}"

INSTANTIATE_TEST_SUITE_P(
    Table, DamagedJson,
    ::testing::Values(
        DamagedCase{"Empty", ""}, DamagedCase{"Cut", R"({"format": "kelmo-progress", "vers)"},
        DamagedCase{"NotAnObject", "[1, 2]"}, DamagedCase{"Foreign", R"({"name": "x"})"},
        DamagedCase{"OtherVersion", R"({"format": "kelmo-progress", "version": 2, "mazes": {}})"},
        DamagedCase{"NoMazes", R"({"format": "kelmo-progress", "version": 1})"},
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
