// SPDX-License-Identifier: MIT
// Pictures as the themes load them: a file that cannot be read whole is a read failure that
// names the picture, never a picture drawn in black.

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
#include <string>

namespace kelmo {
namespace {

namespace fs = std::filesystem;

struct Cut {
    const char* name;
    QImage::Format format;
    int keepBytes; // negative: counted back from the end of the file
    const char* message;
};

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
    const int keep = GetParam().keepBytes < 0 ? size + GetParam().keepBytes : GetParam().keepBytes;
    fs::resize_file(path, static_cast<std::uintmax_t>(keep));

    TBitmap picture;
    picture.SetSize(48, 48);
    try {
        picture.LoadFromFile(path);
        FAIL() << "a picture cut to " << keep << " of " << size << " bytes loaded";
    } catch (const InOutError& error) {
        EXPECT_EQ(error.what(), GetParam().message + path);
    }
    EXPECT_EQ(picture.image().pixelColor(0, 0), Qt::white) << "the slot kept its picture";
}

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
    picture.LoadFromFile(path);
    EXPECT_EQ(picture.Width(), 128);
    EXPECT_EQ(picture.Height(), 72);
    EXPECT_EQ(picture.image().pixelColor(127, 71), QColor(10, 120, 240));
}

} // namespace
} // namespace kelmo
