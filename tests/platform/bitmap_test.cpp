// SPDX-License-Identifier: MIT
// Pictures as the themes load them: a file that cannot be read whole is a read failure that
// names the picture, never a picture drawn in black, and a few bytes never cost much memory.

// own
#include "platform/bitmap.h"
#include "core/run_time_error.h"

// Qt
#include <QImage>
#include <QTemporaryDir>

// GoogleTest
#include <gtest/gtest.h>

// std
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/resource.h>

namespace kelmo {
namespace {

namespace fs = std::filesystem;

// Writes damaged and whole BMP files to a temporary folder and checks what TBitmap::LoadFromFile
// makes of them. A Cut describes one shortened file: the pixel format it is saved in, how many
// bytes stay, and the text expected in front of the path in the error. CutPicture runs once for
// each Cut listed in the Files suite. Two plain tests add a whole file and a tiny one whose
// headers claim a huge picture, where the growth of the process's peak memory is measured too.
struct Cut {
    const char* name;
    QImage::Format format;
    int keepBytes; // negative: counted back from the end of the file
    const char* message;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in Cut's namespace; without
// it a failure would print the struct as raw bytes.
void PrintTo(const Cut& cut, std::ostream* out) {
    *out << cut.name;
}

class CutPicture : public ::testing::TestWithParam<Cut> {};

TEST_P(CutPicture, IsAReadFailureNamingThePicture) {
    QTemporaryDir folder;
    const std::string path = folder.filePath(QStringLiteral("yuki.bmp")).toStdString();
    QImage image(48, 48, GetParam().format);
    image.fill(QColor(200, 30, 60));
    ASSERT_TRUE(image.save(QString::fromStdString(path), "BMP"));
    const auto size = static_cast<int>(fs::file_size(path));
    // A negative count is taken off the end: -1 leaves size - 1 bytes. -48 * 24 removes 1152 of
    // the 48 * 48 = 2304 bytes of an 8-bit picture, half its pixels.
    const int keep = GetParam().keepBytes < 0 ? size + GetParam().keepBytes : GetParam().keepBytes;
    fs::resize_file(path, static_cast<std::uintmax_t>(keep));

    TBitmap picture;
    // Gives the bitmap an earlier, white picture. The file is filled with another colour, so the
    // last check can tell whether a failed load touched it.
    picture.SetSize(48, 48);
    // Caught by hand instead of with EXPECT_THROW because the text is compared as well, full path
    // included.
    try {
        picture.LoadFromFile(path);
        FAIL() << "a picture cut to " << keep << " of " << size << " bytes loaded";
    } catch (const InOutError& error) {
        EXPECT_EQ(error.what(), GetParam().message + path);
    }
    EXPECT_EQ(picture.image().pixelColor(0, 0), Qt::white) << "the slot kept its picture";
}

// The headers of these files take 14 + 40 = 54 bytes. A cut at 100 leaves them whole and loses
// pixels, while a cut at 30 falls inside them, hence the different message.
INSTANTIATE_TEST_SUITE_P(Files, CutPicture,
                         ::testing::Values(Cut{"TrueColourAt100Bytes", QImage::Format_RGB888, 100,
                                               "ビットマップ ファイルが途中で切れています: "},
                                           Cut{"TrueColourOneByteShort", QImage::Format_RGB32, -1,
                                               "ビットマップ ファイルが途中で切れています: "},
                                           Cut{"PaletteHalfThePixels", QImage::Format_Indexed8,
                                               -48 * 24,
                                               "ビットマップ ファイルが途中で切れています: "},
                                           Cut{"InsideTheHeader", QImage::Format_RGB888, 30,
                                               "ビットマップ イメージが無効です: "}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Picture, AWholeFileLoadsAtItsOwnSize) {
    QTemporaryDir folder;
    const std::string path = folder.filePath(QStringLiteral("Champ.bmp")).toStdString();
    QImage image(128, 72, QImage::Format_RGB888);
    image.fill(QColor(10, 120, 240));
    ASSERT_TRUE(image.save(QString::fromStdString(path), "BMP"));
    TBitmap picture;
    // No SetSize comes first, so the width and height can only be the file's own.
    picture.LoadFromFile(path);
    EXPECT_EQ(picture.Width(), 128);
    EXPECT_EQ(picture.Height(), 72);
    EXPECT_EQ(picture.image().pixelColor(127, 71), QColor(10, 120, 240));
}

// On Linux ru_maxrss is in kilobytes and is a high-water mark: it never falls when memory is
// freed.
long peakMemoryKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

TEST(Picture, AFewBytesClaimingAHugePictureAreRefusedWithoutFillingMemory) {
    // Found by fuzzing: 27 bytes whose headers claim a picture of hundreds of megabytes.
    const unsigned char bytes[] = {0x42, 0x4d, 0x00, 0x3c, 0x00, 0x00, 0x00, 0x00, 0x00,
                                   0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x60, 0x60,
                                   0x00, 0x03, 0x7e, 0x80, 0x01, 0x00, 0x18, 0x00, 0x00};
    QTemporaryDir folder;
    const std::string path = folder.filePath(QStringLiteral("ice.bmp")).toStdString();
    // The temporary stream closes at the end of this statement, so the bytes are on file before
    // the load.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes), sizeof bytes);

    const long before = peakMemoryKilobytes();
    TBitmap picture;
    EXPECT_THROW(picture.LoadFromFile(path), InOutError);
    // Memory taken and given back during the load still counts, as the peak stays up. The limit is
    // 64 * 1024 kilobytes, 64 megabytes.
    EXPECT_LT(peakMemoryKilobytes() - before, 64 * 1024) << "kilobytes taken for a refused picture";
}

} // namespace
} // namespace kelmo
