// SPDX-License-Identifier: MIT
#include "platform/spare_music.h"

// SDL
#include <SDL_mixer.h>

// std
#include <system_error>
#include <utility>

namespace kelmo {

// Shelves one loaded tune with its path, size and write time, and frees whatever is still held
// when replaced or destroyed.
SpareMusic::~SpareMusic() {
    if (music_) Mix_FreeMusic(music_);
}

void SpareMusic::keep(const std::string& path, Mix_Music* music) {
    if (music_) Mix_FreeMusic(music_);
    std::error_code ec;
    path_ = path;
    written_ = std::filesystem::last_write_time(path, ec);
    size_ = std::filesystem::file_size(path, ec);
    music_ = music;
}

Mix_Music* SpareMusic::take(const std::string& path) {
    std::error_code ec;
    // A mismatch leaves the music on the shelf; a match hands ownership to the caller.
    if (!music_ || path_ != path || written_ != std::filesystem::last_write_time(path, ec) ||
        size_ != std::filesystem::file_size(path, ec))
        return nullptr;
    return std::exchange(music_, nullptr);
}

} // namespace kelmo
