// SPDX-License-Identifier: MIT
// The completion and game-over banners, 128 x 72: outlined text on a ribbon, in Japanese and in
// English.
// own
#include "pictures.h"

// Qt
#include <QFont>
#include <QFontDatabase>

namespace kelmo::paint {
namespace {

// Paints the banners through one shared routine, drawBanner, which works from back to front: sky,
// confetti, ribbon tails, shadow, ribbon and then the lettering. A BannerLook carries all that
// differs between banners. The two look functions fix colours and seed for each outcome, so the
// Japanese and English versions differ in their text alone.
struct BannerLook {
    QColor skyTop, skyBottom, ribbon, ribbonEdge, textOutline;
    QString text;
    std::uint32_t seed;
};

// Both edges bend towards a point 8 above their ends, so the band rises 4 at the middle (y 24
// becomes 20) and keeps its height of 28.
QPainterPath ribbonPath() {
    QPainterPath band({10, 24});
    band.quadTo({64, 16}, {118, 24});
    band.lineTo({118, 52});
    band.quadTo({64, 44}, {10, 52});
    band.closeSubpath();
    return band;
}

// The right tail mirrors the left about x 64: 14, 1 and 6 become 114, 127 and 122. The ribbon,
// drawn later, covers their inner ends.
void drawRibbonTails(Sketch& s, QColor edge) {
    s.shape(polygonPath({{14, 30}, {1, 31}, {6, 40}, {1, 50}, {14, 50}}), edge);
    s.shape(polygonPath({{114, 30}, {127, 31}, {122, 40}, {127, 50}, {114, 50}}), edge);
}

// The text as an outline path, scaled to fit the ribbon and centred on it.
QPainterPath textPath(const QString& text) {
    QFont font(bannerFontFamily());
    font.setPixelSize(40);
    font.setWeight(QFont::Bold);
    QPainterPath glyphs;
    glyphs.addText(0, 0, font, text);
    const QRectF box = glyphs.boundingRect();
    // The smaller ratio keeps the proportions: glyphs of 240 × 40 get min(0.4, 0.55) = 0.4 and end
    // up 96 × 16. The text needs visible glyphs, or there is no box to divide by.
    const qreal scale = std::min(96.0 / box.width(), 22.0 / box.height());
    QTransform fit;
    // QTransform applies the last call first: the glyphs move to the origin, are scaled there,
    // then go to (64, 36).
    fit.translate(64, 36);
    fit.scale(scale, scale);
    fit.translate(-box.center().x(), -box.center().y());
    return fit.map(glyphs);
}

void drawBanner(QPainter& painter, const BannerLook& look) {
    Sketch s(painter);
    QPainterPath all;
    all.addRect(0, 0, 128, 72);
    s.vertical(all, look.skyTop, look.skyBottom);
    Dice dice(look.seed);
    const QColor confetti[] = {0xffd54f, 0xf06292, 0x4fc3f7, 0x81c784, 0xffffff};
    for (int i = 0; i < 18; ++i) {
        // Odd pieces land above the ribbon and even ones below, clear of its span from y 20 to 52.
        const QPointF at(dice.uniform(4, 124), i % 2 ? dice.uniform(3, 16) : dice.uniform(56, 69));
        s.flat(starPath(at, dice.uniform(1.5, 2.8), 1), alpha(confetti[i % 5], 0.85));
    }
    drawRibbonTails(s, look.ribbonEdge);
    s.shadow({64, 56}, 52, 5, 0.3);
    const QPainterPath band = ribbonPath();
    s.vertical(band, look.ribbon.lighter(125), look.ribbon.darker(115));
    s.stroke(band, 1.2, ink(look.ribbon));
    QPainterPath shine({14, 27});
    shine.quadTo({64, 19}, {114, 27});
    s.stroke(shine, 1.2, alpha(Qt::white, 0.55));

    const QPainterPath text = textPath(look.text);
    // Save and restore confine the offset to the shadow.
    painter.save();
    painter.translate(1.2, 1.6);
    s.stroke(text, 4.2, alpha(QColor(0, 0, 0), 0.35)); // drop shadow
    painter.restore();
    // The fill that follows covers the inner half of this stroke, leaving a rim of 1.8.
    s.stroke(text, 3.6, look.textOutline);
    s.vertical(text, QColor(0xffffff), QColor(0xfff3c0));
}

} // namespace

// Looks the font up once and keeps the answer, even when neither file loads and the fixed name is
// returned. Qt's font database needs a running QGuiApplication by then.
QString bannerFontFamily() {
    static const QString family = [] {
        for (const char* file : {"/usr/share/fonts/opentype/ipafont-gothic/ipagp.ttf",
                                 "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf"}) {
            const int id = QFontDatabase::addApplicationFont(file);
            if (id >= 0) return QFontDatabase::applicationFontFamilies(id).value(0);
        }
        return QString("IPAPGothic");
    }();
    return family;
}

namespace {

// The colours and confetti of each banner, whatever language it speaks.
BannerLook clearedLook(const char* text) {
    // The values follow the member order of BannerLook; two swapped colours would still compile.
    return {QColor(0xfff6d8),
            QColor(0xffd9a8),
            QColor(0xf05a3a),
            QColor(0xc8382a),
            QColor(0xa82a1e),
            QString::fromUtf8(text),
            21};
}

BannerLook gameOverLook(const char* text) {
    return {QColor(0x2a2450),
            QColor(0x4a3a70),
            QColor(0x6a5aa8),
            QColor(0x4a3a88),
            QColor(0x241a48),
            QString::fromUtf8(text),
            22};
}

} // namespace

void drawClearedBanner(QPainter& painter) {
    drawBanner(painter, clearedLook("クリア！"));
}

void drawGameOverBanner(QPainter& painter) {
    drawBanner(painter, gameOverLook("ゲームオーバー"));
}

void drawEnglishClearedBanner(QPainter& painter) {
    drawBanner(painter, clearedLook("SOLVED!"));
}

void drawEnglishGameOverBanner(QPainter& painter) {
    drawBanner(painter, gameOverLook("GAME OVER"));
}

} // namespace kelmo::paint
