// SPDX-License-Identifier: MIT
// The maze, game save and settings files: exact bytes, reading field by field, failures.

// own
#include "files/game_paths.h"
#include "files/record_files.h"
#include "core/run_time_error.h"
#include "files/text_file.h"

// GoogleTest
#include <gtest/gtest.h>

// std
#include <filesystem>
#include <fstream>
#include <sstream>

// POSIX
#include <sys/stat.h>

namespace kelmo {
namespace {

namespace fs = std::filesystem;

// Gives each test an empty folder of its own and a fresh state. Tests write raw bytes, call a
// record function and compare the file or the fields.
class RecordFiles : public ::testing::Test {
protected:
    void SetUp() override {
        // The process number and the test name keep tests that run at the same time out of each
        // other's folder.
        folder = fs::temp_directory_path() /
                 ("kelmo-records-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an aborted run with the same number may have left, as the tests count the
        // files in the folder.
        fs::remove_all(folder);
        fs::create_directories(folder / "data");
    }
    void TearDown() override { fs::remove_all(folder); }

    std::string path(const std::string& name) const { return (folder / "data" / name).string(); }
    void write(const std::string& name, const std::string& bytes) const {
        // The temporary stream closes at the end of the statement, so the bytes are in the file
        // before the code under test opens it.
        std::ofstream(path(name), std::ios::binary) << bytes;
    }
    // Gives an empty string for a file that cannot be opened.
    std::string read(const std::string& name) const {
        std::ifstream in(path(name), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // Turns a failure into text that can be compared. Exceptions of other types pass through and
    // fail the test, and "no error" makes an unexpected success visible in the comparison.
    template <typename Operation> std::string messageOf(Operation operation) {
        try {
            operation();
        } catch (const RunTimeError& error) {
            return error.what();
        }
        return "no error";
    }

    fs::path folder;
    GameState s;
};

// Lead 0, limit 10, maze 4, 3 × 2: column 0 wall wall, column 1 man box, column 2 goal wall.
const std::string ExampleBytes = "0\r\n10\r\n4\r\n3\r\n2\r\n1\r\n1\r\n3\r\n2\r\n6\r\n1\r\n";

TEST_F(RecordFiles, MazeExampleHasExactBytesAndRoundTrips) {
    s.StepLimit = 10;
    s.MazeNo = 4;
    s.GridWidth = 3;
    s.GridHeight = 2;
    // Indices are column, then row, and the file runs down one column before the next: a
    // transposed writer would put the man's 3 directly after the first wall.
    s.MazeGrid(0, 0) = Wall, s.MazeGrid(0, 1) = Wall;
    s.MazeGrid(1, 0) = CellCode::Man, s.MazeGrid(1, 1) = Box;
    s.MazeGrid(2, 0) = Goal, s.MazeGrid(2, 1) = Wall;
    writeMazeRecord(path("M4.mzf"), s);
    EXPECT_EQ(read("M4.mzf"), ExampleBytes);

    // A second state, so that nothing compared below can be left over from writing.
    GameState back;
    readMazeRecord(path("M4.mzf"), back);
    EXPECT_EQ(back.MazeGrid.dump(3, 2), s.MazeGrid.dump(3, 2));
    EXPECT_EQ(back.StepLimit, 10);
    EXPECT_EQ(back.MazeNo, 4);
    // The file has no line for the number of boxes; the reader counts them as the cells come in.
    EXPECT_EQ(back.BoxCount, 1);
}

TEST_F(RecordFiles, NegativeAndZeroBytes) {
    s.MazeCount = -5;
    s.MazeNo = 0;
    writeSettingsRecord(path("S.txt"), s);
    EXPECT_EQ(read("S.txt"), "-5\r\n0\r\n");
    // The writer leaves the text of its last line in the state.
    EXPECT_EQ(s.LineText, "0");
}

TEST_F(RecordFiles, LineFeedsAloneAndAMissingLastTerminatorReadAlike) {
    write("M4.mzf", "0\n10\n4\n3\n2\n1\n1\n3\n2\n6\n1");
    readMazeRecord(path("M4.mzf"), s);
    EXPECT_EQ(s.MazeGrid(2, 1), Wall);
    EXPECT_EQ(s.BoxCount, 1);
}

// One column of four cells: codes 8 and 9 are a box and the man on storage places, followed by two
// plain boxes. The reader counts just the two 2s, so a caller that needs the total must add the
// stored boxes itself.
TEST_F(RecordFiles, BoxesOnStorageAreNotCountedAndCodesComeBackUnchanged) {
    write("M1.mzf", "0\r\n100\r\n1\r\n1\r\n4\r\n8\r\n9\r\n2\r\n2\r\n");
    readMazeRecord(path("M1.mzf"), s);
    EXPECT_EQ(s.BoxCount, 2);
    EXPECT_EQ(s.MazeGrid(0, 0), BoxOnGoal);
    EXPECT_EQ(s.MazeGrid(0, 1), ManOnGoal);
}

TEST_F(RecordFiles, AFailingLineKeepsWhatWasReadBeforeIt) {
    // The sevens mark cells the reader has not touched. The second cell must still be 7 after the
    // failure.
    s.MazeGrid(0, 0) = 7;
    s.MazeGrid(0, 1) = 7;
    write("M2.mzf", "5\r\n120\r\n2\r\n1\r\n2\r\n2\r\nwall\r\n");
    EXPECT_EQ(messageOf([&] { readMazeRecord(path("M2.mzf"), s); }), "'wall' は整数ではありません");
    EXPECT_EQ(s.MazeLeadValue, 5);
    EXPECT_EQ(s.StepLimit, 120);
    EXPECT_EQ(s.MazeGrid(0, 0), Box);
    EXPECT_EQ(s.MazeGrid(0, 1), 7);
    // The count has already taken in the box read before the bad line, so after a failure the
    // state is a mixture of old and new values.
    EXPECT_EQ(s.BoxCount, 1);
}

// Running out of lines is no error of its own: the missing line reads as empty text, and that
// fails to convert. The count from the first line has been stored by then.
TEST_F(RecordFiles, AMissingLineFailsWithAnEmptyText) {
    write("S.txt", "12\r\n");
    EXPECT_EQ(messageOf([&] { readSettingsRecord(path("S.txt"), s); }), "'' は整数ではありません");
    EXPECT_EQ(s.MazeCount, 12);
}

TEST_F(RecordFiles, ASizeAboveTheGridIsRefusedAtItsLine) {
    s.GridWidth = 9;
    s.GridHeight = 9;
    // A width of 20 is within the bound of 27 and is stored at once; the height of 28 is refused
    // before it is stored, so the old 9 stays beside the new width. The check comes before any
    // cell is read, which keeps the cell loop inside the grid.
    write("M3.mzf", "0\r\n100\r\n3\r\n20\r\n28\r\n");
    EXPECT_EQ(messageOf([&] { readMazeRecord(path("M3.mzf"), s); }),
              "迷路の高さ 28 は大きすぎます (上限 27)");
    EXPECT_EQ(s.GridWidth, 20);
    EXPECT_EQ(s.GridHeight, 9);
}

TEST_F(RecordFiles, GameSaveOf16By16HasItsCountersFirst) {
    s.ElapsedSeconds = 75;
    s.StepCount = 40;
    s.MazeNo = 4;
    s.GridWidth = 16;
    s.GridHeight = 16;
    s.MazeGrid.fill(16, 16, Floor);
    s.MazeGrid(15, 15) = Wall;
    writeGameRecord(path("G4.mzf"), s);
    const std::string bytes = read("G4.mzf");
    // Five header lines and 256 cells.
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), 261);
    EXPECT_TRUE(bytes.starts_with("75\r\n40\r\n4\r\n16\r\n16\r\n0\r\n"));
    // The last column is written last and ends with the cells (15, 14) and (15, 15), floor and
    // wall.
    EXPECT_TRUE(bytes.ends_with("0\r\n1\r\n"));
}

TEST_F(RecordFiles, FailureMessages) {
    EXPECT_EQ(messageOf([&] { readSettingsRecord(path("none.txt"), s); }),
              "ファイルが見つかりません");
    // A missing folder has a message of its own, different from a missing file, for reading and
    // writing alike.
    const std::string noFolder = (folder / "missing" / "S.txt").string();
    EXPECT_EQ(messageOf([&] { readSettingsRecord(noFolder, s); }),
              "ファイル名の指定が間違っています");
    EXPECT_EQ(messageOf([&] { writeSettingsRecord(noFolder, s); }),
              "ファイル名の指定が間違っています");
    // A folder in the file's place makes both opening for writing and reading fail with the access
    // message.
    fs::create_directories(folder / "data" / "M9.mzf");
    EXPECT_EQ(messageOf([&] { writeMazeRecord(path("M9.mzf"), s); }),
              "ファイルへのアクセスが拒否されました");
    EXPECT_EQ(messageOf([&] { readMazeRecord(path("M9.mzf"), s); }),
              "ファイルへのアクセスが拒否されました");
}

TEST_F(RecordFiles, AFailedWriteLeavesTheOldFileWhole) {
    write("S.txt", "12\r\n7\r\n");
    s.MazeCount = 13;
    s.MazeNo = 13;
    // Arms a single failure in the next commit. The old bytes must survive it, which requires that
    // the new content is not written over the old file directly.
    LineWriter::failNextCommitAfter(3);
    EXPECT_EQ(messageOf([&] { writeSettingsRecord(path("S.txt"), s); }), "I/O エラー (28)");
    EXPECT_EQ(read("S.txt"), "12\r\n7\r\n");
    std::size_t files = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder / "data"))
        ++files;
    // Counting entries catches a leftover under whatever name the writer chose.
    EXPECT_EQ(files, 1u) << "the temporary file was left behind";
}

// The game writes its sub paths with backslashes; the start folder is taken as it is, a
// backslash in its own name included.
TEST_F(RecordFiles, OnlyTheGamesOwnSubPathsHaveBackslashesToMap) {
    GameState game;
    // The doubled backslash is one character in the name. Replacing backslashes in the whole path
    // would look for a folder "ird" inside "we" and find nothing.
    game.StartDir = (folder / "we\\ird").string();
    fs::create_directories(game.StartDir + "/data");
    std::ofstream(game.StartDir + "/data/S.txt", std::ios::binary) << "3\r\n2\r\n";
    EXPECT_EQ(settingsPath(game), game.StartDir + "/data/S.txt");
    EXPECT_EQ(mazePath(game, 12), game.StartDir + "/data/M12.mzf");
    // A negative number keeps its sign in the file name.
    EXPECT_EQ(gamePath(game, -5), game.StartDir + "/data/G-5.mzf");
    EXPECT_EQ(Dir(game, std::string(PictureFolder) + "\\Champ.bmp"),
              game.StartDir + "/Bmp/Champ.bmp");
    readSettingsRecord(settingsPath(game), s);
    EXPECT_EQ(s.MazeCount, 3);
    EXPECT_EQ(s.MazeNo, 2);
}

// Bytes this thread has read from files so far.
std::uint64_t bytesRead() {
    // The kernel's rchar counter adds up what read calls return, even when the data comes from the
    // cache. It cannot tell files apart, so callers compare two readings and leave some slack.
    std::ifstream io("/proc/thread-self/io");
    std::string key;
    std::uint64_t value = 0;
    while (io >> key >> value)
        if (key == "rchar:") return value;
    return 0;
}

TEST_F(RecordFiles, ReadsOnlyTheLinesTheRecordNeeds) {
    // The eleven lines of the record are followed by 8 MiB of digits without a line end. Reading
    // may run ahead by a buffer, but must stay below 64 KiB.
    write("M4.mzf", ExampleBytes + std::string(8 << 20, '7'));
    const std::uint64_t before = bytesRead();
    readMazeRecord(path("M4.mzf"), s);
    EXPECT_LT(bytesRead() - before, 64u << 10) << "the whole file was read";
    EXPECT_EQ(s.MazeGrid(2, 1), 1);
}

// Two long lines with different outcomes: the limit has 1000 spaces before its 10 and still
// converts, while the width is 8 MiB of ones and fails. The reader must give up on that line
// early, and the message shows its first 40 characters.
TEST_F(RecordFiles, ALineBeyondTheLengthBoundIsAConversionFailureAtThatLine) {
    write("M4.mzf", "0\r\n" + std::string(1000, ' ') + "10\r\n4\r\n" + std::string(8 << 20, '1') +
                        "\r\n2\r\n");
    s.GridWidth = 9;
    const std::uint64_t before = bytesRead();
    EXPECT_EQ(messageOf([&] { readMazeRecord(path("M4.mzf"), s); }),
              "'" + std::string(40, '1') + "…' は整数ではありません");
    EXPECT_LT(bytesRead() - before, 64u << 10) << "the long line was read to its end";
    EXPECT_EQ(s.StepLimit, 10) << "spaces before the digits are no fault";
    EXPECT_EQ(s.MazeNo, 4);
    EXPECT_EQ(s.GridWidth, 9) << "the failing line's field keeps its value";
}

// Counts directory entries, so a symbolic link counts as one whether or not its target exists.
std::size_t filesIn(const fs::path& folder) {
    std::size_t files = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder))
        ++files;
    return files;
}

