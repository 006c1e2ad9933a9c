// SPDX-License-Identifier: MIT
#pragma once
// The music menu "サウンド" in the order it shows: each item, its caption and the track it plays.
// The layout builds the menu from it and the bindings bind it; two items play nothing.

// own
#include "ui/tkelmo.h"

// std
#include <array>
#include <memory>

namespace kelmo {

struct MusicMenuEntry {
    std::unique_ptr<TMenuItem> TKelmo::*item;
    const char* caption; // marked for translation (platform/translation.h)
    int track;           // sound index; 0 for an item without a handler
};

inline constexpr std::array<MusicMenuEntry, 15> MusicMenu{{
    {&TKelmo::N6, QT_TRANSLATE_NOOP("Kelmo", "ミルテちゃんのテーマ"), 30},
    {&TKelmo::N9, QT_TRANSLATE_NOOP("Kelmo", "ノラネコのご飯"), 19},
    {&TKelmo::N10, QT_TRANSLATE_NOOP("Kelmo", "香水瓶のテーマ"), 20},
    {&TKelmo::N7, QT_TRANSLATE_NOOP("Kelmo", "ぽにょの約束"), 21},
    {&TKelmo::N8, QT_TRANSLATE_NOOP("Kelmo", "カブトムシの散歩"), 22},
    {&TKelmo::N11, QT_TRANSLATE_NOOP("Kelmo", "雨の日のカタツムリ"), 23},
    {&TKelmo::N12, QT_TRANSLATE_NOOP("Kelmo", "クモの踊り"), 24},
    {&TKelmo::N13, QT_TRANSLATE_NOOP("Kelmo", "ダンゴムシのバンド"), 25},
    {&TKelmo::N14, QT_TRANSLATE_NOOP("Kelmo", "イモムシの赤ちゃん"), 26},
    {&TKelmo::imomusi1, QT_TRANSLATE_NOOP("Kelmo", "ぽんぽん"), 0},
    {&TKelmo::N15, QT_TRANSLATE_NOOP("Kelmo", "アリエッティの家"), 27},
    {&TKelmo::N16, QT_TRANSLATE_NOOP("Kelmo", "やかんの船"), 28},
    {&TKelmo::N17, QT_TRANSLATE_NOOP("Kelmo", "黄色いネズミ"), 0},
    {&TKelmo::SoundMenu, QT_TRANSLATE_NOOP("Kelmo", "ガラスのおうち"), 29},
    {&TKelmo::N18, QT_TRANSLATE_NOOP("Kelmo", "ミルテちゃん"), 30},
}};

} // namespace kelmo
