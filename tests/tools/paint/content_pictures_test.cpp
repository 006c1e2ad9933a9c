// SPDX-License-Identifier: MIT
// The generated picture folder: every file each theme loads is there, is a 24-bit bitmap of
// the right size, and the board pieces of a theme can be told apart at a glance.
// own
#include "display/man_on_storage.h"

// Qt
#include <QDir>
#include <QFile>
#include <QImage>

// std
#include <array>
#include <utility>
#include <cstdlib>
#include <iterator>
#include <cmath>
#include <ostream>
#include <string>

// GoogleTest
#include <gtest/gtest.h>

namespace {

// The picture files of each theme, in loading order: completion, man left, up, right, down,
// wall, box, goal, game over, floor, side panel.
struct ThemeFiles {
    int theme;
    std::array<const char*, 11> files;
};

constexpr std::array<ThemeFiles, 7> themeFiles{{
    {1,
     {"Champ.bmp", "Lme.bmp", "Ume.bmp", "Rme.bmp", "Dme.bmp", "ice.bmp", "ni.bmp", "PL.bmp",
      "Bad.bmp", "back.bmp", "Purikyua.bmp"}},
    {2,
     {"Champ.bmp", "CatLeft.bmp", "CatUp.bmp", "CatRight.bmp", "CatDown.bmp", "FishBone.bmp",
      "FishCan.bmp", "GLocate.bmp", "Bad.bmp", "GBack.bmp", "neko.bmp"}},
    {3,
     {"Champ.bmp", "BacL.bmp", "BacU.bmp", "BacR.bmp", "BacD.bmp", "Fusm.bmp", "Tans.bmp", "RL.bmp",
      "Bad.bmp", "RB.bmp", "Purikyua.bmp"}},
    {4,
     {"Champ.bmp", "ErzaL.bmp", "ErzaU.bmp", "ErzaR.bmp", "ErzaD.bmp", "mominoki.bmp", "yuki.bmp",
      "Pl.bmp", "Bad.bmp", "Back.bmp", "AnaYuki.bmp"}},
    {5,
     {"Champ.bmp", "SantaL.bmp", "SantaU.bmp", "SantaR.bmp", "SantaD.bmp", "House.bmp",
      "present.bmp", "PL.bmp", "Bad.bmp", "Back.bmp", "neko.bmp"}},
    {6,
     {"Champ.bmp", "AnaL.bmp", "AnaU.bmp", "AnaR.bmp", "AnaD.bmp", "AnaTokei.bmp",
      "Anakakigori.bmp", "AnaLocate.bmp", "Bad.bmp", "AnaBack.bmp", "AnaGirl.bmp"}},
    {7,
     {"Champ.bmp", "MeiL.bmp", "MeiU.bmp", "MeiR.bmp", "MeiD.bmp", "Totoro.bmp", "Makrokrosuke.bmp",
      "GreenLocate.bmp", "Bad.bmp", "BackGreen.bmp", "nekoBas.bmp"}},
}};

// Names the theme in failure messages instead of dumping the row's bytes.
void PrintTo(const ThemeFiles& row, std::ostream* out) {
    *out << "theme " << row.theme;
}

enum { Cleared = 0, Wall = 5, Box = 6, Goal = 7, GameOver = 8, Floor = 9, Panel = 10 };

QSize expectedSize(int slot) {
    if (slot == Cleared || slot == GameOver) return {128, 72};
    if (slot == Panel) return {121, 81};
    return {48, 48};
}

// The game looks a name up exactly first, then without regard to letter case.
QString resolve(const QString& name) {
    const QDir folder(KELMO_PLAY_TEMPLATE "/Bmp");
    if (folder.exists(name)) return folder.filePath(name);
    for (const QString& entry : folder.entryList(QDir::Files))
        if (entry.compare(name, Qt::CaseInsensitive) == 0) return folder.filePath(entry);
    return {};
}

struct MeanColour {
    double r = 0, g = 0, b = 0;
    double distance(const MeanColour& o) const {
        return std::sqrt((r - o.r) * (r - o.r) + (g - o.g) * (g - o.g) + (b - o.b) * (b - o.b));
    }
};

MeanColour meanColour(const QString& path) {
    const QImage image = QImage(path).convertToFormat(QImage::Format_RGB32);
    MeanColour mean;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            mean.r += qRed(pixel);
            mean.g += qGreen(pixel);
            mean.b += qBlue(pixel);
        }
    const double count = double(image.width()) * image.height();
    return {mean.r / count, mean.g / count, mean.b / count};
}

