// SPDX-License-Identifier: MIT
// Levels in the text notation players share, inside the game: a file of them opened, levels
// pasted from the clipboard, the current maze and its best solution copied to it. Imports run off
// the window's thread (levels/import_runner.h) while the game goes on.
#include "ui/tkelmo.h"

// own
#include "chooser/chooser_dialog.h"
#include "core/run_time_error.h"
#include "files/game_paths.h"
#include "files/record_files.h"
#include "files/text_file.h"
#include "levels/import_runner.h"
#include "levels/level_export.h"
#include "levels/level_maze.h"
#include "levels/level_text.h"
#include "levels/maze_titles.h"
#include "platform/application.h"
#include "platform/clipboard.h"
#include "platform/confirm_box.h"
#include "platform/counted_text.h"
#include "progress/maze_key.h"

// std
#include <algorithm>
#include <filesystem>
#include <sstream>
#include <stdexcept>

namespace kelmo {
namespace {

// A paste larger than this is no level a player shares in a message.
constexpr std::size_t LargestPaste = 1 << 20;
// The solver's bound per level, as the command-line import has it.
constexpr double SecondsPerLevel = 10.0;
// The skipped levels a notice names before it says how many more there are.
constexpr std::size_t SkipsNamed = 10;

const QString LevelFiles = QT_TRANSLATE_NOOP("Kelmo", "迷路集(*.txt *.sok *.xsb)");
const QString AllFiles = QT_TRANSLATE_NOOP("Kelmo", "すべてのファイル(*)");

// The maze file of `number` as it starts, as the game loads it.
GameState startingMaze(const GameState& paths, int number) {
    GameState maze;
    readMazeRecord(mazePath(paths, number), maze);
    return maze;
}

QString skipList(const ImportResult& result) {
    QString text;
    for (std::size_t i = 0; i < result.skips.size() && i < SkipsNamed; ++i)
        text += QStringLiteral("\n") + QString::fromStdString(result.skips[i]);
    if (result.skips.size() > SkipsNamed)
        text += QStringLiteral("\n") + Translated(QT_TRANSLATE_NOOP("Kelmo", "ほか %1 個"))
                                           .arg(result.skips.size() - SkipsNamed);
    return text;
}

// A name for a group's level file: the file it came from, or its tier, or its numbers.
QString levelFileName(const MazeGroup& group) {
    QString name = QString::fromStdString(std::filesystem::path(group.source).filename().string());
    if (name.isEmpty())
        name = Translated(QT_TRANSLATE_NOOP("Kelmo", "迷路 %1-%2"))
                   .arg(group.numbers.front())
                   .arg(group.numbers.back());
    if (!name.contains(QLatin1Char('.'))) name += QStringLiteral(".txt");
    return name;
}

} // namespace

void TKelmo::OpenLevelFileClick() {
    if (Importing) return; // one import at a time
    TOpenDialog dialog(this, TFileDialog::Kind::Open,
                       LevelFiles + "|*.txt *.sok *.xsb|" + AllFiles + "|*");
    dialog.SetAnswerer(seams_.fileDialogs);
    if (!dialog.Execute()) return;
    const std::string path = dialog.FileName.toStdString();
    if (!fileExists(path))
        throw RunTimeError(Translated(QT_TRANSLATE_NOOP("Kelmo", "迷路集が見つかりません：%1"))
                               .arg(dialog.FileName)
                               .toStdString());
    StartImport(
        dialog.FileName, false,
        [path](const ImportOptions& options) {
            std::ostringstream out, err;
            return importLevels(path, options, out, err);
        },
        std::filesystem::path(path).filename().string());
}

void TKelmo::SaveLevelFileClick() {
    const std::vector<MazeGroup> groups =
        MazeTitles::read(kelmo::Dir(Game, DataFolder)).groups(Game.MazeCount);
    const auto group = std::find_if(groups.begin(), groups.end(), [&](const MazeGroup& g) {
        return std::find(g.numbers.begin(), g.numbers.end(), Game.MazeNo) != g.numbers.end();
    });
    if (group == groups.end() || group->numbers.empty()) return; // no maze in play
    // Every maze is read before the dialog shows, so a maze that cannot be written as a level is
    // named before the player picks a file, and nothing is written.
    std::string text;
    try {
        text = exportMazes(group->numbers, Game.StartDir);
    } catch (const std::exception& e) {
        throw RunTimeError(e.what());
    }
    TSaveDialog dialog(this, TFileDialog::Kind::Save,
                       LevelFiles + "|*.txt *.sok *.xsb|" + AllFiles + "|*");
    dialog.SetAnswerer(seams_.fileDialogs);
    dialog.FileName = levelFileName(*group);
    if (!dialog.Execute()) return;
    const std::string path = dialog.FileName.toStdString();
    if (fileExists(path) &&
        !ConfirmBox(Translated(QT_TRANSLATE_NOOP("Kelmo", "%1 は既にあります。置き換えますか？"))
                        .arg(dialog.FileName),
                    seams_.questions))
        return;
    LineWriter file(path);
    std::size_t from = 0;
    while (from < text.size()) {
        const std::size_t end = text.find('\n', from);
        file.writeLine(text.substr(from, end - from));
        from = end == std::string::npos ? text.size() : end + 1;
    }
    file.commit();
    NoticeBox(
        Counted(QT_TRANSLATE_N_NOOP("Kelmo", "迷路 %n 個（%1 番から %2 番）を保存しました：%3"),
                static_cast<int>(group->numbers.size()))
            .arg(group->numbers.front())
            .arg(group->numbers.back())
            .arg(dialog.FileName),
        seams_.notices);
}

void TKelmo::PasteMazesClick() {
    if (Importing) return;
    const std::string text = ClipboardText();
    if (text.find_first_not_of(" \t\r\n") == std::string::npos)
        throw RunTimeError(
            Translated(QT_TRANSLATE_NOOP("Kelmo", "クリップボードに迷路の文字がありません"))
                .toStdString());
    if (text.size() > LargestPaste)
        throw RunTimeError(
            Translated(
                QT_TRANSLATE_NOOP("Kelmo", "貼り付ける文字が大きすぎます（%1 バイト、上限 %2）"))
                .arg(text.size())
                .arg(LargestPaste)
                .toStdString());
    const std::string name = Translated(QT_TRANSLATE_NOOP("Kelmo", "クリップボード")).toStdString();
    StartImport(
        Translated(QT_TRANSLATE_NOOP("Kelmo", "迷路を貼り付け")), true,
        [text, name](const ImportOptions& options) {
            std::ostringstream out, err;
            return importLevelText(text, name, options, out, err);
        },
        "");
}

void TKelmo::StartImport(const QString& what, bool paste,
                         std::function<ImportResult(const ImportOptions&)> work,
                         const std::string& source) {
    ImportOptions options;
    options.folder = Game.StartDir;
    options.secondsPerLevel = SecondsPerLevel;
    options.source = source;
    options.mazeCount = Game.MazeCount; // the game's count, which a new maze of the editor raised
    Importing = new ImportRunner(this, what, options, std::move(work));
    Importing->onDone = [this, paste](const ImportResult& result) {
        Importing->deleteLater();
        Importing = nullptr;
        runGuarded([&] { ImportDone(result, paste); });
    };
    Importing->onFailed = [this](const std::string& message, bool cancelled) {
        Importing->deleteLater();
        Importing = nullptr;
        if (cancelled) return; // the player knows; the folder is as before
        runGuarded([&] { throw RunTimeError(message); });
    };
}

void TKelmo::ImportDone(const ImportResult& result, bool paste) {
    if (result.imported == 0)
        throw RunTimeError((Translated(QT_TRANSLATE_NOOP("Kelmo", "遊べる迷路がありませんでした")) +
                            skipList(result))
                               .toStdString());
    Game.MazeCount = result.firstNumber + result.imported - 1;
    const int last = Game.MazeCount;
    if (!result.skips.empty() || !paste)
        NoticeBox(Counted(QT_TRANSLATE_N_NOOP("Kelmo", "迷路 %n 個を %1 番から取り込みました"),
                          result.imported)
                          .arg(result.firstNumber) +
                      (result.skips.empty()
                           ? QString()
                           : QStringLiteral("\n\n") +
                                 Translated(QT_TRANSLATE_NOOP("Kelmo", "飛ばした迷路：")) +
                                 skipList(result)),
                  seams_.notices);
    if (paste) {
        ChooseMaze(result.firstNumber);
        return;
    }
    ChooserClick();
    Chooser->showGroup(result.firstNumber, last);
}

void TKelmo::CopyMazeClick() {
    const GameState maze = startingMaze(Game, Game.MazeNo);
    TextLevel level;
    level.title = MazeTitle(Game, Game.MazeNo);
    if (level.title.empty())
        level.title =
            Translated(QT_TRANSLATE_NOOP("Kelmo", "迷路 %1")).arg(Game.MazeNo).toStdString();
    try {
        level.rows = mazeRows(maze);
    } catch (const std::invalid_argument& e) {
        throw RunTimeError(e.what());
    }
    SetClipboardText(formatLevel(level));
}

std::string TKelmo::BestSolutionText() {
    const std::string path = mazePath(Game, Game.MazeNo);
    if (!fileExists(path)) return {};
    const GameState maze = startingMaze(Game, Game.MazeNo);
    const std::string key = mazeKey(maze.MazeGrid, maze.GridWidth, maze.GridHeight);
    const MazeProgress* best = Progress.book(Game).find(key);
    return best && best->solved ? best->bestMoves : std::string();
}

bool TKelmo::HasBestSolution() {
    try {
        return !BestSolutionText().empty();
    } catch (const RunTimeError&) {
        return false; // a maze file that cannot be read has no solution to copy
    }
}

void TKelmo::CopySolutionClick() {
    const std::string moves = BestSolutionText();
    if (!moves.empty()) SetClipboardText(moves + "\n");
}

} // namespace kelmo
