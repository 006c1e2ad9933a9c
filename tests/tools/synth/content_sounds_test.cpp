// SPDX-License-Identifier: MIT
// The generated sound folder: every file the sound table names is there, plays through SDL_mixer,
// and keeps to the limits the game relies on (short step and push sounds, no clipping, loudness
// by the kind of moment, loopable tunes of a sensible length).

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

const std::filesystem::path soundDir = std::filesystem::path(KELMO_PLAY_TEMPLATE) / "音源";

// What the game plays each sound for; sounds no operation plays keep only the common limits.
enum class Use { Step, Push, Bump, Event, Unused };

struct WaveCase {
    const char* name;
    Use use;
};

const WaveCase waves[] = {
    {"clang.wav", Use::Push},     {"Zhu.wav", Use::Unused},     {"Button.wav", Use::Unused},
    {"Uhh.wav", Use::Unused},     {"Cha.wav", Use::Step},       {"Usatik.wav", Use::Push},
    {"Kutuoto.wav", Use::Push},   {"Harp.wav", Use::Event},     {"MenAh!.wav", Use::Bump},
    {"Ohmygod.wav", Use::Unused}, {"A!awo!.wav", Use::Bump},    {"Fa.wav", Use::Bump},
    {"Ahh!.wav", Use::Bump},      {"Slepp.wav", Use::Push},     {"Katari.wav", Use::Push},
    {"Joycrowd.wav", Use::Event}, {"Loslevel.wav", Use::Event}, {"Gata.wav", Use::Push},
};

const char* const tunes[] = {"G1.mid",       "G2.mid",       "G3.mid",       "Agari.mid",
                             "Dd95001.mid",  "Tim_Clas.mid", "Tim_bluz.mid", "Tim_east.mid",
                             "Tim_cruz.mid", "Turnmwin.mid", "Explmwin.mid", "Aboumwin.mid"};

std::vector<std::uint8_t> readBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::uint32_t little(const std::vector<std::uint8_t>& b, std::size_t at, int bytes) {
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = (v << 8) | b.at(at + i);
    return v;
}

std::uint32_t big(const std::vector<std::uint8_t>& b, std::size_t at, int bytes) {
    std::uint32_t v = 0;
    for (int i = 0; i < bytes; ++i)
        v = (v << 8) | b.at(at + i);
    return v;
}

struct WaveInfo {
    int format = 0, channels = 0, rate = 0, bits = 0;
    std::vector<std::int16_t> samples;
};

WaveInfo parseWave(const std::vector<std::uint8_t>& b) {
    WaveInfo info;
    if (b.size() < 12 || std::string(b.begin(), b.begin() + 4) != "RIFF") return info;
    for (std::size_t at = 12; at + 8 <= b.size();) {
        const std::string id(b.begin() + at, b.begin() + at + 4);
        const std::uint32_t size = little(b, at + 4, 4);
        if (id == "fmt ") {
            info.format = little(b, at + 8, 2);
            info.channels = little(b, at + 10, 2);
            info.rate = little(b, at + 12, 4);
            info.bits = little(b, at + 22, 2);
        } else if (id == "data") {
            for (std::size_t i = 0; i + 1 < size && at + 9 + i < b.size(); i += 2)
                info.samples.push_back(static_cast<std::int16_t>(little(b, at + 8 + i, 2)));
        }
        at += 8 + size + (size & 1);
    }
    return info;
}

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
        std::uint32_t tick = 0;
        std::uint8_t status = 0;
        while (at < end) {
            tick += readVarLen(b, at);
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
                at += (kind == 0xc0 || kind == 0xd0) ? 1 : 2;
            }
        }
        lastTick = std::max(lastTick, tick);
        at = end;
    }
    std::sort(tempos.begin(), tempos.end());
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

// A sound as the mixer plays it: one channel in -1..1 (stereo files are folded to their mean).
std::vector<double> monoSamples(const WaveInfo& wave) {
    std::vector<double> mono;
    const std::size_t channels = static_cast<std::size_t>(std::max(wave.channels, 1));
    for (std::size_t i = 0; i + channels <= wave.samples.size(); i += channels) {
        double sum = 0;
        for (std::size_t c = 0; c < channels; ++c)
            sum += wave.samples[i + c];
        mono.push_back(sum / channels / 32768.0);
    }
    return mono;
}

