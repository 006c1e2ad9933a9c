// SPDX-License-Identifier: MIT
// Importing a file of levels into a play folder, exporting the mazes again, and never replacing
// anything already there.
// own
#include "files/record_files.h"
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
