// SPDX-License-Identifier: MIT
// Importing a file of levels into a play folder, exporting the mazes again, and never replacing
// anything already there.
// own
#include "files/record_files.h"
#include "files/text_file.h"
#include "level_export.h"
#include "level_import.h"
#include "level_text.h"
#include "step_limit.h"

// std
#include <gtest/gtest.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace kelmo {
namespace {

namespace fs = std::filesystem;

// Three playable levels with known fewest steps, one too large, one with two men.
const std::string Wide =
    std::string(30, '#') + "\n#@$." + std::string(25, ' ') + "#\n" + std::string(30, '#') + "\n";
const std::string Levels = "; Shared by a friend\n"
                           "\n"
                           "; Corridor\n"
                           "#####\n"
                           "#@$.#\n"
                           "#####\n"
                           "\n"
                           "; Too wide\n" +
                           Wide +
                           "\n"
                           "; Dashed floors\n"
                           "-#######\n"
                           "##.$--@#\n"
                           "#------#\n"
                           "########\n"
                           "\n"
                           "; Twins\n"
                           "######\n"
                           "#@$.@#\n"
                           "######\n"
                           "\n"
                           "; Stored already\n"
                           "#####\n"
                           "#@*.#\n"
                           "# * #\n"
                           "#####\n";

class LevelExchange : public ::testing::Test {
protected:
    void SetUp() override {
        char name[] = "/tmp/kelmo-levels-XXXXXX";
        ASSERT_NE(::mkdtemp(name), nullptr);
        folder_ = name;
        fs::create_directories(folder_ / "data");
        GameState settings;
        settings.MazeCount = 2;
        settings.MazeNo = 2;
        writeSettingsRecord(data("S.txt"), settings);
        GameState maze;
        for (int n : {1, 2}) {
            maze.MazeNo = n;
            writeMazeRecord(data("M" + std::to_string(n) + ".mzf"), maze);
        }
        std::ofstream(folder_ / "levels.txt", std::ios::binary) << Levels;
    }
    void TearDown() override { fs::remove_all(folder_); }

    std::string data(const std::string& name) const { return (folder_ / "data" / name).string(); }

    ImportResult import(std::ostream& err) {
        ImportOptions options;
        options.folder = folder_.string();
        std::ostringstream out;
        return importLevels((folder_ / "levels.txt").string(), options, out, err);
    }

    fs::path folder_;
};

TEST_F(LevelExchange, ImportNumbersPlayableLevelsAfterTheLastMaze) {
    std::ostringstream err;
    const ImportResult result = import(err);
    EXPECT_EQ(result.imported, 3);
    EXPECT_EQ(result.skipped, 2);
    EXPECT_EQ(result.firstNumber, 3);
    EXPECT_NE(err.str().find("\"Too wide\""), std::string::npos) << err.str();
    EXPECT_NE(err.str().find("larger than 27 × 27"), std::string::npos) << err.str();
    EXPECT_NE(err.str().find("\"Twins\""), std::string::npos) << err.str();

    GameState settings;
    readSettingsRecord(data("S.txt"), settings);
    EXPECT_EQ(settings.MazeCount, 5);
    EXPECT_EQ(settings.MazeNo, 2) << "the current maze stays";

    struct Expected {
        int number, width, height, boxCount, steps;
    };
    for (const Expected e :
         {Expected{3, 5, 3, 1, 1}, Expected{4, 8, 4, 1, 3}, Expected{5, 5, 4, 0, 0}}) {
        GameState maze;
        readMazeRecord(data(std::string("M").append(std::to_string(e.number)) + ".mzf"), maze);
        EXPECT_EQ(maze.MazeLeadValue, 0);
        EXPECT_EQ(maze.MazeNo, e.number);
        EXPECT_EQ(maze.GridWidth, e.width) << e.number;
        EXPECT_EQ(maze.GridHeight, e.height) << e.number;
        EXPECT_EQ(maze.BoxCount, e.boxCount) << e.number;
        EXPECT_EQ(maze.StepLimit, stepLimitFor(e.steps)) << e.number;
    }
    EXPECT_FALSE(fs::exists(data("M6.mzf")));
}

TEST_F(LevelExchange, ExportGivesBackTheImportedLevels) {
    std::ostringstream err;
    import(err);
    const auto exported = parseLevels(exportMazes({3, 4, 5}, folder_.string()));
    const auto original = parseLevels(Levels);
    ASSERT_EQ(exported.size(), 3u);
    const std::size_t playable[] = {0, 2, 4};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(exported[i].title, std::to_string(3 + i));
        EXPECT_EQ(exported[i].rows, original[playable[i]].rows) << formatLevel(exported[i]);
    }
    EXPECT_EQ(exportMazes({3}, folder_.string()), "; 3\n#####\n#@$.#\n#####\n");
}

TEST_F(LevelExchange, ImportRefusesToReplaceAnExistingMazeFile) {
    GameState stray;
    stray.MazeNo = 4;
    stray.StepLimit = 777;
    writeMazeRecord(data("M4.mzf"), stray);

    std::ostringstream err;
    EXPECT_THROW(import(err), std::runtime_error);
    EXPECT_FALSE(fs::exists(data("M3.mzf"))) << "nothing is written when one file is in the way";
    GameState kept;
    readMazeRecord(data("M4.mzf"), kept);
    EXPECT_EQ(kept.StepLimit, 777);
    GameState settings;
    readSettingsRecord(data("S.txt"), settings);
    EXPECT_EQ(settings.MazeCount, 2);
}

