// SPDX-License-Identifier: MIT
// The generated sound folder: every file the sound table names is there, plays through SDL_mixer,
// and keeps to the limits the game relies on (short step and push sounds, no clipping, matched
// loudness, loopable tunes of a sensible length).

// SDL
#include <SDL.h>
#include <SDL_mixer.h>

// std
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

// test
#include <gtest/gtest.h>

namespace {

// Checks each listed sound in two independent ways: SDL_mixer has to load it, and small parsers
// here read the raw bytes to measure what the mixer does not report. Waves go through readBytes
// and parseWave, whose samples then give the peak, the length and the loudness. Tunes go through
// readBytes and midiSeconds, which adds up the playing time from the events. The parsers read
// bytes with at(), so a file cut short inside a field throws and fails the test instead of reading
// past the buffer. The fixture opens the audio device once for the suite, before anything is
// loaded.
const std::filesystem::path soundDir = std::filesystem::path(KELMO_PLAY_TEMPLATE) / "音源";

struct WaveCase {
    const char* name;
    bool quick; // a step or push sound: must end before the next fast move
};

// A new sound file has to be entered here or in tunes to be checked, as the folder itself is not
// listed.
const WaveCase waves[] = {
    {"clang.wav", true},     {"Zhu.wav", false},     {"Button.wav", false}, {"Uhh.wav", false},
    {"Cha.wav", true},       {"Usatik.wav", true},   {"Kutuoto.wav", true}, {"Harp.wav", false},
    {"MenAh!.wav", false},   {"Ohmygod.wav", false}, {"A!awo!.wav", false}, {"Fa.wav", false},
    {"Ahh!.wav", false},     {"Slepp.wav", true},    {"Katari.wav", true},  {"Joycrowd.wav", false},
    {"Loslevel.wav", false}, {"Gata.wav", true},
};

const char* const tunes[] = {"G1.mid",       "G2.mid",       "G3.mid",       "Agari.mid",
                             "Dd95001.mid",  "Tim_Clas.mid", "Tim_bluz.mid", "Tim_east.mid",
                             "Tim_cruz.mid", "Turnmwin.mid", "Explmwin.mid", "Aboumwin.mid"};

// A file that cannot be opened gives an empty vector, not an error, so callers check the content
// or the size.
std::vector<std::uint8_t> readBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Reads from the last byte down so that the first ends up lowest, as RIFF stores numbers: the
// bytes 44 AC give 0xAC44, which is 44100.
std::uint32_t little(const std::vector<std::uint8_t>& b, std::size_t at, int bytes) {
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = (v << 8) | b.at(at + i);
    return v;
}

// MIDI files store the first byte highest: 01 E0 gives 0x01E0, which is 480.
std::uint32_t big(const std::vector<std::uint8_t>& b, std::size_t at, int bytes) {
    std::uint32_t v = 0;
    for (int i = 0; i < bytes; ++i)
        v = (v << 8) | b.at(at + i);
    return v;
}

// The samples of all channels are interleaved, so a length in time needs a division by channels as
// well as by rate. The zeros remain when no fmt chunk is found, and the format checks then fail.
struct WaveInfo {
    int format = 0, channels = 0, rate = 0, bits = 0;
    std::vector<std::int16_t> samples;
};

WaveInfo parseWave(const std::vector<std::uint8_t>& b) {
    WaveInfo info;
    if (b.size() < 12 || std::string(b.begin(), b.begin() + 4) != "RIFF") return info;
    // Chunks start after the 12-byte RIFF header, each with a 4-byte name and a 4-byte size.
    // Unknown chunks are stepped over, so extra ones between fmt and data do no harm.
    for (std::size_t at = 12; at + 8 <= b.size();) {
        const std::string id(b.begin() + at, b.begin() + at + 4);
        const std::uint32_t size = little(b, at + 4, 4);
        if (id == "fmt ") {
            info.format = little(b, at + 8, 2);
            info.channels = little(b, at + 10, 2);
            info.rate = little(b, at + 12, 4);
            info.bits = little(b, at + 22, 2);
        } else if (id == "data") {
            // Takes whole 16-bit samples only, and stops at the end of the file even if the chunk
            // claims to be longer.
            for (std::size_t i = 0; i + 1 < size && at + 9 + i < b.size(); i += 2)
                info.samples.push_back(static_cast<std::int16_t>(little(b, at + 8 + i, 2)));
        }
        // RIFF pads odd chunks to an even length: a size of 5 moves on by 8 + 5 + 1 = 14 bytes.
        at += 8 + size + (size & 1);
    }
    return info;
}

// Each byte carries seven bits, and a set top bit means another follows: 81 48 gives 1 * 128 + 72
// = 200. The position is left just after the number.
std::uint32_t readVarLen(const std::vector<std::uint8_t>& b, std::size_t& at) {
    std::uint32_t v = 0;
    std::uint8_t byte = 0;
    do {
        byte = b.at(at++);
        v = (v << 7) | (byte & 0x7f);
    } while (byte & 0x80);
    return v;
}

// Playing time of a standard MIDI file: the last track end, through the tempo changes.
double midiSeconds(const std::vector<std::uint8_t>& b) {
    const int tracks = static_cast<int>(big(b, 10, 2));
    const double division = big(b, 12, 2);
    std::vector<std::pair<std::uint32_t, std::uint32_t>> tempos; // tick, microseconds per quarter
    std::uint32_t lastTick = 0;
    std::size_t at = 14;
    for (int t = 0; t < tracks; ++t) {
        const std::size_t end = at + 8 + big(b, at + 4, 4);
        at += 8;
        // Delta times count from the start of each track, so tick and the running status begin
        // anew here.
        std::uint32_t tick = 0;
        std::uint8_t status = 0;
        while (at < end) {
            tick += readVarLen(b, at);
            // A byte without the top bit is already data, and the previous status still applies
            // (running status).
            if (b.at(at) & 0x80) status = b.at(at++);
            if (status == 0xff) {
                const std::uint8_t type = b.at(at++);
                const std::uint32_t length = readVarLen(b, at);
                if (type == 0x51) tempos.push_back({tick, big(b, at, 3)});
                at += length;
            } else if (status == 0xf0 || status == 0xf7) {
                at += readVarLen(b, at);
            } else {
                const std::uint8_t kind = status & 0xf0;
                // Program change and channel pressure carry one data byte, the other channel
                // messages two. A wrong count would put every later event out of step.
                at += (kind == 0xc0 || kind == 0xd0) ? 1 : 2;
            }
        }
        lastTick = std::max(lastTick, tick);
        at = end;
    }
    // Tempo changes may come from several tracks. In tick order the unsigned difference tick -
    // from cannot wrap below zero.
    std::sort(tempos.begin(), tempos.end());
    // 500000 microseconds per quarter, 120 beats a minute, is the MIDI default until a tempo
    // event. At 480 ticks per quarter, 960 ticks then last 960 * 500000 / 480 / 1e6 = 1 second.
    double seconds = 0, micros = 500000;
    std::uint32_t from = 0;
    for (auto [tick, value] : tempos) {
        if (tick > lastTick) break;
        seconds += (tick - from) * micros / division / 1e6;
        from = tick;
        micros = value;
    }
    return seconds + (lastTick - from) * micros / division / 1e6;
}

// The loudest 50 ms of a sound, in dBFS: what the player hears as its loudness.
double loudestDb(const WaveInfo& wave) {
    const std::size_t window = static_cast<std::size_t>(wave.rate / 20 * wave.channels);
    double loudest = 0;
    // The window moves by a fifth of its length, 10 ms, so a short peak is not split between two
    // windows. In stereo at 44100 Hz it holds 2205 * 2 = 4410 samples.
    for (std::size_t start = 0; start + window <= wave.samples.size(); start += window / 5) {
        double sum = 0;
        for (std::size_t i = start; i < start + window; ++i)
            sum += double(wave.samples[i]) * wave.samples[i];
        loudest = std::max(loudest, std::sqrt(sum / window) / 32768.0);
    }
    // The small addend keeps the logarithm finite: silence, or a sound shorter than one window,
    // gives -180 dB.
    return 20.0 * std::log10(loudest + 1e-9);
}

class SoundFolder : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Has to precede SDL_Init, which picks the driver. The last argument 0 keeps a driver
        // already set in the environment.
        setenv("SDL_AUDIODRIVER", "dummy", 0); // no sound card needed to load files
        ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
        ASSERT_EQ(Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024), 0) << Mix_GetError();
        Mix_SetSoundFonts("/usr/share/sounds/sf2/TimGM6mb.sf2");
    }
    static void TearDownTestSuite() {
        Mix_CloseAudio();
        SDL_Quit();
    }
};

