// SPDX-License-Identifier: MIT
#include "platform/media_player.h"

// own
#include "core/error_texts.h"
#include "core/run_time_error.h"
#include "files/text_file.h"
#include "platform/music_thread.h"

// SDL
#include <SDL.h>
#include <SDL_mixer.h>

// std
#include <algorithm>
#include <array>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <utility>

namespace kelmo {
namespace {

constexpr int SampleRate = 44100;
constexpr int BufferFrames = 1024; // about 23 ms: a sound starts with its key
constexpr const char* DefaultSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";

constexpr int MixerChannels = 16;
std::array<bool, MixerChannels> channelInUse{};

// Each player keeps a mixer channel of its own for its lifetime.
int acquireChannel() {
    for (int i = 0; i < MixerChannels; ++i)
        if (!channelInUse[i]) {
            channelInUse[i] = true;
            return i;
        }
    return MixerChannels - 1; // more players than the game ever makes share the last channel
}
const TMediaPlayer* musicOwner = nullptr; // the player whose MIDI holds the music stream
std::atomic<int> musicStartsPosted{0};    // starts handed to the music thread, not yet run
// Whether the mixer plays a tune. Kept here so that the window never takes the audio device's
// lock to ask: the music thread sets it as it starts a tune, the mixer clears it when a tune ends
// or is halted.
std::atomic<bool> tunePlays{false};

// Whether the music stream plays, or is about to: a start posted counts as playing.
bool musicSounds() {
    return musicStartsPosted > 0 || tunePlays;
}

// Runs on the music thread. The flag is set before the start: a tune that ends at once clears it
// afterwards, and a stale "playing" would keep the tune from ever being started again.
void startTune(Mix_Music* music) {
    tunePlays = true;
    if (Mix_PlayMusic(music, 0) != 0) tunePlays = false;
    --musicStartsPosted;
}

// Both run on the audio device's thread, under its lock.
void SDLCALL tuneEnded() {
    tunePlays = false;
}
void SDLCALL afterEachBuffer(void*, Uint8*, int) {
    music_thread::wakeIfPosted();
}

// Opens the audio device once; without one the game runs silently.
bool audioReady() {
    static const bool ready = [] {
        // The game ends through its window; SDL must not turn SIGINT and SIGTERM into its own
        // quit events, which nothing reads.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
            Mix_OpenAudio(SampleRate, AUDIO_S16SYS, 2, BufferFrames) != 0) {
            std::fprintf(stderr, "kelmo: no audio device (%s); playing silently\n", SDL_GetError());
            return false;
        }
        Mix_AllocateChannels(MixerChannels);
        Mix_HookMusicFinished(tuneEnded);
        Mix_SetPostMix(afterEachBuffer, nullptr);
        const char* font = std::getenv("KELMO_SOUNDFONT");
        Mix_SetSoundFonts(font && *font ? font : DefaultSoundFont);
        return true;
    }();
    return ready;
}

bool isMidi(const std::string& path) {
    const auto dot = path.find_last_of('.');
    if (dot == std::string::npos) return false;
    std::string ext = path.substr(dot + 1);
    for (char& c : ext)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return ext == "mid" || ext == "midi";
}

[[noreturn]] void cannotOpen(const std::string& path, const std::string& why) {
    throw MediaPlayerError(why.empty() ? errorText(ErrorKind::SoundCannotOpen, {path})
                                       : errorText(ErrorKind::SoundCannotOpenBecause, {path, why}));
}

} // namespace

TMediaPlayer::TMediaPlayer(SpareMusic* spare) : spare_(spare), channel_(acquireChannel()) {}

TMediaPlayer::~TMediaPlayer() {
    Close();
    channelInUse[channel_] = false;
}

bool TMediaPlayer::AudioAvailable() {
    return audioReady();
}

namespace {

int mixerLevel(int percent) {
    return (std::clamp(percent, 0, 100) * MIX_MAX_VOLUME + 50) / 100;
}

} // namespace

