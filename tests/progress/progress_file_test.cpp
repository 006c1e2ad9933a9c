// SPDX-License-Identifier: MIT
// The progress file on disk: a missing file, a damaged one set aside, a damaged entry kept, whole
// writes, and two games writing to one file.

// own
#include "progress/progress_file.h"
#include "progress/progress_json.h"

// Qt
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QTemporaryDir>

// GoogleTest
#include <gtest/gtest.h>

namespace kelmo {
namespace {

// Runs ProgressFile against a real folder that is made for each test and removed with it. Because
// the folder starts empty, files() shows the whole effect of a load or an update, including
// damaged files set aside and stray lock or temporary files. Tests plant raw bytes or go through
// load, update and catchUp, then look at the disk with read, decodeProgress or a second
// ProgressFile. What the player would be told goes to stderr, which is captured where the wording
// matters.
class ProgressFileTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    std::string path() const { return (dir.path() + "/progress.json").toStdString(); }
    // Sorted by name, so progress.json comes before progress.json.damaged-..., and a test can take
    // names[1] as the file set aside.
    QStringList files() const { return QDir(dir.path()).entryList(QDir::Files, QDir::Name); }
    // A failed assertion leaves only this helper, not the test that called it. The bytes are
    // flushed when f closes at the end of the scope.
    void write(const QByteArray& bytes) const {
        QFile f(QString::fromStdString(path()));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QByteArray read(const QString& name) const {
        QFile f(dir.path() + "/" + name);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

TEST_F(ProgressFileTest, AMissingFileIsAnEmptyRecordWithoutAWord) {
    ::testing::internal::CaptureStderr();
    ProgressFile file(path());
    EXPECT_TRUE(file.load().entries().empty());
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_TRUE(files().isEmpty());
}

TEST_F(ProgressFileTest, ADamagedFileIsSetAsideWithAMessage) {
    // The text stops right after a colon, so it cannot parse as JSON at all, unlike a file with
    // one bad entry.
    const QByteArray damaged = R"({"format": "kelmo-progress", "version": 1, "mazes": {"k": )";
    write(damaged);
    ::testing::internal::CaptureStderr();
    ProgressFile file(path());
    EXPECT_TRUE(file.load().entries().empty());
    const std::string message = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(message.find(path()), std::string::npos) << message;
    EXPECT_NE(message.find("not JSON"), std::string::npos) << message;

    const QStringList names = files();
    ASSERT_EQ(names.size(), 1) << names.join(", ").toStdString();
    EXPECT_TRUE(names[0].startsWith("progress.json.damaged-")) << names[0].toStdString();
    EXPECT_EQ(read(names[0]), damaged) << "the player's file is kept as it was";

    ProgressBook book;
    book.recordSolution("k", 9, 3, 1, "rrR", "d");
    EXPECT_TRUE(file.update(book)) << "a fresh record may be written once the old one is aside";
    EXPECT_EQ(files().size(), 2);
}

TEST_F(ProgressFileTest, ASecondDamagedFileDoesNotReplaceTheFirstSetAside) {
    write("one");
    // This load moves "one" out of the way, which leaves the path free for the second damaged
    // file.
    ProgressFile(path()).load();
    write("two");
    ::testing::internal::CaptureStderr();
    // It follows the first load at once, so the two set-aside names have to differ even when
    // hardly any time has passed.
    ProgressFile(path()).load();
    ::testing::internal::GetCapturedStderr();
    const QStringList names = files();
    ASSERT_EQ(names.size(), 2) << names.join(", ").toStdString();
    QStringList contents{read(names[0]), read(names[1])};
    // The order of the names need not be the order in which the files were set aside, so the
    // contents are compared sorted.
    contents.sort();
    EXPECT_EQ(contents, (QStringList{"one", "two"}));
}

TEST_F(ProgressFileTest, SavesWholeAndLeavesNoTemporaryFile) {
    ProgressBook book;
    book.recordSolution("4x3:1111/1326/1111", 9, 2, 1, "rR", "d");
    ProgressFile file(path());
    ASSERT_TRUE(file.update(book));
    EXPECT_EQ(files(), QStringList{"progress.json"}) << "nor a lock file";
    std::string why;
    const auto back = decodeProgress(read("progress.json"), why);
    ASSERT_TRUE(back) << why;
    EXPECT_EQ(back->book.find("4x3:1111/1326/1111")->bestMoves, "rR");
    // A new object has nothing in memory, so this entry can come only from the disk.
    EXPECT_EQ(ProgressFile(path()).load().entries().size(), 1u);
}

TEST_F(ProgressFileTest, AFolderThatIsMissingIsToldNotThrown) {
    // The folder "gone" is never created, so nothing can be written in it; update has to return
    // false and must not throw.
    ProgressFile file((dir.path() + "/gone/progress.json").toStdString());
    ProgressBook book;
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(file.update(book));
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("cannot write"), std::string::npos);
}

TEST_F(ProgressFileTest, TwoGamesWritingInTurnKeepBothRecords) {
    ProgressFile first(path()), second(path());
    // Both games load before either writes, so neither book knows what the other is about to keep.
    ProgressBook a = first.load(), b = second.load();
    a.noteSeen("ma", 10);
    b.recordSolution("mb", 20, 3, 1, "rrR", "b");
    ASSERT_TRUE(second.update(b));
    // Here a has only seen "ma". Its solution arrives through the callback and "mb" through the
    // merge with the file that second has just written, so both end up in a and on disk.
    ASSERT_TRUE(first.update(
        a, [](ProgressBook& book) { book.recordSolution("ma", 10, 2, 1, "rR", "a"); }));
    EXPECT_NE(a.find("mb"), nullptr) << "the record in memory is the merged one";
    std::string why;
    const auto both = decodeProgress(read("progress.json"), why);
    ASSERT_TRUE(both) << why;
    EXPECT_EQ(both->book.find("ma")->bestMoves, "rR");
    EXPECT_EQ(both->book.find("mb")->bestMoves, "rrR");

    // The other game learns of "ma" without writing, as when its chooser opens.
    EXPECT_EQ(b.find("ma"), nullptr);
    second.catchUp(b);
    ASSERT_NE(b.find("ma"), nullptr);
    EXPECT_EQ(b.find("ma")->bestMoves, "rR");
}

TEST_F(ProgressFileTest, ALockHeldByAnotherGameFailsTheWriteSoon) {
    // The lock's name is the progress file's path with ".lock" added; a lock under another name
    // would not hold up the update.
    QLockFile other(QString::fromStdString(path() + ".lock"));
    ASSERT_TRUE(other.tryLock(0));
    // The second argument keeps the wait for the lock short. The check on the clock below is far
    // looser, so that a slow machine passes but an endless wait does not.
    ProgressFile file(path(), 200);
    ProgressBook book;
    ::testing::internal::CaptureStderr();
    QElapsedTimer clock;
    clock.start();
    // The callback is applied to the book even though the write fails, so the caller loses
    // nothing.
    EXPECT_FALSE(file.update(book, [](ProgressBook& b) { b.noteSeen("k", 9); }));
    EXPECT_LT(clock.elapsed(), 5000);
    const std::string message = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(message.find("cannot write " + path()), std::string::npos) << message;
    EXPECT_NE(message.find("another game"), std::string::npos) << message;
    EXPECT_NE(book.find("k"), nullptr) << "the change is kept in memory all the same";
    EXPECT_FALSE(QFile::exists(QString::fromStdString(path())));

    other.unlock();
    // No change is passed this time: the limit of 9 kept from the failed update is what reaches
    // the file.
    EXPECT_TRUE(file.update(book));
    EXPECT_EQ(ProgressFile(path()).load().find("k")->firstLimit, 9);
}

TEST_F(ProgressFileTest, ADamagedEntryIsToldByNameAndKeptUntilASolutionReplacesIt) {
    // "bad" claims to be solved but has no steps, pushes, date or moves; "good" is unsolved and
    // needs none of them.
    const QByteArray text = R"({"format": "kelmo-progress", "version": 1, "mazes": {
        "bad": {"solved": true, "firstLimit": 5}, "good": {"solved": false, "firstLimit": 7}}})";
    write(text);
    ProgressFile file(path());
    ::testing::internal::CaptureStderr();
    ProgressBook book = file.load();
    std::string message = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(message.find("the maze bad is damaged"), std::string::npos) << message;
    EXPECT_EQ(message.find("good"), std::string::npos) << message;
    EXPECT_NE(book.find("good"), nullptr);

