// SPDX-License-Identifier: MIT
#pragma once
// Every error text the game raises, in Japanese as the error box shows it, with the parts that
// vary (a file name, a number, another error's text) as %1, %2, %3. Raising formats a text from
// this table; the English error box matches a message against the same table to find its text
// and its parts. To add one, add its row here (most specific first, since a message takes the
// first row it matches) and give it its English in translations/kelmo_en.ts.

// std
#include <array>
#include <initializer_list>
#include <string>
#include <string_view>

// Marks a text for the translation tools, as Qt's own macro of this name does; the core needs no
// Qt to be built.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

namespace kelmo {

enum class ErrorKind {
    FileNotFound,
    NoFile,
    PathNotFound,
    AccessDenied,
    TooManyOpenFiles,
    OtherInOut,
    NotAWholeNumber,
    FileNotFoundAt,
    BitmapCutShort,
    InvalidBitmap,
    SoundCannotOpenBecause,
    SoundCannotOpen,
    CannotRead,
    NoSoundOpen,
    MazeTooWide,
    MazeTooHigh,
    MazeTooLarge,
    NotAPlayFolder,
};

struct ErrorText {
    ErrorKind kind;
    const char* text;
};

inline constexpr std::array<ErrorText, 18> ErrorTexts{{
    {ErrorKind::FileNotFound, QT_TRANSLATE_NOOP("Kelmo", "ファイルが見つかりません")},
    {ErrorKind::NoFile, QT_TRANSLATE_NOOP("Kelmo", "ファイルがありません")},
    {ErrorKind::PathNotFound, QT_TRANSLATE_NOOP("Kelmo", "ファイル名の指定が間違っています")},
    {ErrorKind::AccessDenied, QT_TRANSLATE_NOOP("Kelmo", "ファイルへのアクセスが拒否されました")},
    {ErrorKind::TooManyOpenFiles, QT_TRANSLATE_NOOP("Kelmo", "オープンしたファイルが多すぎます")},
    {ErrorKind::OtherInOut, QT_TRANSLATE_NOOP("Kelmo", "I/O エラー (%1)")},
    {ErrorKind::NotAWholeNumber, QT_TRANSLATE_NOOP("Kelmo", "'%1' は整数ではありません")},
    {ErrorKind::FileNotFoundAt, QT_TRANSLATE_NOOP("Kelmo", "ファイルが見つかりません: %1")},
    {ErrorKind::BitmapCutShort,
     QT_TRANSLATE_NOOP("Kelmo", "ビットマップ ファイルが途中で切れています: %1")},
    {ErrorKind::InvalidBitmap, QT_TRANSLATE_NOOP("Kelmo", "ビットマップ イメージが無効です: %1")},
    {ErrorKind::SoundCannotOpenBecause,
     QT_TRANSLATE_NOOP("Kelmo", "サウンド ファイルを開けません: %1 (%2)")},
    {ErrorKind::SoundCannotOpen, QT_TRANSLATE_NOOP("Kelmo", "サウンド ファイルを開けません: %1")},
    {ErrorKind::CannotRead, QT_TRANSLATE_NOOP("Kelmo", "読み込めません")},
    {ErrorKind::NoSoundOpen,
     QT_TRANSLATE_NOOP("Kelmo", "サウンド チャンネルにファイルが開かれていません")},
    {ErrorKind::MazeTooWide, QT_TRANSLATE_NOOP("Kelmo", "迷路の幅 %1 は大きすぎます (上限 %2)")},
    {ErrorKind::MazeTooHigh, QT_TRANSLATE_NOOP("Kelmo", "迷路の高さ %1 は大きすぎます (上限 %2)")},
    {ErrorKind::MazeTooLarge,
     QT_TRANSLATE_NOOP("Kelmo", "迷路の大きさ %1 × %2 は大きすぎます (上限 %3)")},
    {ErrorKind::NotAPlayFolder,
     QT_TRANSLATE_NOOP("Kelmo",
                       "プレイ フォルダではありません: %1 (data、Bmp、音源 のどれもありません。"
                       "kelmo-launcher で始めてください)")},
}};

// The text of a kind with its parts put in for %1, %2, %3, in one pass: a part that itself holds
// "%2" stays as it is.
std::string errorText(ErrorKind kind, std::initializer_list<std::string_view> parts = {});

} // namespace kelmo
