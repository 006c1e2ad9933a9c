// SPDX-License-Identifier: MIT
// The board as the player sees it at a scale: the copy kept at the shown scale, scaled again only
// where the picture changed, never drifts from the picture scaled afresh; and what the window
// shows after a move, an undo, a theme, a zoom, a resize or the original look is the retained
// image at the shown scale.

// own
#include "game_window.h"
#include "view_room.h"
#include "options/option_values.h"
#include "view/scaled_copy.h"
#include "view/scaled_view.h"

// GoogleTest
#include <gtest/gtest.h>

// Qt
#include <QCoreApplication>
#include <QPainter>
#include <QScreen>

// std
#include <algorithm>
#include <cmath>
#include <string>

namespace kelmo::testing {
namespace {

// What smoothing may change in a channel (as the real-window test allows): 12% of 255.
constexpr int SmoothingTolerance = 31;

// A picture with detail in every pixel, so that a pixel read from the wrong place shows.
QImage patterned(int width, int height) {
    QImage picture(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.setPixel(x, y, qRgb((x * 37) & 255, (y * 91) & 255, (x * y + 17) & 255));
    return picture;
}

int channelDifference(QRgb a, QRgb b) {
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                     std::abs(qBlue(a) - qBlue(b))});
}

// The first pixel of `area` where the two differ by more than `tolerance`, as text; empty when
// none does.
std::string firstDifference(const QImage& shown, QPoint shownAt, const QImage& expected,
                            const QRect& area, int tolerance) {
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb seen = shown.pixel(shownAt + QPoint(x, y)), wanted = expected.pixel(x, y);
            if (channelDifference(seen, wanted) > tolerance)
                return "pixel (" + std::to_string(x) + ", " + std::to_string(y) + ") shows " +
                       QColor(seen).name().toStdString() + ", expected " +
                       QColor(wanted).name().toStdString();
        }
    return {};
}

class CopyAtScale : public ::testing::TestWithParam<double> {};

TEST_P(CopyAtScale, ChangedPartsMatchThePictureScaledAfresh) {
    const double scale = GetParam();
    QImage picture = patterned(200, 150);
    ScaledCopy copy;
    copy.At(picture, scale);
    // A tile, single pixels, the corners and edges, and two changes before one use.
    const QRect changes[][2] = {
        {QRect(48, 48, 48, 48), {}},  {QRect(100, 3, 1, 1), {}},
        {QRect(0, 0, 7, 5), {}},      {QRect(193, 143, 7, 7), {}},
        {QRect(0, 70, 200, 2), {}},   {QRect(20, 20, 30, 10), QRect(45, 25, 30, 30)},
        {QRect(150, 0, 50, 150), {}},
    };
    int colour = 0;
    for (const auto& pair : changes) {
        for (const QRect& rect : pair) {
            if (rect.isNull()) continue;
            QPainter(&picture).fillRect(rect, QColor::fromHsv((colour += 47) % 360, 200, 220));
            copy.Changed(rect);
        }
        const QImage fresh = scaledPicture(picture, scale);
        const QImage& kept = copy.At(picture, scale);
        ASSERT_EQ(kept.size(), fresh.size());
        EXPECT_EQ(firstDifference(kept, {}, fresh, fresh.rect(), 0), "")
            << "after drawing on (" << pair[0].x() << ", " << pair[0].y() << ") " << pair[0].width()
            << " × " << pair[0].height();
    }

    // A picture of another size starts afresh.
    picture = patterned(120, 90);
    EXPECT_EQ(copy.At(picture, scale).size(), scaledPicture(picture, scale).size());
}

TEST_P(CopyAtScale, ScalesAsQtDoes) {
    const double scale = GetParam();
    const QImage picture = patterned(200, 150);
    const QImage ours = scaledPicture(picture, scale);
    QImage qts(ours.size(), QImage::Format_RGB32);
    QPainter painter(&qts);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, !wholeScale(scale));
    painter.scale(scale, scale);
    painter.drawImage(0, 0, picture);
    painter.end();
    // Qt's smoothing rounds a little differently; whole scales are pixel for pixel.
    const int tolerance = wholeScale(scale) ? 0 : 8;
    EXPECT_EQ(firstDifference(ours, {}, qts, ours.rect().adjusted(0, 0, -1, -1), tolerance), "");
}