// A maze file linked from elsewhere stays linked: the new content goes to the file the link
// names, with that file's permissions, and the link stays a link.
TEST_F(RecordFiles, WritesThroughSymbolicLinksKeepingThePermissions) {
    const fs::path shared = folder / "shared";
    fs::create_directories(shared);
    std::ofstream(shared / "M4.mzf", std::ios::binary) << "old\r\n";
    fs::permissions(shared / "M4.mzf", fs::perms(0640));
    // The relative target is resolved from the data folder that holds the link, not from the
    // working folder; a writer that follows links itself has to do the same.
    fs::create_symlink("../shared/M4.mzf", folder / "data" / "linked.mzf");
    fs::create_symlink("linked.mzf", folder / "data" / "M4.mzf");      // a link to a link
    fs::create_symlink(shared / "M5.mzf", folder / "data" / "M5.mzf"); // names no file yet
    s.MazeCount = 12;
    s.MazeNo = 4;

    // M4.mzf leads through two links to an existing file. M5.mzf leads to a name without a file,
    // which the write must create in the shared folder.
    writeSettingsRecord(path("M4.mzf"), s);
    writeSettingsRecord(path("M5.mzf"), s);
    for (const char* link : {"M4.mzf", "linked.mzf", "M5.mzf"})
        EXPECT_TRUE(fs::is_symlink(folder / "data" / link)) << link << " was replaced";
    EXPECT_EQ(read("M4.mzf"), "12\r\n4\r\n");
    EXPECT_EQ(read("M5.mzf"), "12\r\n4\r\n");
    EXPECT_EQ(fs::status(shared / "M4.mzf").permissions(), fs::perms(0640));
    // Three links in one folder and two real files in the other; a temporary file left in either
    // would raise its count.
    EXPECT_EQ(filesIn(folder / "data"), 3u) << "a temporary file was left behind";
    EXPECT_EQ(filesIn(shared), 2u) << "a temporary file was left behind";
}