// Whatever fails part way, the folder is left as it was: no maze file of the import remains and
// the count stays, so that the same import can simply be run again.
TEST_F(LevelExchange, AFailedImportLeavesTheFolderAsItWas) {
    const auto expectUntouched = [&](const std::string& failedFile) {
        std::ostringstream err;
        try {
            import(err);
            ADD_FAILURE() << "the import should fail at " << failedFile;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(failedFile), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("nothing was imported"), std::string::npos);
        }
        for (const char* name : {"M3.mzf", "M4.mzf", "M5.mzf"})
            EXPECT_FALSE(fs::is_regular_file(data(name))) << name << " left behind";
    };

    // The disk fills up at the first maze file.
    LineWriter::failNextCommitAfter(10);
    expectUntouched("M3.mzf");

    // The second maze file cannot be written (a folder stands in its place): the first one,
    // already written, goes again.
    fs::create_directory(data("M4.mzf"));
    expectUntouched("M4.mzf");
    fs::remove(data("M4.mzf"));

    // A read-only settings file is seen before anything is written.
    if (::geteuid() != 0) {
        fs::permissions(data("S.txt"), fs::perms::owner_write, fs::perm_options::remove);
        expectUntouched("S.txt");
        fs::permissions(data("S.txt"), fs::perms::owner_write, fs::perm_options::add);
    }

    GameState settings;
    readSettingsRecord(data("S.txt"), settings);
    EXPECT_EQ(settings.MazeCount, 2);
    std::ostringstream err;
    EXPECT_EQ(import(err).imported, 3) << "the same import runs again";
}

TEST_F(LevelExchange, ImportRefusesMazeCountsOutsideTheSelectorsRange) {
    for (const int count : {-5, 1001, 2147483647}) {
        GameState settings;
        settings.MazeNo = 1;
        settings.MazeCount = count;
        writeSettingsRecord(data("S.txt"), settings);
        std::ostringstream err;
        try {
            import(err);
            ADD_FAILURE() << count;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find("outside 0 .. 1000"), std::string::npos)
                << e.what();
        }
        EXPECT_FALSE(fs::exists(data("M-4.mzf")));
        EXPECT_FALSE(fs::exists(data("M1002.mzf")));
    }
    GameState settings;
    settings.MazeNo = 1;
    settings.MazeCount = 998; // three playable levels would make 1001
    writeSettingsRecord(data("S.txt"), settings);
    std::ostringstream err;
    EXPECT_THROW(import(err), std::runtime_error);
    EXPECT_FALSE(fs::exists(data("M999.mzf")));
}

TEST_F(LevelExchange, ImportSkipsLevelsWithNothingToStoreOrTooFewPlaces) {
    std::ofstream(folder_ / "levels.txt", std::ios::binary)
        << "; Empty room\n#####\n#@ .#\n#####\n\n"
           "; One place, two boxes\n######\n#@$$.#\n#    #\n######\n\n"
           "; Fine\n#####\n#@$.#\n#####\n";
    std::ostringstream err;
    const ImportResult result = import(err);
    EXPECT_EQ(result.imported, 1);
    EXPECT_EQ(result.skipped, 2);
    EXPECT_NE(err.str().find("\"Empty room\" (line 2): it has no boxes"), std::string::npos)
        << err.str();
    EXPECT_NE(err.str().find("\"One place, two boxes\" (line 7): it has 1 storage places for 2 "
                             "boxes"),
              std::string::npos)
        << err.str();
}

TEST_F(LevelExchange, ImportSaysWhetherTheStepsAreProvenFewest) {
    std::ostringstream out, err;
    ImportOptions options;
    options.folder = folder_.string();
    importLevels((folder_ / "levels.txt").string(), options, out, err);
    EXPECT_NE(out.str().find("3: 5 × 3, 1 box, 1 steps, fewest, limit 100"), std::string::npos)
        << out.str();
    EXPECT_EQ(err.str().find("\x1b"), std::string::npos) << "no progress bar off a terminal";
}

TEST(MazeNumbers, StayWithinTheSelectorsRange) {
    std::vector<int> numbers;
    addMazeNumbers("7", numbers);
    addMazeNumbers("999-1000", numbers);
    EXPECT_EQ(numbers, (std::vector<int>{7, 999, 1000}));
    for (const char* bad :
         {"0", "-5", "1001", "2147483647", "99999999999", "5-2147483647", "3-2", "4-", "x", "7x"})
        EXPECT_THROW(addMazeNumbers(bad, numbers), std::invalid_argument) << bad;
    EXPECT_EQ(numbers.size(), 3u);
}

TEST_F(LevelExchange, ExportNamesAMissingMaze) {
    try {
        exportMazes({9}, folder_.string());
        FAIL() << "maze 9 does not exist";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("M9.mzf"), std::string::npos) << e.what();
    }
}

} // namespace
} // namespace kelmo
