// SPDX-License-Identifier: MIT
// The progress file on disk: a missing file, a damaged one set aside, whole writes.

// own
#include "progress/progress_file.h"
#include "progress/progress_json.h"

// Qt
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

// GoogleTest
#include <gtest/gtest.h>

namespace kelmo {
namespace {

class ProgressFileTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    std::string path() const { return (dir.path() + "/progress.json").toStdString(); }
    QStringList files() const { return QDir(dir.path()).entryList(QDir::Files, QDir::Name); }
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
    EXPECT_TRUE(file.save(book)) << "a fresh record may be written once the old one is aside";
    EXPECT_EQ(files().size(), 2);
}

TEST_F(ProgressFileTest, ASecondDamagedFileDoesNotReplaceTheFirstSetAside) {
    write("one");
    ProgressFile(path()).load();
    write("two");
    ::testing::internal::CaptureStderr();
    ProgressFile(path()).load();
    ::testing::internal::GetCapturedStderr();
    const QStringList names = files();
    ASSERT_EQ(names.size(), 2) << names.join(", ").toStdString();
    QStringList contents{read(names[0]), read(names[1])};
    contents.sort();
    EXPECT_EQ(contents, (QStringList{"one", "two"}));
}

TEST_F(ProgressFileTest, SavesWholeAndLeavesNoTemporaryFile) {
    ProgressBook book;
    book.recordSolution("4x3:1111/1326/1111", 9, 2, 1, "rR", "d");
    ProgressFile file(path());
    ASSERT_TRUE(file.save(book));
    EXPECT_EQ(files(), QStringList{"progress.json"});
    std::string why;
    const auto back = decodeProgress(read("progress.json"), why);
    ASSERT_TRUE(back) << why;
    EXPECT_EQ(back->find("4x3:1111/1326/1111")->bestMoves, "rR");
    EXPECT_EQ(ProgressFile(path()).load().entries().size(), 1u);
}

TEST_F(ProgressFileTest, AFolderThatIsMissingIsToldNotThrown) {
    ProgressFile file((dir.path() + "/gone/progress.json").toStdString());
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(file.save(ProgressBook{}));
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("cannot write"), std::string::npos);
}

} // namespace
} // namespace kelmo
