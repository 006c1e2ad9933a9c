// SPDX-License-Identifier: MIT
#pragma once
// The documented menus of the window's own commands, each in the order it shows: the item, its
// caption and its handler. The layout makes the menus from these tables and the bindings bind
// them; an item without a handler does nothing when chosen. The menus "キャラクタ" and "サウンド"
// come from the theme table and the music menu table.

// own
#include "ui/tkelmo.h"

// std
#include <memory>

namespace kelmo {

struct MenuRow {
    std::unique_ptr<TMenuItem> TKelmo::*item;
    const char* caption;                 // marked for translation (platform/translation.h)
    void (TKelmo::*handler)() = nullptr; // none: the item does nothing
};

// "ファイル関連"
inline constexpr MenuRow FileMenu[] = {
    {&TKelmo::GmSV, QT_TRANSLATE_NOOP("Kelmo", "ゲームの保存"), &TKelmo::GmSVClick},
    {&TKelmo::GmLD, QT_TRANSLATE_NOOP("Kelmo", "ゲームの展開"), &TKelmo::GmLDClick},
    {&TKelmo::Simei, QT_TRANSLATE_NOOP("Kelmo", "ゲーム指名"), &TKelmo::SimeiClick},
    {&TKelmo::Exit1, QT_TRANSLATE_NOOP("Kelmo", "終了"), &TKelmo::Exit1Click},
};

// "画面"
inline constexpr MenuRow ScreenMenu[] = {
    {&TKelmo::init, QT_TRANSLATE_NOOP("Kelmo", "初期状態")},
    {&TKelmo::You, QT_TRANSLATE_NOOP("Kelmo", "キャラクタ"), &TKelmo::YouClick},
    {&TKelmo::AutoChange, QT_TRANSLATE_NOOP("Kelmo", "サウンド"), &TKelmo::AutoChangeClick},
    {&TKelmo::Disp, QT_TRANSLATE_NOOP("Kelmo", "スイッチ"), &TKelmo::DispClick},
};

// "ゲーム編集"
inline constexpr MenuRow EditorMenu[] = {
    {&TKelmo::Maze, QT_TRANSLATE_NOOP("Kelmo", "迷路設計"), &TKelmo::MazeClick},
    {&TKelmo::Item, QT_TRANSLATE_NOOP("Kelmo", "荷物配置"), &TKelmo::ItemClick},
    {&TKelmo::Man, QT_TRANSLATE_NOOP("Kelmo", "人の配置"), &TKelmo::ManClick},
    {&TKelmo::Size, QT_TRANSLATE_NOOP("Kelmo", "サイズ変更"), &TKelmo::SizeClick},
    {&TKelmo::New, QT_TRANSLATE_NOOP("Kelmo", "新規パターン"), &TKelmo::NewClick},
    {&TKelmo::Basho, QT_TRANSLATE_NOOP("Kelmo", "格納置場"), &TKelmo::BashoClick},
    {&TKelmo::Nsave, QT_TRANSLATE_NOOP("Kelmo", "名前を指定して保存"), &TKelmo::NsaveClick},
    {&TKelmo::AutoExit, QT_TRANSLATE_NOOP("Kelmo", "終了（自動保存）"), &TKelmo::AutoExitClick},
    {&TKelmo::cancel, QT_TRANSLATE_NOOP("Kelmo", "キャンセル"), &TKelmo::cancelClick},
};

// "キャラクタツール"
inline constexpr MenuRow CharacterToolMenu[] = {
    {&TKelmo::create, QT_TRANSLATE_NOOP("Kelmo", "キャラクタ作成"), &TKelmo::createClick},
    {&TKelmo::namesave, QT_TRANSLATE_NOOP("Kelmo", "名前を付けて保存"), &TKelmo::namesaveClick},
    {&TKelmo::overright, QT_TRANSLATE_NOOP("Kelmo", "上書き保存")},
    {&TKelmo::ccansel, QT_TRANSLATE_NOOP("Kelmo", "キャンセル"), &TKelmo::ccanselClick},
    {&TKelmo::N1, QT_TRANSLATE_NOOP("Kelmo", "サイズ変更"), &TKelmo::N1Click},
};

} // namespace kelmo
