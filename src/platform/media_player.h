// SPDX-License-Identifier: MIT
#pragma once
// A sound channel: holds one wave or standard MIDI file at a time. Open does all the file work;
// Play only starts what is open and returns at once. Waves play on a mixer channel of their own,
// so channels sound together; MIDI plays on the music stream through the General MIDI sound font.

// own
#include "platform/spare_music.h"

// std
#include <future>
#include <string>

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace kelmo {

enum class TMPModes { mpNotReady, mpStopped, mpPlaying, mpOpen };

class TMediaPlayer {
public:
    // Music this channel closes goes to `spare` for the next channel that opens it; without a
    // shelf it is freed.
    explicit TMediaPlayer(SpareMusic* spare = nullptr);
    ~TMediaPlayer();
    TMediaPlayer(const TMediaPlayer&) = delete;
    TMediaPlayer& operator=(const TMediaPlayer&) = delete;

    std::string FileName;
    bool Wait = false;
    bool AutoRewind = true;
    // The players have no buttons on the screen. Start-up hides all four, as the game always
    // has; the flag takes that setting and does nothing else.
    bool Visible = true;

    void Open();  // MediaPlayerError when the file cannot be opened; the channel stays closed
    void Play();  // MediaPlayerError when nothing is open
    void Close(); // stops and closes; nothing happens when nothing is open
    TMPModes Mode() const;

    // Returns once an opened MIDI file has been read on its worker thread; what the next Play
    // reports is unchanged. For measurements that must not overlap the reading.
    void WaitUntilRead() const {
        if (loadingMusic_.valid()) loadingMusic_.wait();
    }

    bool IsOpen() const { return open_; }
    const std::string& OpenedFile() const { return opened_; }

    // Whether sound reaches a device; false runs the game silently.
    static bool AudioAvailable();

    // Loudness of every wave channel and of the music stream, 0 (silent) to 100 (full), applied
    // at once, also to what is playing.
    static void SetEffectsVolume(int percent);
    static void SetMusicVolume(int percent);
    // The mixer's own levels, 0 .. 128, as set (for tests); -1 without a device.
    static int EffectsLevel();
    static int MusicLevel();

private:
    // A MIDI file read on a worker thread (see Open).
    struct LoadedMusic {
        Mix_Music* music = nullptr;
        std::string error; // why it could not be read
    };
    LoadedMusic awaitMusic();

    SpareMusic* spare_;
    int channel_;
    bool open_ = false;
    std::string opened_;
    Mix_Chunk* chunk_ = nullptr;
    Mix_Music* music_ = nullptr;
    std::future<LoadedMusic> loadingMusic_;
};

} // namespace kelmo
