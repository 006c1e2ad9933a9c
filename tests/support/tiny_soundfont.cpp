// SPDX-License-Identifier: MIT
// Writes the smallest sound font the music stream plays from: every melodic program and the drum
// kit play one short looped tone. Window tests start many windows, and each tune opened reads its
// whole sound font; this one is a few kilobytes where the game's is 6 MB.
//
//   kelmo_tiny_soundfont OUTPUT

// std
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<char>;

void put16(Bytes& out, unsigned value) {
    out.push_back(static_cast<char>(value & 0xff));
    out.push_back(static_cast<char>((value >> 8) & 0xff));
}

void put32(Bytes& out, std::uint32_t value) {
    put16(out, value & 0xffff);
    put16(out, value >> 16);
}

// A name field of the preset, instrument and sample records: zero padded to its width.
void putName(Bytes& out, const std::string& name, std::size_t width = 20) {
    for (std::size_t i = 0; i < width; ++i)
        out.push_back(i < name.size() ? name[i] : '\0');
}

Bytes chunk(const std::string& id, const Bytes& body) {
    Bytes out(id.begin(), id.end());
    put32(out, static_cast<std::uint32_t>(body.size()));
    out.insert(out.end(), body.begin(), body.end());
    if (body.size() % 2) out.push_back('\0');
    return out;
}

// A text of the INFO list: ended by a zero byte and, as the format asks, of even size.
Bytes text(const std::string& value) {
    Bytes out(value.begin(), value.end());
    out.push_back('\0');
    if (out.size() % 2) out.push_back('\0');
    return out;
}

Bytes list(const std::string& type, const std::vector<Bytes>& chunks) {
    Bytes body(type.begin(), type.end());
    for (const Bytes& c : chunks)
        body.insert(body.end(), c.begin(), c.end());
    return chunk("LIST", body);
}

constexpr unsigned SampleRate = 22050;
constexpr unsigned Period = 50;         // 441 Hz
constexpr unsigned SamplePoints = 1000; // 20 periods
constexpr unsigned TrailingZeros = 46;  // every sample is followed by 46 silent points

Bytes samples() {
    Bytes out;
    for (unsigned i = 0; i < SamplePoints; ++i) {
        const double phase = 2.0 * std::numbers::pi * i / Period;
        put16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(8000 * std::sin(phase))));
    }
    for (unsigned i = 0; i < TrailingZeros; ++i)
        put16(out, 0);
    return out;
}

// The presets: programs 0 to 127 of bank 0 and the drum kit (bank 128), all on instrument 0.
struct Preset {
    unsigned program, bank;
};

std::vector<Preset> presets() {
    std::vector<Preset> all;
    for (unsigned program = 0; program < 128; ++program)
        all.push_back({program, 0});
    all.push_back({0, 128});
    return all;
}

Bytes presetData() {
    constexpr unsigned Instrument = 41, SampleModes = 54, SampleId = 53;
    const std::vector<Preset> all = presets();
    Bytes phdr, pbag, pmod(10, '\0'), pgen, inst, ibag, imod(10, '\0'), igen, shdr;
    for (unsigned i = 0; i < all.size(); ++i) {
        putName(phdr, "tone " + std::to_string(i));
        put16(phdr, all[i].program);
        put16(phdr, all[i].bank);
        put16(phdr, i); // its one zone
        put32(phdr, 0);
        put32(phdr, 0);
        put32(phdr, 0);
        put16(pbag, i); // the zone's one generator
        put16(pbag, 0);
        put16(pgen, Instrument);
        put16(pgen, 0);
    }
    putName(phdr, "EOP");
    put16(phdr, 0);
    put16(phdr, 0);
    put16(phdr, static_cast<unsigned>(all.size()));
    put32(phdr, 0);
    put32(phdr, 0);
    put32(phdr, 0);
    put16(pbag, static_cast<unsigned>(all.size()));
    put16(pbag, 0);
    put32(pgen, 0);

    putName(inst, "tone");
    put16(inst, 0);
    putName(inst, "EOI");
    put16(inst, 1);
    put16(ibag, 0);
    put16(ibag, 0);
    put16(ibag, 2);
    put16(ibag, 0);
    put16(igen, SampleModes); // looped while the key is held
    put16(igen, 1);
    put16(igen, SampleId); // last of the zone
    put16(igen, 0);
    put32(igen, 0);

    putName(shdr, "tone");
    put32(shdr, 0);
    put32(shdr, SamplePoints);
    put32(shdr, 0);
    put32(shdr, SamplePoints);
    put32(shdr, SampleRate);
    shdr.push_back(69); // A above middle C
    shdr.push_back(0);
    put16(shdr, 0);
    put16(shdr, 1); // mono
    putName(shdr, "EOS", 46);

    return list("pdta", {chunk("phdr", phdr), chunk("pbag", pbag), chunk("pmod", pmod),
                         chunk("pgen", pgen), chunk("inst", inst), chunk("ibag", ibag),
                         chunk("imod", imod), chunk("igen", igen), chunk("shdr", shdr)});
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: kelmo_tiny_soundfont OUTPUT\n");
        return 2;
    }
    Bytes version;
    put16(version, 2);
    put16(version, 1);
    const Bytes info = list("INFO", {chunk("ifil", version), chunk("isng", text("EMU8000")),
                                     chunk("INAM", text("Kelmo test tones"))});
    const Bytes sounds = list("sdta", {chunk("smpl", samples())});
    Bytes body{'s', 'f', 'b', 'k'};
    for (const Bytes* part : {&info, &sounds})
        body.insert(body.end(), part->begin(), part->end());
    const Bytes data = presetData();
    body.insert(body.end(), data.begin(), data.end());
    const Bytes file = chunk("RIFF", body);
    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    out.write(file.data(), static_cast<std::streamsize>(file.size()));
    return out ? 0 : 1;
}
