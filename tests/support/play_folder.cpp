// SPDX-License-Identifier: MIT
#include "play_folder.h"

// own
#include "core/cell_code.h"
#include "display/theme_table.h"
#include "sound/sound_table.h"

// Qt
#include <QDir>
#include <QImage>
#include <QTemporaryDir>

// std
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace kelmo::testing {
namespace {

namespace fs = std::filesystem;

// The bytes pass through unsigned char because tolower is undefined for a negative char. File
// names and colours both use this, so spellings differing in case agree.
std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// Low byte first, as RIFF wants: 0x1234 goes out as 34 12.
void put16(std::string& out, std::uint16_t v) {
    out += char(v & 0xFF);
    out += char(v >> 8);
}
void put32(std::string& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out += char((v >> (8 * i)) & 0xFF);
}
// High byte first, for the lengths in a MIDI file.
void put32be(std::string& out, std::uint32_t v) {
    for (int i = 3; i >= 0; --i)
        out += char((v >> (8 * i)) & 0xFF);
}

// 400 ms of quiet 16-bit mono sound: long enough to be caught playing, short enough to end.
std::string shortWave() {
    const std::uint32_t samples = 17640;
    std::string data(samples * 2, '\0');
    for (std::uint32_t i = 0; i < samples; ++i)
        data[2 * i] = char((i % 40) < 20 ? 16 : -16);
    std::string out = "RIFF";
    // The size counts what follows this field: 36 bytes of headers plus 35280 of samples, so
    // 35316.
    put32(out, 36 + std::uint32_t(data.size()));
    out += "WAVEfmt ";
    put32(out, 16);
    put16(out, 1);
    put16(out, 1);
    put32(out, 44100);
    // Bytes per second: 44100 samples of 2 bytes each.
    put32(out, 88200);
    put16(out, 2);
    put16(out, 16);
    out += "data";
    put32(out, std::uint32_t(data.size()));
    return out + data;
}

// A format-1 file with one track playing one short note.
std::string oneNoteTune() {
    // The explicit lengths keep the zero bytes; built from a bare literal, this string would end
    // at its leading zero and be empty.
    std::string track;
    track += std::string("\x00\x90\x3C\x40", 4); // note on, middle C
    track += std::string("\x60\x80\x3C\x00", 4); // after 96 ticks, note off
    track += std::string("\x00\xFF\x2F\x00", 4); // end of track
    std::string out = "MThd";
    put32be(out, 6);
    out += std::string("\x00\x01\x00\x01\x00\x60", 6);
    out += "MTrk";
    put32be(out, std::uint32_t(track.size()));
    return out + track;
}

} // namespace

PlayFolder::PlayFolder(const std::string& within) {
    QTemporaryDir temporary(QDir::tempPath() + QStringLiteral("/kelmo-test-XXXXXX"));
    // The local object would otherwise delete the folder when the constructor returns; the
    // destructor removes it instead.
    temporary.setAutoRemove(false);
    if (!temporary.isValid()) throw std::runtime_error("cannot make a temporary folder");
    root_ = temporary.path().toStdString();
    // Both paths are kept: tests work in path_, while cleanup needs root_ to take the `within`
    // folders away too.
    path_ = within.empty() ? root_ : root_ + "/" + within;
    fs::create_directories(path_ + "/data");
    fs::create_directories(path_ + "/Bmp");
    fs::create_directories(path_ + "/音源");

    for (int theme = 1; theme <= 7; ++theme)
        for (const char* name : Themes[theme].pictures) {
            // The table's names start with a backslash, which is skipped: "\\ErzaL.bmp" becomes
            // Bmp/erzal.bmp.
            const std::string file = path_ + "/Bmp/" + lower(std::string(name + 1));
            // A picture named by several themes is drawn once.
            if (fs::exists(file)) continue;
            const bool banner =
                std::strcmp(name, "\\Champ.bmp") == 0 || std::strcmp(name, "\\Bad.bmp") == 0;
            QImage image(banner ? 128 : 48, banner ? 72 : 48, QImage::Format_RGB888);
            image.fill(pictureColour(name));
            image.save(QString::fromStdString(file), "BMP");
        }
    const std::string wave = shortWave(), tune = oneNoteTune();
    for (int index = 1; index <= 30; ++index) {
        const std::string name = SoundTable[index] + 1;
        writeText("音源/" + name, name.ends_with(".mid") ? tune : wave);
    }
    // Written last but before a window's `prepare` runs, so a test can replace it.
    writeSettings(12, 1);
}

PlayFolder::~PlayFolder() {
    // With an error code a failed removal is ignored, where the throwing form would end the
    // program from a destructor.
    std::error_code ec;
    fs::remove_all(root_, ec);
}

void PlayFolder::writeSettings(std::int32_t mazeCount, std::int32_t current) const {
    writeText("data/S.txt", numberLines({mazeCount, current}));
}

// Any negative `storedNumber` stands for `number`; another value makes a file whose own number
// disagrees with its name.
void PlayFolder::writeMaze(int number, const std::vector<std::string>& rows, std::int32_t stepLimit,
                           std::int32_t storedNumber) const {
    writeText("data/M" + std::to_string(number) + ".mzf",
              numberLines(mazeRecord(rows, stepLimit, storedNumber < 0 ? number : storedNumber)));
}

void PlayFolder::writeText(const std::string& relative, const std::string& bytes) const {
    // Binary mode keeps "\r\n" as given. An existing file is replaced, and the temporary stream
    // closes here, so the bytes can be read back at once.
    std::ofstream(file(relative), std::ios::binary) << bytes;
}

// A file that can't be opened reads as an empty string, just like an empty one; `exists` tells
// them apart.
std::string PlayFolder::readText(const std::string& relative) const {
    std::ifstream in(file(relative), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool PlayFolder::exists(const std::string& relative) const {
    return fs::exists(file(relative));
}

void PlayFolder::remove(const std::string& relative) const {
    fs::remove(file(relative));
}

std::vector<std::int32_t> PlayFolder::readNumbers(const std::string& relative) const {
    std::istringstream in(readText(relative));
    std::vector<std::int32_t> values;
    // getline leaves the '\r' on the line and stoi stops at it. A line without a number, even a
    // blank one, throws.
    for (std::string line; std::getline(in, line);)
        values.push_back(std::stoi(line));
    return values;
}

// An FNV-1a hash of the lower-case name, so a test can compute the expected colour without opening
// the picture. Red and green stay within 40 to 219, blue within 40 to 189.
QColor PlayFolder::pictureColour(const std::string& name) {
    std::uint32_t hash = 2166136261u;
    for (char c : lower(name))
        hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    // Keep away from the sky-blue background and from pure black and white.
    return QColor(40 + hash % 180, 40 + (hash >> 8) % 180, 40 + (hash >> 16) % 150);
}

std::vector<std::int32_t> mazeRecord(const std::vector<std::string>& rows, std::int32_t limit,
                                     std::int32_t number, std::int32_t lead) {
    const int height = static_cast<int>(rows.size());
    int width = 0;
    for (const std::string& row : rows)
        width = std::max(width, static_cast<int>(row.size()));
    std::vector<std::int32_t> record{lead, limit, number, width, height};
    // Cells go column by column, so cell (x, y) sits at 5 + x * height + y. In a maze 3 rows high,
    // (1, 1) is value 9.
    for (int x = 0; x < width; ++x)
        for (int y = 0; y < height; ++y) {
            // Rows may differ in length; short ones are filled with spaces up to the widest.
            const char c = x < static_cast<int>(rows[y].size()) ? rows[y][x] : ' ';
            record.push_back(cellCodeOf(c).value_or(CellCode::Floor));
        }
    return record;
}

std::string numberLines(const std::vector<std::int32_t>& values) {
    std::string bytes;
    for (std::int32_t v : values)
        bytes += std::to_string(v) + "\r\n";
    return bytes;
}

} // namespace kelmo::testing