    // An update without a change must carry the damaged entry through. Writing just the entries
    // that were understood would drop it here.
    ASSERT_TRUE(file.update(book));
    EXPECT_EQ(files(), QStringList{"progress.json"}) << "nothing to set aside yet";
    EXPECT_NE(read("progress.json").indexOf(R"("bad")"), -1);

    ::testing::internal::CaptureStderr();
    // Now the solution overwrites the damaged entry, which would be lost for good, so the old file
    // is first set aside and the folder holds two files.
    ASSERT_TRUE(
        file.update(book, [](ProgressBook& b) { b.recordSolution("bad", 5, 3, 1, "rrR", "d"); }));
    message = ::testing::internal::GetCapturedStderr();
    const QStringList names = files();
    ASSERT_EQ(names.size(), 2) << names.join(", ").toStdString();
    EXPECT_EQ(QJsonDocument::fromJson(read(names[1])).object()["mazes"].toObject()["bad"],
              (QJsonObject{{"solved", true}, {"firstLimit", 5}}))
        << "the file as it was, with the damaged entry, is kept";
    EXPECT_NE(message.find(names[1].toStdString()), std::string::npos) << message;
    EXPECT_EQ(ProgressFile(path()).load().find("bad")->bestMoves, "rrR");
}

} // namespace
} // namespace kelmo
