// SPDX-License-Identifier: MIT
#pragma once
// The music a channel closed last, kept loaded: preparing the same tune again (every win and loss
// re-prepares the music) then costs a file check instead of reloading the sound font. The window
// owns one shelf and lends it to its channels.

// std
#include <cstdint>
#include <filesystem>
#include <string>

typedef struct _Mix_Music Mix_Music;

namespace kelmo {

class SpareMusic {
public:
    SpareMusic() = default;
    ~SpareMusic();
    SpareMusic(const SpareMusic&) = delete;
    SpareMusic& operator=(const SpareMusic&) = delete;

    // Keeps `music`, read from `path`, in place of what was kept.
    void keep(const std::string& path, Mix_Music* music);
    // The kept music when it was read from `path` and the file has not changed since; the shelf
    // is then empty. nullptr otherwise.
    Mix_Music* take(const std::string& path);

private:
    std::string path_;
    std::filesystem::file_time_type written_;
    std::uintmax_t size_ = 0;
    Mix_Music* music_ = nullptr;
};

} // namespace kelmo
