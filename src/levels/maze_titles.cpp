// SPDX-License-Identifier: MIT
#include "maze_titles.h"

// own
#include "core/maze_range.h"
#include "files/game_paths.h"
#include "files/text_file.h"

// std
#include <fstream>
#include <sstream>

namespace kelmo {
namespace {

constexpr char Separator = '\t';
// Leaves room for any line write() makes from a number of up to four digits: three texts of at
// most LongestText bytes and three tabs stay well below four times that length.
constexpr std::size_t LongestLine = 4 * MazeTitles::LongestText + 16;

// A tab inside a text would add a field and a line end would split the entry in two, so each
// becomes a space. The length limit counts bytes.
std::string cleaned(std::string text) {
    for (char& c : text)
        if (c == '\t' || c == '\r' || c == '\n') c = ' ';
    if (text.size() > MazeTitles::LongestText) {
        std::size_t cut = MazeTitles::LongestText;
        while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
            --cut; // never inside a UTF-8 sequence
        text.resize(cut);
    }
    return text;
}

std::vector<std::string> fieldsOf(const std::string& line) {
    std::vector<std::string> fields;
    std::string field;
    std::istringstream in(line);
    while (std::getline(in, field, Separator))
        fields.push_back(field);
    // getline reports no empty field after a last separator. An entry without a title ends in a
    // tab and would come out as 3 fields, which read() skips; this adds the fourth.
    if (!line.empty() && line.back() == Separator) fields.emplace_back();
    return fields;
}

// A number of 1 .. MostMazes written in plain digits, or 0.
int numberOf(const std::string& text) {
    // Four digits at most keep the sum below from overflowing. Leading zeros are accepted: "0012"
    // gives 12.
    if (text.empty() || text.size() > 4) return 0;
    int n = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return 0;
        n = n * 10 + (c - '0');
    }
    return n <= MostMazes ? n : 0;
}

} // namespace

MazeTitles MazeTitles::read(const std::string& dataFolder) {
    MazeTitles titles;
    // A missing index is not an error: getline fails at once and the titles come back empty.
    std::ifstream in(dataFolder + "/" + FileName, std::ios::binary);
    std::string line;
    while (titles.entries_.size() < MostMazes && std::getline(in, line)) {
        if (line.size() > LongestLine) continue;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::vector<std::string> fields = fieldsOf(line);
        // Lines that do not fit the format are skipped one by one, so a damaged line costs only
        // its own entry. When a number appears twice, the later line replaces the earlier.
        if (fields.size() != 4) continue;
        if (const int number = numberOf(fields[0]))
            titles.entries_[number] =
                MazeOrigin{cleaned(fields[1]), cleaned(fields[2]), cleaned(fields[3])};
    }
    return titles;
}

void MazeTitles::write(const std::string& dataFolder) const {
    LineWriter out(dataFolder + "/" + FileName);
    for (const auto& [number, origin] : entries_)
        out.writeLine(std::to_string(number) + Separator + origin.source + Separator + origin.date +
                      Separator + origin.title);
    // Comes after the last line, so that the index is committed only when every entry has been
    // written.
    out.commit();
}

// The pointer leads into entries_, so use it before the entry is dropped and while this object
// lives.
const MazeOrigin* MazeTitles::find(int number) const {
    const auto at = entries_.find(number);
    return at == entries_.end() ? nullptr : &at->second;
}

void MazeTitles::set(int number, MazeOrigin origin) {
    // Cleaning on the way in, here as in read(), means write() can join the fields without
    // checking them.
    entries_[number] =
        MazeOrigin{cleaned(origin.source), cleaned(origin.date), cleaned(origin.title)};
}

void MazeTitles::dropFrom(int number) {
    // Relies on entries_ being ordered by number: dropFrom(5) removes 5 and everything above it
    // and keeps 1 to 4.
    entries_.erase(entries_.lower_bound(number), entries_.end());
}

// Groups are runs of neighbouring numbers, not all mazes of one source. If 1, 2 and 4 share source
// and date and 3 has no entry, the result is three groups: 1 and 2, then 3, then 4.
std::vector<MazeGroup> MazeTitles::groups(int count) const {
    std::vector<MazeGroup> groups;
    for (int number = 1; number <= std::min(count, MostMazes); ++number) {
        const MazeOrigin* origin = find(number);
        const std::string source = origin ? origin->source : std::string();
        const std::string date = origin ? origin->date : std::string();
        const bool known = origin != nullptr;
        const bool sameAsLast = !groups.empty() && groups.back().source == source &&
                                groups.back().date == date &&
                                (known == (find(groups.back().numbers.back()) != nullptr));
        if (!sameAsLast) groups.push_back(MazeGroup{source, date, {}});
        groups.back().numbers.push_back(number);
    }
    return groups;
}

std::string mazeTitlesPath(const GameState& paths) {
    return Dir(paths, std::string(DataFolder) + "\\" + MazeTitles::FileName);
}

std::string MazeTitle(const GameState& paths, int number) {
    // The index is read from disk on every call, so the answer follows the file, at the cost of a
    // full read per title. An unknown number and an entry without a title both give an empty text.
    const MazeTitles titles = MazeTitles::read(Dir(paths, DataFolder));
    const MazeOrigin* origin = titles.find(number);
    return origin ? origin->title : std::string();
}

} // namespace kelmo
