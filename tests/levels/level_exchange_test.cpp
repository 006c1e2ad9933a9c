// SPDX-License-Identifier: MIT
// Importing a file of levels into a play folder, exporting the mazes again, and never replacing
// anything already there.
// own
#include "files/record_files.h"
#include "files/text_file.h"
#include "level_export.h"
#include "level_import.h"
#include "level_text.h"
#include "maze_titles.h"
#include "step_limit.h"

// std
#include <gtest/gtest.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace kelmo {
namespace {

namespace fs = std::filesystem;

// Three playable levels with known fewest steps, one too large, one with two men.
const std::string Wide =
    std::string(30, '#') + "\n#@$." + std::string(25, ' ') + "#\n" + std::string(30, '#') + "\n";
// In order: Corridor (solved in 1 step), Too wide (30 columns, refused), Dashed floors (3 steps),
// Twins (two men, refused) and Stored already (0 steps). The tests rely on this order: the
// playable levels are at positions 0, 2 and 4 and become mazes 3, 4 and 5. The first comment is
// followed by a blank line and is not taken as Corridor's title. Dashed floors writes its floor as
// "-" to cover that notation as well.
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

// Gives each test a play folder of its own with mazes 1 and 2, a count of 2 and maze 2 as the
// current one, so an import starts numbering at 3. The levels lie beside the data folder in
// levels.txt, which a test may overwrite before it imports.
class LevelExchange : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the folder's final name over the X's, so this has to be a writable array.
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
        // The temporary stream is closed at the end of this statement, so the file is complete
        // before an import reads it.
        std::ofstream(folder_ / "levels.txt", std::ios::binary) << Levels;
    }
    void TearDown() override { fs::remove_all(folder_); }

    std::string data(const std::string& name) const { return (folder_ / "data" / name).string(); }

    // Takes the options by value and always points them at the test's folder. The normal output is
    // dropped; a test that needs it calls importLevels itself.
    ImportResult import(std::ostream& err, ImportOptions options = {}) {
        options.folder = folder_.string();
        std::ostringstream out;
        return importLevels((folder_ / "levels.txt").string(), options, out, err);
    }

    // The data folder's files and their bytes.
    std::map<std::string, std::string> dataFiles() const {
        // Sorted by name, so two snapshots compare equal whatever order the directory is listed
        // in.
        std::map<std::string, std::string> files;
        for (const auto& entry : fs::directory_iterator(folder_ / "data")) {
            std::ifstream in(entry.path(), std::ios::binary);
            std::ostringstream bytes;
            bytes << in.rdbuf();
            files[entry.path().filename().string()] = bytes.str();
        }
        return files;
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
    // Stored already has boxes, but all of them stand on places, so its box count is 0: only boxes
    // still to be stored are counted. It needs 0 steps and still gets the smallest limit, 100.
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
    // Skipped levels use up no number, so three imported mazes end at 5.
    EXPECT_FALSE(fs::exists(data("M6.mzf")));
}

TEST_F(LevelExchange, ImportKeepsTitlesAndWhereTheMazesCameFrom) {
    std::ostringstream err;
    ImportOptions options;
    options.date = "2026-12-17 20:30";
    import(err, options);
    options.date = "2026-12-18 09:05";
    options.source = "";
    std::ostringstream out;
    // Pasted text has no file to name, so its source stays empty. It is imported after the file
    // and therefore gets number 6.
    importLevelText("Title: Pasted\n####\n#@$.#\n#####\n", "the clipboard",
                    {folder_.string(), 10.0, "", "2026-12-18 09:05", nullptr, nullptr}, out, err);

    // Each line holds number, source, date and title, separated by tabs and ended with CR LF. The
    // second import adds its line and keeps the earlier ones. The source is the bare file name,
    // without its folder.
    EXPECT_EQ(dataFiles()["titles.tsv"], "3\tlevels.txt\t2026-12-17 20:30\tCorridor\r\n"
                                         "4\tlevels.txt\t2026-12-17 20:30\tDashed floors\r\n"
                                         "5\tlevels.txt\t2026-12-17 20:30\tStored already\r\n"
                                         "6\t\t2026-12-18 09:05\tPasted\r\n");
    GameState paths;
    paths.StartDir = folder_.string();
    EXPECT_EQ(MazeTitle(paths, 4), "Dashed floors");
    EXPECT_EQ(MazeTitle(paths, 1), "") << "a maze from before has no title";

    // Asks for the groups of mazes 1 to 6. Mazes 1 and 2 have no entry in the index and form a
    // group of their own, 3 to 5 share source and date, and 6 differs in both.
    const std::vector<MazeGroup> groups = MazeTitles::read(data("")).groups(6);
    ASSERT_EQ(groups.size(), 3u);
    EXPECT_EQ(groups[0].numbers, (std::vector<int>{1, 2}));
    EXPECT_EQ(groups[1].source, "levels.txt");
    EXPECT_EQ(groups[1].numbers, (std::vector<int>{3, 4, 5}));
    EXPECT_EQ(groups[2].date, "2026-12-18 09:05");
    EXPECT_EQ(groups[2].numbers, (std::vector<int>{6}));
}

