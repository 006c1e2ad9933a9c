// SPDX-License-Identifier: MIT
#pragma once
// The music menu "サウンド" in the order it shows: each item's caption and the track it plays. A
// tune is one row. The layout builds the menu from it and the bindings bind it; two items play
// nothing.

// Qt
#include <QtGlobal>

// std
#include <array>

namespace kelmo {

struct MusicMenuEntry {
    const char* caption; // marked for translation (platform/translation.h)
    int track;           // sound index; 0 for an item without a handler
};

inline constexpr auto MusicMenu = std::to_array<MusicMenuEntry>({
    {QT_TRANSLATE_NOOP("Kelmo", "ミルテちゃんのテーマ"), 30},
    {QT_TRANSLATE_NOOP("Kelmo", "ノラネコのご飯"), 19},
    {QT_TRANSLATE_NOOP("Kelmo", "香水瓶のテーマ"), 20},
    {QT_TRANSLATE_NOOP("Kelmo", "ぽにょの約束"), 21},
    {QT_TRANSLATE_NOOP("Kelmo", "カブトムシの散歩"), 22},
    {QT_TRANSLATE_NOOP("Kelmo", "雨の日のカタツムリ"), 23},
    {QT_TRANSLATE_NOOP("Kelmo", "クモの踊り"), 24},
    {QT_TRANSLATE_NOOP("Kelmo", "ダンゴムシのバンド"), 25},
    {QT_TRANSLATE_NOOP("Kelmo", "イモムシの赤ちゃん"), 26},
    {QT_TRANSLATE_NOOP("Kelmo", "ぽんぽん"), 0},
    {QT_TRANSLATE_NOOP("Kelmo", "アリエッティの家"), 27},
    {QT_TRANSLATE_NOOP("Kelmo", "やかんの船"), 28},
    {QT_TRANSLATE_NOOP("Kelmo", "黄色いネズミ"), 0},
    {QT_TRANSLATE_NOOP("Kelmo", "ガラスのおうち"), 29},
    {QT_TRANSLATE_NOOP("Kelmo", "ミルテちゃん"), 30},
});

} // namespace kelmo