// One case: whether the file exists beforehand, whether writing to it is refused as well, and the
// message expected. The folder itself is refused in all cases.
struct Refusal {
    const char* name;
    bool fileExists;
    bool fileRefused;
    const char* message; // nullptr: the write succeeds
};

void PrintTo(const Refusal& refusal, std::ostream* out) {
    *out << refusal.name;
}

// Adds the parameter to the existing fixture, so its folder and helpers are shared; a class
// derived from TestWithParam would bring a second test base.
class FolderTakingNoNewFile : public RecordFiles, public ::testing::WithParamInterface<Refusal> {};

// In a data folder where the player may not create files, a file the player may write is still
// written, in place; there is nothing else to write.
TEST_P(FolderTakingNoNewFile, WritesAWritableFileInPlace) {
    if (GetParam().fileExists) write("S.txt", "12\r\n7\r\n");
    std::vector<std::string> refused = {(folder / "data").string()};
    if (GetParam().fileRefused) refused.push_back(path("S.txt"));
    // The refusals stay in force beyond the writer that meets them, so they are lifted right after
    // the write. messageOf catches the expected error, which lets that line run after a failed
    // write too.
    LineWriter::refuseWritingTo(refused);
    // Without a file this stays zero, which does no harm: the inode is compared just in the case
    // where the write succeeds, and there the file exists.
    struct stat before {};
    ::stat(path("S.txt").c_str(), &before);
    s.MazeCount = 13;
    s.MazeNo = 13;
    const std::string message = messageOf([&] { writeSettingsRecord(path("S.txt"), s); });
    LineWriter::refuseWritingTo({});
    if (!GetParam().message) {
        EXPECT_EQ(message, "no error");
        EXPECT_EQ(read("S.txt"), "13\r\n13\r\n");
        struct stat after {};
        ::stat(path("S.txt").c_str(), &after);
        // Equal inode numbers show that the same file received the bytes; a temporary file renamed
        // over it would have brought another number.
        EXPECT_EQ(after.st_ino, before.st_ino) << "the file was replaced, not written in place";
    } else {
        EXPECT_EQ(message, GetParam().message);
        // A refused write must neither create the file nor remove it.
        EXPECT_EQ(fs::exists(path("S.txt")), GetParam().fileExists);
        if (GetParam().fileExists) {
            EXPECT_EQ(read("S.txt"), "12\r\n7\r\n");
        }
    }
    EXPECT_EQ(filesIn(folder / "data"), GetParam().fileExists ? 1u : 0u);
}

// With the folder refused, success depends on an existing file that can be written. A file that
// would have to be created and one that refuses writing end with the same message.
INSTANTIATE_TEST_SUITE_P(
    Files, FolderTakingNoNewFile,
    ::testing::Values(Refusal{"WritableFile", true, false, nullptr},
                      Refusal{"NoFile", false, false, "ファイルへのアクセスが拒否されました"},
                      Refusal{"ReadOnlyFile", true, true, "ファイルへのアクセスが拒否されました"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace kelmo