// Brightness as a greyscale screen shows it (and much as an eye that mixes up hues sees it):
// Rec. 601 luma, 0..255.
double luma(QRgb pixel) {
    return 0.299 * qRed(pixel) + 0.587 * qGreen(pixel) + 0.114 * qBlue(pixel);
}

// The mean brightness of what a tile shows over the floor: its pixels that differ from the
// floor tile's. A piece drawn on the floor is judged by itself, not by the floor around it.
double pieceBrightness(const QImage& tile, const QImage& floor) {
    double sum = 0;
    int count = 0;
    for (int y = 0; y < tile.height(); ++y)
        for (int x = 0; x < tile.width(); ++x) {
            const QRgb pixel = tile.pixel(x, y);
            if (std::abs(luma(pixel) - luma(floor.pixel(x, y))) < 4 &&
                std::abs(qRed(pixel) - qRed(floor.pixel(x, y))) < 8)
                continue;
            sum += luma(pixel);
            ++count;
        }
    return count ? sum / count : -1000;
}

double meanBrightness(const QImage& image) {
    double sum = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            sum += luma(image.pixel(x, y));
    return sum / (double(image.width()) * image.height());
}

class ThemePictures : public testing::TestWithParam<ThemeFiles> {};

void expectPlain24BitBitmap(const QString& name, QSize size) {
    SCOPED_TRACE(name.toStdString());
    const QString path = resolve(name);
    ASSERT_FALSE(path.isEmpty()) << "missing from Bmp/";
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray header = file.read(54);
    ASSERT_EQ(header.size(), 54);
    EXPECT_EQ(header.left(2), QByteArray("BM"));
    EXPECT_EQ(quint8(header[28]) | quint8(header[29]) << 8, 24) << "bits per pixel";
    EXPECT_EQ(header.mid(30, 4), QByteArray(4, '\0')) << "compression";
    const QImage image(path, "BMP");
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), size);
}

TEST_P(ThemePictures, EveryFileIsAPlain24BitBitmapOfItsSize) {
    for (int slot = 0; slot < 11; ++slot)
        expectPlain24BitBitmap(GetParam().files[slot], expectedSize(slot));
}

// With English captions a win and a loss show banners of their own, beside the theme's and in
// their style: the same sky and confetti round a different text.
TEST(EnglishBanners, LieBesideTheThemesOwnInTheirStyle) {
    const std::pair<const char*, const char*> pairs[] = {{"Champ_en.bmp", "Champ.bmp"},
                                                         {"Bad_en.bmp", "Bad.bmp"}};
    for (const auto& [english, japanese] : pairs) {
        expectPlain24BitBitmap(english, {128, 72});
        const QImage ours(resolve(english)), theirs(resolve(japanese));
        ASSERT_EQ(ours.size(), theirs.size()) << english;
        int differing = 0;
        for (int y = 0; y < ours.height(); ++y)
            for (int x = 0; x < ours.width(); ++x)
                differing += ours.pixel(x, y) != theirs.pixel(x, y);
        EXPECT_GT(differing, ours.width() * ours.height() / 20) << english << ": another text";
        EXPECT_EQ(ours.pixel(2, 2), theirs.pixel(2, 2)) << english << ": the same sky";
    }
}

// Players must tell walls, boxes and the floor apart; a mix-up of colours in a theme's
// palette, or a piece drawn on the wrong background, shows up here.
TEST_P(ThemePictures, WallBoxAndFloorDifferClearly) {
    constexpr double clearDifference = 40; // distance of mean RGB colours, 0..441
    const auto mean = [&](int slot) { return meanColour(resolve(GetParam().files[slot])); };
    const MeanColour wall = mean(Wall), box = mean(Box), floor = mean(Floor);
    EXPECT_GT(wall.distance(box), clearDifference) << "wall against box";
    EXPECT_GT(wall.distance(floor), clearDifference) << "wall against floor";
    EXPECT_GT(box.distance(floor), clearDifference / 2) << "box against floor";
}

