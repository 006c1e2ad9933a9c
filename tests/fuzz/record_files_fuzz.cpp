// SPDX-License-Identifier: MIT
// The maze file, the game save file and the settings file, read from a file as the game reads
// them. Whatever reads without error is written back and must read to the same record.
// Built three times, once per record, with KELMO_FUZZ_RECORD naming it.

// own
#include "files/record_files.h"
#include "fuzz_input.h"

namespace {

using namespace kelmo;

bool sameCells(const GameState& a, const GameState& b) {
    if (a.GridWidth != b.GridWidth || a.GridHeight != b.GridHeight) return false;
    for (int x = 0; x < a.GridWidth; ++x)
        for (int y = 0; y < a.GridHeight; ++y)
            if (a.MazeGrid(x, y) != b.MazeGrid(x, y)) return false;
    return true;
}

struct MazeFile {
    [[maybe_unused]] static constexpr const char* name = "M1.mzf";
    static void read(const std::string& path, GameState& s) { readMazeRecord(path, s); }
    static void write(const std::string& path, GameState& s) { writeMazeRecord(path, s); }
    static bool same(const GameState& a, const GameState& b) {
        return a.MazeLeadValue == b.MazeLeadValue && a.StepLimit == b.StepLimit &&
               a.MazeNo == b.MazeNo && a.BoxCount == b.BoxCount && sameCells(a, b);
    }
};

struct GameSave {
    [[maybe_unused]] static constexpr const char* name = "G1.mzf";
    static void read(const std::string& path, GameState& s) { readGameRecord(path, s); }
    static void write(const std::string& path, GameState& s) { writeGameRecord(path, s); }
    static bool same(const GameState& a, const GameState& b) {
        return a.ElapsedSeconds == b.ElapsedSeconds && a.StepCount == b.StepCount &&
               a.MazeNo == b.MazeNo && sameCells(a, b);
    }
};

struct Settings {
    [[maybe_unused]] static constexpr const char* name = "S.txt";
    static void read(const std::string& path, GameState& s) { readSettingsRecord(path, s); }
    static void write(const std::string& path, GameState& s) { writeSettingsRecord(path, s); }
    static bool same(const GameState& a, const GameState& b) {
        return a.MazeCount == b.MazeCount && a.MazeNo == b.MazeNo;
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using Record = KELMO_FUZZ_RECORD;
    // A fresh state each run, so that a finding comes back from its one input.
    GameState state, again;
    const std::string path = fuzz::asFile(data, size, Record::name);
    if (!fuzz::readsWithoutError([&] { Record::read(path, state); })) return 0;
    const std::string copy = (fuzz::scratchFolder() / "copy").string();
    if (!fuzz::readsWithoutError([&] { Record::write(copy, state); }))
        return 0; // a record too large to write is refused whole, as the game refuses it
    fuzz::require(fuzz::readsWithoutError([&] { Record::read(copy, again); }));
    fuzz::require(Record::same(state, again));
    return 0;
}