// The wide vector path (where the processor has it) and the narrower ones work out the same
// pixels, across every column's weight and at the picture's last column and row.
TEST_P(CopyAtScale, WideAndNarrowPathsScaleTheSame) {
    const double scale = GetParam();
    const QImage picture = patterned(203, 151);
    const QImage wide = scaledPicture(picture, scale);
    allowWideVectors(false);
    const QImage narrow = scaledPicture(picture, scale);
    allowWideVectors(true);
    EXPECT_EQ(firstDifference(wide, {}, narrow, narrow.rect(), 0), "");
}

INSTANTIATE_TEST_SUITE_P(Scales, CopyAtScale,
                         ::testing::Values(0.25, 0.5, 0.7787, 5.0 / 6, 1.5, 1.64, 2.0, 3.0));

// The board as the window shows it now (what its paints left on the screen) against the retained
// image scaled afresh at the shown scale; empty when they agree.
std::string boardDifference(GameWindow& window) {
    settle();
    TScaledView& view = *window->View();
    const double ratio = view.devicePixelRatioF();
    const QImage screen = window->screen()
                              ->grabWindow(window->winId())
                              .toImage()
                              .convertToFormat(QImage::Format_RGB32);
    const QPoint viewport = view.viewport()->mapTo(&*window, QPoint(0, 0));
    // Where the retained image's corner is shown, and how many device pixels a pixel of it covers.
    QPointF origin = (viewport + view.mapFromScene(QPointF(0, 0))) * ratio;
    double scale = view.Scale() * ratio;
    if (view.FillsBoard()) {
        const BoardFill& board = view.Board();
        origin =
            (viewport + board.origin - QPointF(board.source.topLeft()) * board.boardScale) * ratio;
        scale = board.boardScale * ratio;
    }
    const QImage fresh = scaledPicture(window->Canvas.image(), scale);
    const QRectF board(32, 32, 7 * 48, 4 * 48);
    const QRect area = QRectF(board.topLeft() * scale, board.size() * scale).toAlignedRect();
    return firstDifference(screen, origin.toPoint(), fresh, area, SmoothingTolerance);
}

// The window's scale, and whether the board fills the window.
class ShownAtScale : public ::testing::TestWithParam<std::tuple<double, bool>> {};

TEST_P(ShownAtScale, TheBoardShownFollowsEveryChange) {
    const auto [scale, fills] = GetParam();
    GameWindow window([](PlayFolder& folder) { folder.writeMaze(1, Room, 100); },
                      [&](OptionsStore& options) { options.Set(BoardFillsWindow, fills); });
    window.tick();
    window->ShowAtScale(scale);
    EXPECT_EQ(boardDifference(window), "") << "the maze drawn";

    window.keys("r");
    EXPECT_EQ(boardDifference(window), "") << "a step";
    window.keys("r");
    EXPECT_EQ(boardDifference(window), "") << "a push";
    window.key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(boardDifference(window), "") << "the push taken back";
    window->ChooseTheme(2);
    EXPECT_EQ(boardDifference(window), "") << "another theme";
    window.keys("rr");
    window->OptionMenu->Item(OptionItem::OriginalLook)->Click();
    EXPECT_EQ(boardDifference(window), "") << "the original look";
    window->OptionMenu->Item(OptionItem::ZoomOut)->Click();
    EXPECT_EQ(boardDifference(window), "") << "zoomed out to " << window->Scale();
    window->resize(window->size() + QSize(90, 40));
    EXPECT_EQ(boardDifference(window), "") << "resized to " << window->Scale();
    window.keys("d");
    EXPECT_EQ(boardDifference(window), "") << "a step at the new scale";
    EXPECT_TRUE(window.errors.empty());
}

INSTANTIATE_TEST_SUITE_P(Scales, ShownAtScale,
                         ::testing::Combine(::testing::Values(0.7787, 1.5), ::testing::Bool()));

} // namespace
} // namespace kelmo::testing
