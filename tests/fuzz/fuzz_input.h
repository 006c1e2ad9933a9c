// SPDX-License-Identifier: MIT
#pragma once
// What every fuzz target shares: the input handed to a reader as the file the game would read,
// and the game's own errors told apart from a finding.

// own
#include "core/run_time_error.h"

// std
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace kelmo::fuzz {

// A folder of this process's own under the temporary folder, made once.
inline const std::filesystem::path& scratchFolder() {
    static const std::filesystem::path folder = [] {
        // In memory where the system offers it: the writer's sync to disk would be most of a run.
        const char* tmp = std::getenv("TMPDIR");
        const std::filesystem::path base = tmp && *tmp                                 ? tmp
                                           : std::filesystem::is_directory("/dev/shm") ? "/dev/shm"
                                                                                       : "/tmp";
        std::filesystem::path path = base / ("kelmo-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(path);
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(scratchFolder(), ignored);
        });
        return path;
    }();
    return folder;
}

// The bytes written whole to a file named `name` in the scratch folder; its native path.
inline std::string asFile(const std::uint8_t* data, std::size_t size, const std::string& name) {
    const std::string path = (scratchFolder() / name).string();
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    if (!out) std::abort(); // the scratch folder itself failed: no run means anything
    return path;
}

// Runs a read as the game runs it: an error the game shows in its error box is an answer, not a
// finding. Anything else escapes and stops the run.
template <typename Read> bool readsWithoutError(Read read) {
    try {
        read();
        return true;
    } catch (const RunTimeError&) {
        return false;
    }
}

// A check that must hold: the run stops here, with the input saved by the fuzzer.
inline void require(bool holds) {
    if (!holds) std::abort();
}

} // namespace kelmo::fuzz
