// SPDX-License-Identifier: MIT
// kelmo-generate: seeded levels in the text notation, each solvable by construction.
// own
#include "farthest_position.h"
#include "level_generator.h"

// std
#include <cstdlib>
#include <exception>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

namespace {

// Reads the command line into option structs, then prints the requested number of levels to
// standard output. Each turn of the main loop picks a seed, makes or reads a room, and hands its
// rows either to generateLevel or, with --farthest, to farthestLevel. Parsing finishes before any
// work starts, so a bad argument prints the usage and ends with code 2, while an exception during
// the work ends with code 1.
constexpr const char* Usage =
    "usage: kelmo-generate --boxes N [--seed S] [--pulls P] [--count C]\n"
    "                      [--width W --height H [--pillars PERCENT] | --room FILE]\n"
    "       kelmo-generate --farthest [--boxes N] [--seed S] [--bound P] [--count C]\n"
    "                      [--room WxH [--pillars PERCENT] | --room FILE]\n"
    "Prints C levels (default 1) in the text notation, the seed of each in its title.\n"
    "A room FILE holds rows of '#' and ' '; otherwise a W x H room (default 22 x 17) is made.\n"
    "--farthest searches every position pulls reach from solved, up to P positions (default\n"
    "200000), and prints the one farthest from solved in pushes with its solution on a\n"
    "Solution: line; a room FILE may mark its storage places with '.', then N is their number.\n";

// The whole text must be a number: empty text fails on its first character and "12x" on what is
// left after the digits. strtoll clamps a number too large for it, and the range test then refuses
// it for the limits used here. `value` is written even when the result is false, so callers use it
// only after true.
bool number(const char* text, long long low, long long high, long long& value) {
    char* end = nullptr;
    value = std::strtoll(text, &end, 10);
    return *text && !*end && value >= low && value <= high;
}

// "WxH", as in --room 9x8.
bool roomSize(const std::string& text, kelmo::RoomOptions& room) {
    // A file name such as "box.txt" also holds an x, but "bo" is no number, so the caller goes on
    // to treat it as a file. `room` changes only when both sides are valid.
    const auto x = text.find('x');
    long long w = 0, h = 0;
    if (x == std::string::npos || !number(text.substr(0, x).c_str(), 5, 27, w) ||
        !number(text.substr(x + 1).c_str(), 5, 27, h))
        return false;
    room.width = int(w), room.height = int(h);
    return true;
}

std::vector<std::string> readRoom(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot read " + path);
    std::vector<std::string> rows;
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) rows.push_back(line);
    return rows;
}

} // namespace

int main(int argc, char** argv) {
    kelmo::RoomOptions room;
    kelmo::GeneratorOptions generator;
    kelmo::FarthestOptions farthest;
    std::string roomFile;
    long long count = 1, value = 0;
    bool ok = true, haveBoxes = false, searchFarthest = false;
    for (int i = 1; i < argc && ok; ++i) {
        const std::string arg = argv[i];
        // An option given last without its value sees an empty text here, which no option accepts,
        // so it ends in the usage message.
        const char* next = i + 1 < argc ? argv[i + 1] : "";
        if (arg == "--farthest") {
            searchFarthest = true;
            // This option takes no value, so it must skip the extra step at the end of the loop.
            continue;
        }
        // The size form is tried before the file form, and it clears an earlier file, so the last
        // --room given wins.
        if (arg == "--room" && roomSize(next, room))
            roomFile.clear();
        else if (arg == "--room" && *next)
            roomFile = next;
        else if (arg == "--boxes" && number(next, 1, 500, value))
            generator.boxes = int(value), haveBoxes = true;
        else if (arg == "--seed" && number(next, 0, (1ll << 62), value))
            generator.seed = room.seed = std::uint64_t(value);
        else if (arg == "--bound" && number(next, 1, 50'000'000, value))
            farthest.positionBound = int(value);
        else if (arg == "--pulls" && number(next, 0, 1'000'000, value))
            generator.reversePulls = int(value);
        else if (arg == "--count" && number(next, 1, 1000, value))
            count = value;
        else if (arg == "--width" && number(next, 5, 27, value))
            room.width = int(value);
        else if (arg == "--height" && number(next, 5, 27, value))
            room.height = int(value);
        else if (arg == "--pillars" && number(next, 0, 40, value))
            room.pillarPercent = int(value);
        else
            ok = false;
        ++i;
    }
    // The number of boxes may be left out only for a farthest search in a room file, as such a
    // file can mark the storage places itself.
    if (!ok || !(haveBoxes || (searchFarthest && !roomFile.empty()))) {
        std::cerr << Usage;
        return 2;
    }
    try {
        const std::uint64_t first = generator.seed;
        for (long long n = 0; n < count; ++n) {
            // Level n uses the first seed plus n, for the room as well as the boxes. With --seed 7
            // --count 3 the seeds are 7, 8 and 9, and --seed 8 with the same other options makes
            // the second level alone.
            generator.seed = room.seed = first + std::uint64_t(n);
            const auto rows = roomFile.empty() ? kelmo::makeRoom(room) : readRoom(roomFile);
            std::cout << (n ? "\n" : "") << "; seed " << generator.seed << "\n";
            if (!searchFarthest) {
                std::cout << kelmo::levelText(kelmo::generateLevel(rows, generator));
                continue;
            }
            farthest.boxes = generator.boxes;
            farthest.seed = generator.seed;
            const auto level = kelmo::farthestLevel(rows, farthest);
            std::cout << kelmo::levelText(level.level) << "Solution: " << level.solution << "\n";
            // The statistics go to standard error, so standard output holds level text that can be
            // redirected to a file.
            std::cerr << "seed " << generator.seed << ": " << level.pushes << " pushes, "
                      << level.boxLines << " box lines, " << level.positions << " positions"
                      << (level.complete ? "" : " (bound reached)") << "\n";
        }
    } catch (const std::exception& e) {
        std::cerr << "kelmo-generate: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