TEST_F(SoundFolder, HoldsEveryFileOfTheSoundTable) {
    for (const WaveCase& wave : waves)
        EXPECT_TRUE(std::filesystem::is_regular_file(soundDir / wave.name)) << wave.name;
    for (const char* tune : tunes)
        EXPECT_TRUE(std::filesystem::is_regular_file(soundDir / tune)) << tune;
}

TEST_F(SoundFolder, WavesArePlayableUnclippedAndMatchedInLoudness) {
    for (const WaveCase& wave : waves) {
        SCOPED_TRACE(wave.name);
        const std::filesystem::path path = soundDir / wave.name;
        Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
        EXPECT_NE(chunk, nullptr) << Mix_GetError();
        if (chunk) Mix_FreeChunk(chunk);

        const WaveInfo info = parseWave(readBytes(path));
        EXPECT_EQ(info.format, 1) << "PCM";
        EXPECT_EQ(info.bits, 16);
        EXPECT_EQ(info.rate, 44100);
        EXPECT_TRUE(info.channels == 1 || info.channels == 2) << info.channels;
        // Stops the test here, because the minimum and maximum of an empty range must not be
        // dereferenced.
        ASSERT_FALSE(info.samples.empty());

        const auto [low, high] = std::minmax_element(info.samples.begin(), info.samples.end());
        EXPECT_GT(*low, -32768) << "clipped";
        EXPECT_LT(*high, 32767) << "clipped";

        // A stereo sound of 35280 samples lasts 35280 / 2 / 44100 = 0.4 seconds, just too long for
        // a quick one.
        const double seconds = double(info.samples.size()) / info.channels / info.rate;
        if (wave.quick) {
            EXPECT_LT(seconds, 0.4);
        }
        // The generator aims every effect at -16 dBFS (steps a little lower); far off means a
        // sound that drowns or vanishes among the others.
        EXPECT_NEAR(loudestDb(info), -17.0, 4.0);
    }
}

TEST_F(SoundFolder, TunesArePlayableFormatOneMidiOfFortyToNinetySeconds) {
    for (const char* tune : tunes) {
        SCOPED_TRACE(tune);
        const std::filesystem::path path = soundDir / tune;
        Mix_Music* music = Mix_LoadMUS(path.c_str());
        EXPECT_NE(music, nullptr) << Mix_GetError();
        if (music) Mix_FreeMusic(music);

        const std::vector<std::uint8_t> bytes = readBytes(path);
        // The MIDI header takes 14 bytes, and the reads below rely on it being complete.
        ASSERT_GE(bytes.size(), 14u);
        EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "MThd");
        EXPECT_EQ(big(bytes, 8, 2), 1u) << "format";
        EXPECT_GE(big(bytes, 10, 2), 2u) << "tracks";
        const double seconds = midiSeconds(bytes);
        EXPECT_GE(seconds, 40.0);
        EXPECT_LE(seconds, 90.0);
    }
}

} // namespace