TEST(MazeTitlesFile, ADamagedIndexCostsOnlyItsBadLines) {
    char name[] = "/tmp/kelmo-titles-XXXXXX";
    ASSERT_NE(::mkdtemp(name), nullptr);
    const std::string folder = name;
    std::ofstream(folder + "/titles.tsv", std::ios::binary)
        << "1\ttier\t\tFirst\r\n"
        << "two\ttier\t\tNot a number\n"
        << "3\tonly three fields\n"
        << "1001\ttier\t\tBeyond the selector\n"
        << "4\ttier\t\t" << std::string(500, 'x') << "\n"
        << "5\tfile.txt\t2026-01-01 00:00\tLast";
    const MazeTitles titles = MazeTitles::read(folder);
    EXPECT_EQ(titles.entries().size(), 3u);
    ASSERT_NE(titles.find(1), nullptr);
    EXPECT_EQ(titles.find(1)->title, "First");
    ASSERT_NE(titles.find(4), nullptr);
    EXPECT_EQ(titles.find(4)->title.size(), MazeTitles::LongestText);
    ASSERT_NE(titles.find(5), nullptr);
    EXPECT_EQ(titles.find(5)->title, "Last");
    // A folder that does not exist gives an empty index, not an error.
    EXPECT_EQ(MazeTitles::read(folder + "/missing").entries().size(), 0u);
    fs::remove_all(folder);
}

// Cancels the import when it reaches its second playable level.
class CancelAtSecondLevel : public ImportProgress {
public:
    std::atomic<bool> cancel{false};
    void solving(int done, const std::string&) override {
        if (done == 1) cancel = true;
    }
};

TEST_F(LevelExchange, ACancelledImportLeavesTheFolderAsItWas) {
    std::ostringstream err;
    ImportOptions first;
    first.date = "2026-12-17 20:30";
    import(err, first); // the folder now has titles that must stay as they are
    GameState settings;
    readSettingsRecord(data("S.txt"), settings);
    settings.MazeCount = 2; // and the import's mazes are gone but for their titles
    writeSettingsRecord(data("S.txt"), settings);
    for (const char* name : {"M3.mzf", "M4.mzf", "M5.mzf"})
        fs::remove(data(name));
    // Taken once the folder is set up: the index has lines for 3 to 5 although the count is back
    // at 2. The next import would use the same numbers, so a cancelled one that touched the index
    // early would show up here.
    const auto before = dataFiles();

    CancelAtSecondLevel progress;
    ImportOptions options;
    options.progress = &progress;
    // The progress object sets this flag from within its own solving call, so the import is
    // cancelled at a fixed point and the test does not depend on timing.
    options.cancel = &progress.cancel;
    EXPECT_THROW(import(err, options), ImportCancelled);
    EXPECT_EQ(dataFiles(), before);
}

TEST_F(LevelExchange, TextWithoutALevelNamesItsFirstOtherLine) {
    std::ostringstream out, err;
    ImportOptions options;
    options.folder = folder_.string();
    const auto before = dataFiles();
    try {
        importLevelText("\nsee this one:\n@ me\n", "the clipboard", options, out, err);
        // Records the failure without leaving the test, so the folder is still compared below.
        ADD_FAILURE() << "a text without a level is refused";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "the clipboard holds no level: line 2 is not level notation (see "
                               "this one:)");
    }
    EXPECT_EQ(dataFiles(), before);
}

TEST_F(LevelExchange, ExportGivesBackTheImportedLevelsWithTheirTitles) {
    std::ostringstream err;
    import(err);
    const auto exported = parseLevels(exportMazes({3, 4, 5}, folder_.string()));
    const auto original = parseLevels(Levels);
    ASSERT_EQ(exported.size(), 3u);
    // Positions of the playable levels among the five in Levels; 1 and 3 are the ones the import
    // refuses.
    const std::size_t playable[] = {0, 2, 4};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(exported[i].title, original[playable[i]].title);
        // Parsed rows are compared instead of the text, because Levels writes some floors as
        // dashes and the export may write them differently.
        EXPECT_EQ(exported[i].rows, original[playable[i]].rows) << formatLevel(exported[i]);
    }
    EXPECT_EQ(exportMazes({3}, folder_.string()), "; Corridor\n#####\n#@$.#\n#####\n");
    // A maze the index has no title for is titled with its number.
    EXPECT_EQ(exportMazes({1}, folder_.string()).rfind("; 1\n", 0), 0u);
}