// In greyscale, or to a player who cannot tell the theme's hues apart, the wall, the box, the
// storage place and the floor must still differ in brightness, each from each: every piece
// stands out from the floor, and the pieces, which also differ in shape, from one another.
TEST_P(ThemePictures, PiecesDifferInBrightness) {
    constexpr double fromFloor = 20, fromPiece = 12; // of 255
    const auto image = [&](int slot) {
        return QImage(resolve(GetParam().files[slot])).convertToFormat(QImage::Format_RGB32);
    };
    const QImage floor = image(Floor);
    struct Piece {
        const char* name;
        double brightness;
    };
    const Piece pieces[] = {{"wall", pieceBrightness(image(Wall), floor)},
                            {"box", pieceBrightness(image(Box), floor)},
                            {"storage place", pieceBrightness(image(Goal), floor)},
                            {"floor", meanBrightness(floor)}};
    for (std::size_t a = 0; a < std::size(pieces); ++a)
        for (std::size_t b = a + 1; b < std::size(pieces); ++b)
            EXPECT_GE(std::abs(pieces[a].brightness - pieces[b].brightness),
                      b + 1 == std::size(pieces) ? fromFloor : fromPiece)
                << pieces[a].name << " " << pieces[a].brightness << " against " << pieces[b].name
                << " " << pieces[b].brightness;
}

// How far a figure stands out from the floor it is drawn on, in greyscale: the mean brightness
// difference, pixel by pixel, between the tile and the bare floor, over the pixels the figure
// covers. Dark and light parts both count, so an outline helps as much as a dark coat.
double figureSeparation(const QImage& tile, const QImage& floor) {
    double sum = 0;
    int count = 0;
    for (int y = 0; y < tile.height(); ++y)
        for (int x = 0; x < tile.width(); ++x) {
            const double difference = std::abs(luma(tile.pixel(x, y)) - luma(floor.pixel(x, y)));
            if (difference < 4 && std::abs(qRed(tile.pixel(x, y)) - qRed(floor.pixel(x, y))) < 8)
                continue;
            sum += difference;
            ++count;
        }
    return count ? sum / count : 0;
}

// The share of a tile's pixels whose brightness lies at least `apart` from the floor's mean.
double shareApartFrom(const QImage& tile, double floorBrightness, double apart) {
    int count = 0;
    for (int y = 0; y < tile.height(); ++y)
        for (int x = 0; x < tile.width(); ++x)
            if (std::abs(luma(tile.pixel(x, y)) - floorBrightness) >= apart) ++count;
    return double(count) / (tile.width() * tile.height());
}

// The man is the piece the player follows: in greyscale he stands out from the floor in every
// facing, and a wall is a solid block, not a thing lying on the floor, in every theme.
TEST_P(ThemePictures, ManAndWallsStandOutFromTheFloorInGreyscale) {
    constexpr double manFromFloor = 65;   // mean difference under the man, of 255
    constexpr double wallCoverage = 0.85; // share of the wall tile clearly unlike the floor
    const auto image = [&](int slot) {
        return QImage(resolve(GetParam().files[slot])).convertToFormat(QImage::Format_RGB32);
    };
    const QImage floor = image(Floor);
    for (int slot = 1; slot <= 4; ++slot) {
        const double separation = figureSeparation(image(slot), floor);
        EXPECT_GE(separation, manFromFloor) << GetParam().files[slot];
    }
    const double coverage = shareApartFrom(image(Wall), meanBrightness(floor), 20);
    EXPECT_GE(coverage, wallCoverage) << GetParam().files[Wall];
}

// Standing on a storage place, the man is drawn over it: in greyscale the tile differs clearly
// from the man on the floor, and still shows the man over the bare storage place.
TEST_P(ThemePictures, AManOnAStoragePlaceIsToldFromAManOnTheFloor) {
    constexpr double apart = 20;    // of 255, in greyscale
    constexpr double changed = 0.2; // share of the tile
    const auto image = [&](int slot) {
        return QImage(resolve(GetParam().files[slot])).convertToFormat(QImage::Format_RGB32);
    };
    const QImage floor = image(Floor), goal = image(Goal);
    const auto shareDiffering = [&](const QImage& a, const QImage& b) {
        int count = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
                count += std::abs(luma(a.pixel(x, y)) - luma(b.pixel(x, y))) >= apart;
        return double(count) / (a.width() * a.height());
    };
    for (int slot = 1; slot <= 4; ++slot) {
        SCOPED_TRACE(GetParam().files[slot]);
        const QImage man = image(slot);
        const QImage onStorage =
            kelmo::manOnStorageLook(man, goal, floor).convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(onStorage.size(), man.size());
        EXPECT_GE(shareDiffering(onStorage, man), changed) << "against the man on the floor";
        EXPECT_GE(shareDiffering(onStorage, goal), changed) << "against the bare storage place";
    }
}

INSTANTIATE_TEST_SUITE_P(AllThemes, ThemePictures, testing::ValuesIn(themeFiles),
                         [](const testing::TestParamInfo<ThemeFiles>& info) {
                             return "Theme" + std::to_string(info.param.theme);
                         });

} // namespace
