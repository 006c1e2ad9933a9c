// SPDX-License-Identifier: MIT
#include "bench_folder.h"

// own
#include "core/game_state.h"
#include "files/game_paths.h"
#include "files/record_files.h"

// std
#include <filesystem>
#include <stdexcept>

namespace kelmo::bench {
namespace {

namespace fs = std::filesystem;

void copyFolder(const fs::path& from, const fs::path& to) {
    if (!fs::is_directory(from))
        throw std::runtime_error("no " + from.string() + ": build the content target first");
    fs::copy(from, to, fs::copy_options::recursive);
}

// A room of the given size: walls around, pillars every third cell, boxes and storage places
// along the inside, one man. Every cell is a code the full redraw draws.
std::vector<std::string> room(int width, int height) {
    std::vector<std::string> rows(height, std::string(width, ' '));
    for (int r = 0; r < height; ++r)
        for (int c = 0; c < width; ++c) {
            const bool edge = r == 0 || c == 0 || r == height - 1 || c == width - 1;
            if (edge || (r % 3 == 0 && c % 3 == 0))
                rows[r][c] = '#';
            else if (r == 2 && c % 4 == 2)
                rows[r][c] = '$';
            else if (r == height - 3 && c % 4 == 2)
                rows[r][c] = '.';
        }
    rows[1][1] = '@';
    return rows;
}

} // namespace

std::string contentTemplate() {
    return KELMO_PLAY_TEMPLATE;
}

BenchFolder::BenchFolder(Mazes mazes) {
    if (!dir_.isValid()) throw std::runtime_error("no temporary folder");
    path_ = dir_.path().toStdString();
    const fs::path from = contentTemplate();
    copyFolder(from / "Bmp", fs::path(path_) / "Bmp");
    copyFolder(from / "音源", fs::path(path_) / "音源");
    const bool shipped =
        fs::exists(from / "data" / "S.txt") && fs::exists(from / "data" / "M1.mzf");
    if (mazes == Mazes::Shipped && shipped) {
        copyFolder(from / "data", fs::path(path_) / "data");
    } else {
        fs::create_directories(fs::path(path_) / "data");
        writeOwnMazes(*this);
    }
}

void BenchFolder::writeMaze(int number, const std::vector<std::string>& rows,
                            std::int32_t stepLimit) const {
    GameState s;
    s.StartDir = path_;
    s.StepLimit = stepLimit;
    s.MazeNo = number;
    s.GridHeight = static_cast<std::int32_t>(rows.size());
    for (const std::string& row : rows)
        s.GridWidth = std::max(s.GridWidth, static_cast<std::int32_t>(row.size()));
    for (int r = 0; r < s.GridHeight; ++r)
        for (int c = 0; c < static_cast<int>(rows[r].size()); ++c)
            s.MazeGrid(c, r) = cellCodeOf(rows[r][c]).value_or(CellCode::Floor);
    writeMazeRecord(mazePath(s, number), s);
}

void BenchFolder::writeSettings(std::int32_t mazeCount, std::int32_t current) const {
    GameState s;
    s.StartDir = path_;
    s.MazeCount = mazeCount;
    s.MazeNo = current;
    writeSettingsRecord(settingsPath(s), s);
}

void writeOwnMazes(const BenchFolder& folder) {
    // The man stands between a free cell on his left and a box on his right with a long run of
    // floor beyond it: left and right are steps, right again and again are pushes.
    folder.writeMaze(1,
                     {
                         "###########################",
                         "#   @$                    #",
                         "###########################",
                     },
                     9999);
    folder.writeMaze(2, room(22, 17), 9999);
    folder.writeMaze(3, room(27, 27), 9999);
    // The same start in a maze as small as the first shipped one, which the board magnifies.
    folder.writeMaze(4,
                     {
                         "#######",
                         "#@$   #",
                         "#     #",
                         "#     #",
                         "#     #",
                         "#     #",
                         "#######",
                     },
                     9999);
    // The same run of pushes in the middle of a hall with a storage place in its far corner: no
    // push loses the box, so every push asks the solvability light for a search.
    folder.writeMaze(5,
                     {
                         "###########################",
                         "#                         #",
                         "#   @$                    #",
                         "#                        .#",
                         "###########################",
                     },
                     9999);
    folder.writeSettings(5, 1);
}

} // namespace kelmo::bench