TEST_F(LevelExchange, ImportRefusesToReplaceAnExistingMazeFile) {
    // A maze file beyond the count of 2, at the second number the import would take. The limit of
    // 777 marks it, so a replaced file could be told from the one kept. Number 3 is free, and its
    // absence afterwards shows that all target names are checked before the first is written.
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
    // Runs the import, which must fail with an error that names the given file and says nothing
    // was imported. It is called once for each kind of failure, and every call needs the folder as
    // the one before should have left it.
    const auto expectUntouched = [&](const std::string& failedFile) {
        std::ostringstream err;
        try {
            import(err);
            ADD_FAILURE() << "the import should fail at " << failedFile;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(failedFile), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("nothing was imported"), std::string::npos);
        }
        // Looks for regular files only, since in one case a folder made by the test stands under
        // the name M4.mzf.
        for (const char* name : {"M3.mzf", "M4.mzf", "M5.mzf"})
            EXPECT_FALSE(fs::is_regular_file(data(name))) << name << " left behind";
    };

    // The disk fills up at the first maze file.
    LineWriter::failNextCommitAfter(10);
    // The failure set up above is used up by this run; the next case gets past M3.mzf and stops at
    // the second file.
    expectUntouched("M3.mzf");

    // The second maze file cannot be written (a folder stands in its place): the first one,
    // already written, goes again.
    fs::create_directory(data("M4.mzf"));
    expectUntouched("M4.mzf");
    // Removed before the next case, which would otherwise stop here again and never reach the
    // title index.
    fs::remove(data("M4.mzf"));

    // The title index cannot be written (a folder stands in its place): the maze files go again.
    fs::create_directory(data("titles.tsv"));
    // The index is written after the maze files, so by now all three exist and have to be taken
    // back.
    expectUntouched("titles.tsv");
    fs::remove(data("titles.tsv"));

    // A read-only settings file is seen before anything is written.
    if (::geteuid() != 0) {
        // Root can write to a file without this permission, so the case would not fail for root
        // and is left out. The permission is given back afterwards because the final import has to
        // update the count.
        fs::permissions(data("S.txt"), fs::perms::owner_write, fs::perm_options::remove);
        expectUntouched("S.txt");
        fs::permissions(data("S.txt"), fs::perms::owner_write, fs::perm_options::add);
    }

    GameState settings;
    readSettingsRecord(data("S.txt"), settings);
    EXPECT_EQ(settings.MazeCount, 2);
    std::ostringstream err;
    // Succeeds only if the failed runs left none of the numbers 3 to 5 taken.
    EXPECT_EQ(import(err).imported, 3) << "the same import runs again";
}

TEST_F(LevelExchange, ImportRefusesMazeCountsOutsideTheSelectorsRange) {
    // One count below the range, one just above it, and the largest int, to which not even 1 can
    // be added without overflow.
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
        // The first new number is the count plus one, so -5 would have led to M-4.mzf and 1001 to
        // M1002.mzf.
        EXPECT_FALSE(fs::exists(data("M-4.mzf")));
        EXPECT_FALSE(fs::exists(data("M1002.mzf")));
    }
    GameState settings;
    settings.MazeNo = 1;
    settings.MazeCount = 998; // three playable levels would make 1001
    writeSettingsRecord(data("S.txt"), settings);
    std::ostringstream err;
    EXPECT_THROW(import(err), std::runtime_error);
    // Numbers 999 and 1000 would still have been free, but the import is refused as a whole and
    // does not store the part that fits.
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
    EXPECT_NE(err.str().find("\"One place, two boxes\" (line 7): it has 1 storage place for 2 "
                             "boxes"),
              std::string::npos)
        << err.str();
}

TEST_F(LevelExchange, ImportSaysWhetherTheStepsAreProvenFewest) {
    // Keeps the normal output, which the fixture's import helper throws away.
    std::ostringstream out, err;
    ImportOptions options;
    options.folder = folder_.string();
    importLevels((folder_ / "levels.txt").string(), options, out, err);
    EXPECT_NE(out.str().find("3: 5 × 3, 1 box, 1 step, fewest, limit 100"), std::string::npos)
        << out.str();
    // A string stream is no terminal, so no escape sequences for a progress bar may appear in it.
    EXPECT_EQ(err.str().find("\x1b"), std::string::npos) << "no progress bar off a terminal";
}

TEST(MazeNumbers, StayWithinTheSelectorsRange) {
    std::vector<int> numbers;
    addMazeNumbers("7", numbers);
    // Numbers are appended to the list and both ends of a range belong to it: the 7 stays and 999
    // and 1000 follow.
    addMazeNumbers("999-1000", numbers);
    EXPECT_EQ(numbers, (std::vector<int>{7, 999, 1000}));
    // Covers numbers outside 1 to 1000, one too long for an int, a range whose end is too large, a
    // range running backwards, one without an end, and text that is no number or goes on after
    // one.
    for (const char* bad :
         {"0", "-5", "1001", "2147483647", "99999999999", "5-2147483647", "3-2", "4-", "x", "7x"})
        EXPECT_THROW(addMazeNumbers(bad, numbers), std::invalid_argument) << bad;
    // A refused text adds nothing, not even the valid start of "5-2147483647".
    EXPECT_EQ(numbers.size(), 3u);
}

TEST_F(LevelExchange, ExportNamesAMissingMaze) {
    try {
        // The fixture has only mazes 1 and 2, so the file for 9 cannot be read and the error has
        // to name it.
        exportMazes({9}, folder_.string());
        FAIL() << "maze 9 does not exist";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("M9.mzf"), std::string::npos) << e.what();
    }
}

} // namespace
} // namespace kelmo
