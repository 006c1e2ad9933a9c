// SPDX-License-Identifier: MIT
#include "midi_file.h"

// std
#include <algorithm>
#include <fstream>
#include <stdexcept>

namespace synth {

namespace {

// Serialises tracks of timed events into a standard MIDI file built up in memory and written in
// one go. Each track is sorted, its absolute ticks become variable-length differences, and its
// size is put in front. A value is split into 7-bit groups, highest first, with the top bit set on
// all but the last: 480 becomes 83 60 in hex, and 0 still gives one byte.
void putVarLen(std::vector<std::uint8_t>& out, std::uint32_t value) {
    std::uint8_t groups[5];
    int count = 0;
    do {
        groups[count++] = value & 0x7f;
        value >>= 7;
    } while (value);
    while (count--)
        out.push_back(groups[count] | (count ? 0x80 : 0));
}

void putBig(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
    for (int i = bytes - 1; i >= 0; --i)
        out.push_back((value >> (8 * i)) & 0xff);
}

// Releases first, then set-up (meta, program, controllers), then new notes.
int orderAtSameTick(const MidiEvent& e) {
    const std::uint8_t kind = e.bytes[0] & 0xf0;
    // A note-on with velocity 0 is a release as well. Releases go first so that a repeated pitch
    // is not silenced by the end of its predecessor.
    if (kind == 0x80 || (kind == 0x90 && e.bytes[2] == 0)) return 0;
    if (kind == 0x90) return 2;
    return 1;
}

std::vector<std::uint8_t> encodeTrack(const MidiTrack& track) {
    std::vector<MidiEvent> events = track.events;
    // Events equal in tick and rank keep the order they were added in.
    std::stable_sort(events.begin(), events.end(), [](const MidiEvent& a, const MidiEvent& b) {
        if (a.tick != b.tick) return a.tick < b.tick;
        return orderAtSameTick(a) < orderAtSameTick(b);
    });
    std::vector<std::uint8_t> data;
    std::uint32_t now = 0;
    for (const MidiEvent& e : events) {
        // Sorting ensures e.tick is not below now; otherwise the unsigned difference would wrap.
        putVarLen(data, e.tick - now);
        now = e.tick;
        data.insert(data.end(), e.bytes.begin(), e.bytes.end());
    }
    // An endTick before the last event counts as that event's tick, giving a difference of 0.
    putVarLen(data, std::max(track.endTick, now) - now);
    data.insert(data.end(), {0xff, 0x2f, 0x00});
    return data;
}

} // namespace

MidiEvent metaText(std::uint32_t tick, std::uint8_t type, const std::string& text) {
    MidiEvent e{tick, {0xff, type}};
    putVarLen(e.bytes, static_cast<std::uint32_t>(text.size()));
    e.bytes.insert(e.bytes.end(), text.begin(), text.end());
    return e;
}

void writeMidi(const std::string& path, const std::vector<MidiTrack>& tracks) {
    std::vector<std::uint8_t> file = {'M', 'T', 'h', 'd'};
    putBig(file, 6, 4);
    putBig(file, 1, 2); // format 1: a conductor track plus one track per part
    putBig(file, static_cast<std::uint32_t>(tracks.size()), 2);
    putBig(file, ticksPerQuarter, 2);
    for (const MidiTrack& track : tracks) {
        // Encoded before the header is written, because the chunk's byte count precedes its data.
        const std::vector<std::uint8_t> data = encodeTrack(track);
        file.insert(file.end(), {'M', 'T', 'r', 'k'});
        putBig(file, static_cast<std::uint32_t>(data.size()), 4);
        file.insert(file.end(), data.begin(), data.end());
    }
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(file.data()),
              static_cast<std::streamsize>(file.size()));
    if (!out) throw std::runtime_error(path + ": cannot write");
}

} // namespace synth