void TMediaPlayer::SetEffectsVolume(int percent) {
    if (audioReady()) Mix_Volume(-1, mixerLevel(percent));
}

void TMediaPlayer::SetMusicVolume(int percent) {
    if (audioReady()) Mix_VolumeMusic(mixerLevel(percent));
}

int TMediaPlayer::EffectsLevel() {
    return audioReady() ? Mix_Volume(0, -1) : -1;
}

int TMediaPlayer::MusicLevel() {
    return audioReady() ? Mix_VolumeMusic(-1) : -1;
}

void TMediaPlayer::Open() {
    Close();
    const std::string path = resolveNameIgnoringCase(FileName);
    if (!fileExists(path)) cannotOpen(path, errorText(ErrorKind::FileNotFound));
    if (audioReady()) {
        if (isMidi(path)) {
            music_ = spare_ ? spare_->take(path) : nullptr;
            // Reading a MIDI file makes the synthesizer load the whole sound font, 30 to 100 ms
            // that held up start-up before the window was shown. It is read on a worker thread;
            // Play, Close and the destructor wait for it. A file that cannot be read as MIDI is
            // reported by the next Play. The worker only reads: the music stream and the spare
            // are touched on this thread alone.
            if (!music_)
                loadingMusic_ = std::async(std::launch::async, [path] {
                    LoadedMusic loaded{Mix_LoadMUS(path.c_str()), {}};
                    if (!loaded.music) loaded.error = Mix_GetError();
                    return loaded;
                });
        } else {
            chunk_ = Mix_LoadWAV(path.c_str());
            if (!chunk_) cannotOpen(path, Mix_GetError());
        }
    } else if (!std::ifstream(path, std::ios::binary).good()) {
        cannotOpen(path, errorText(ErrorKind::CannotRead));
    }
    open_ = true;
    opened_ = path;
}

TMediaPlayer::LoadedMusic TMediaPlayer::awaitMusic() {
    return loadingMusic_.valid() ? loadingMusic_.get() : LoadedMusic{};
}

void TMediaPlayer::Play() {
    if (!open_) throw MediaPlayerError(errorText(ErrorKind::NoSoundOpen));
    if (loadingMusic_.valid()) {
        const LoadedMusic loaded = awaitMusic();
        if (!loaded.music) {
            const std::string path = opened_;
            Close();
            cannotOpen(path, loaded.error);
        }
        music_ = loaded.music;
    }
    if (chunk_) {
        // A sound played again starts from its beginning.
        Mix_PlayChannel(channel_, chunk_, 0);
    } else if (music_) {
        if (musicOwner == this && musicSounds()) return;
        musicOwner = this;
        ++musicStartsPosted;
        music_thread::post([music = music_] { startTune(music); });
    }
}

void TMediaPlayer::Close() {
    if (loadingMusic_.valid()) music_ = awaitMusic().music;
    if (chunk_) {
        Mix_HaltChannel(channel_);
        Mix_FreeChunk(chunk_);
        chunk_ = nullptr;
    }
    if (music_) {
        music_thread::drain(); // a start posted may still use this music
        if (musicOwner == this) {
            Mix_HaltMusic();
            musicOwner = nullptr;
        }
        if (spare_)
            spare_->keep(opened_, music_);
        else
            Mix_FreeMusic(music_);
        music_ = nullptr;
    }
    open_ = false;
    opened_.clear();
}

TMPModes TMediaPlayer::Mode() const {
    if (!open_) return TMPModes::mpNotReady;
    if (loadingMusic_.valid()) return TMPModes::mpStopped; // opened, not yet played
    if (chunk_ && Mix_Playing(channel_) && Mix_GetChunk(channel_) == chunk_)
        return TMPModes::mpPlaying;
    if (music_ && musicOwner == this && musicSounds()) return TMPModes::mpPlaying;
    return TMPModes::mpStopped;
}

} // namespace kelmo