// One second-order section, direct form I, with coefficients already divided by a0.
struct Section {
    double b0, b1, b2, a1, a2;
    std::vector<double> run(const std::vector<double>& x) const {
        std::vector<double> y(x.size());
        double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
        for (std::size_t i = 0; i < x.size(); ++i) {
            y[i] = b0 * x[i] + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
            x2 = x1, x1 = x[i], y2 = y1, y1 = y[i];
        }
        return y;
    }
};

// The broadcast loudness weighting (ITU-R BS.1770) at the sounds' 44.1 kHz: a +4 dB presence
// shelf, then a high-pass near 38 Hz, so a low thud counts as quieter than its bare level.
std::vector<double> hearingWeighted(const std::vector<double>& x) {
    const double pi = 3.14159265358979323846;
    double k = std::tan(pi * 1681.974450955533 / 44100.0);
    const double q1 = 0.7071752369554196, vh = std::pow(10.0, 3.999843853973347 / 20.0);
    const double vb = std::pow(vh, 0.4996667741545416);
    double a0 = 1 + k / q1 + k * k;
    const Section shelf{(vh + vb * k / q1 + k * k) / a0, 2 * (k * k - vh) / a0,
                        (vh - vb * k / q1 + k * k) / a0, 2 * (k * k - 1) / a0,
                        (1 - k / q1 + k * k) / a0};
    k = std::tan(pi * 38.13547087602444 / 44100.0);
    const double q2 = 0.5003270373238773;
    a0 = 1 + k / q2 + k * k;
    const Section highPass{1, -2, 1, 2 * (k * k - 1) / a0, (1 - k / q2 + k * k) / a0};
    return highPass.run(shelf.run(x));
}

struct Loudest {
    double db = -200;   // mean square of the loudest window, in dB under full scale
    double seconds = 0; // where that window starts
};

// The loudest window of `milliseconds` (stepping by 1 ms); a sound shorter than the window counts
// as followed by silence.
Loudest loudestWindow(const std::vector<double>& x, int milliseconds) {
    const std::size_t window = 44100 * static_cast<std::size_t>(milliseconds) / 1000;
    std::vector<double> energy(x.size() + 1, 0.0);
    for (std::size_t i = 0; i < x.size(); ++i)
        energy[i + 1] = energy[i] + x[i] * x[i];
    Loudest best;
    for (std::size_t start = 0; start == 0 || start + window <= x.size(); start += 44) {
        const std::size_t end = std::min(start + window, x.size());
        const double db = 10.0 * std::log10((energy[end] - energy[start]) / window + 1e-20);
        if (db > best.db) best = {db, start / 44100.0};
    }
    return best;
}

double peakDb(const std::vector<double>& x) {
    double peak = 1e-10;
    for (double s : x)
        peak = std::max(peak, std::abs(s));
    return 20.0 * std::log10(peak);
}

// How far the energy above 5 kHz lies under the whole sound's, in dB (a 12 dB-per-octave cut).
double highShareDb(const std::vector<double>& x) {
    const double pi = 3.14159265358979323846;
    const double w = 2 * pi * 5000 / 44100.0, alpha = std::sin(w) / (2 * 0.7071), c = std::cos(w);
    const double a0 = 1 + alpha;
    const Section highPass{(1 + c) / 2 / a0, -(1 + c) / a0, (1 + c) / 2 / a0, -2 * c / a0,
                           (1 - alpha) / a0};
    double high = 0, all = 1e-20;
    const std::vector<double> y = highPass.run(x);
    for (std::size_t i = 0; i < x.size(); ++i)
        high += y[i] * y[i], all += x[i] * x[i];
    return 10.0 * std::log10(high / all + 1e-20);
}

struct Measured {
    const WaveCase* wave;
    std::vector<double> samples;
    double loudness;   // hearing-weighted loudest 50 ms
    Loudest loudest10; // hearing-weighted loudest 10 ms: where the sound hits hardest
};

std::vector<Measured> measureAll() {
    std::vector<Measured> all;
    for (const WaveCase& wave : waves) {
        std::vector<double> samples = monoSamples(parseWave(readBytes(soundDir / wave.name)));
        const std::vector<double> weighted = hearingWeighted(samples);
        all.push_back({&wave, std::move(samples), loudestWindow(weighted, 50).db,
                       loudestWindow(weighted, 10)});
    }
    return all;
}

class SoundFolder : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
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

TEST_F(SoundFolder, WavesArePlayableAndUnclipped) {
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
        ASSERT_FALSE(info.samples.empty());

        const auto [low, high] = std::minmax_element(info.samples.begin(), info.samples.end());
        EXPECT_GT(*low, -32768) << "clipped";
        EXPECT_LT(*high, 32767) << "clipped";

        const double seconds = double(info.samples.size()) / info.channels / info.rate;
        if (wave.use == Use::Step || wave.use == Use::Push) {
            EXPECT_LT(seconds, 0.4) << "must end before the next fast move";
        }
    }
}

// Loudness by the kind of moment: a step heard a hundred times a maze sits well under a push, a
// bump is a small complaint under the pushes, and the start-up, win and loss sounds stand out
// above everything the player does.
TEST_F(SoundFolder, EffectsKeepTheirLoudnessTiers) {
    const std::vector<Measured> all = measureAll();
    double pushSum = 0, loudestPush = -200;
    int pushes = 0;
    for (const Measured& m : all)
        if (m.wave->use == Use::Push)
            pushSum += m.loudness, ++pushes, loudestPush = std::max(loudestPush, m.loudness);
    ASSERT_EQ(pushes, 6);
    const double push = pushSum / pushes;
    for (const Measured& m : all) {
        SCOPED_TRACE(m.wave->name);
        const double under = push - m.loudness;
        switch (m.wave->use) {
        case Use::Push:
            EXPECT_LE(std::abs(under), 2.0) << "pushes match one another";
            EXPECT_LE(peakDb(m.samples), -5.95) << "a push peaks at -6 dBFS at most";
            break;
        case Use::Step:
            EXPECT_GE(under, 6.0) << "the step sits well under the pushes";
            // Over its whole length the step lies 6 dB under even the quietest push (below), which
            // takes its loudest moment further down than that of a push.
            EXPECT_LE(under, 10.0) << "the step still carries";
            EXPECT_LE(highShareDb(m.samples), -28.0) << "the step's hiss above 5 kHz is softened";
            break;
        case Use::Bump:
            EXPECT_GE(under, 4.0) << "a bump sits under the pushes";
            EXPECT_LE(under, 8.0) << "a bump is still heard";
            break;
        case Use::Event:
            EXPECT_GE(m.loudness, loudestPush + 1.0) << "louder than any push";
            break;
        case Use::Unused:
            break;
        }
    }
}

double rmsDb(const std::vector<double>& x) {
    double sum = 1e-20;
    for (double s : x)
        sum += s * s;
    return 10.0 * std::log10(sum / std::max<std::size_t>(x.size(), 1));
}

// Over the whole of each sound, as a player hears a walk of steps broken by pushes, the step
// lies at least 6 dB under even the quietest push, so that a push is heard as a push.
TEST_F(SoundFolder, StepIsWellUnderEveryPushOverItsWholeLength) {
    const std::vector<Measured> all = measureAll();
    const auto step = std::find_if(all.begin(), all.end(),
                                   [](const Measured& m) { return m.wave->use == Use::Step; });
    ASSERT_NE(step, all.end());
    const double stepDb = rmsDb(step->samples);
    for (const Measured& m : all) {
        if (m.wave->use == Use::Push) {
            EXPECT_GE(rmsDb(m.samples) - stepDb, 6.0)
                << m.wave->name << " " << rmsDb(m.samples) << " dB against the step " << stepDb;
        }
    }
}

// A quick run of pushes or bumps hears each sound's start only: that start must carry the sound.
TEST_F(SoundFolder, PushesAndBumpsHitAtOnce) {
    for (const Measured& m : measureAll()) {
        SCOPED_TRACE(m.wave->name);
        const double seconds = m.samples.size() / 44100.0;
        if (m.wave->use == Use::Push) {
            EXPECT_LT(m.loudest10.seconds, 0.030) << "loudest within its first 30 ms";
        } else if (m.wave->use == Use::Bump) {
            EXPECT_LE(seconds, 0.25);
            EXPECT_LT(m.loudest10.seconds, 0.050) << "loudest within its first 50 ms";
        }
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
