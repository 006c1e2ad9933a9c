// SPDX-License-Identifier: MIT
#pragma once

// std
#include <cstdint>
#include <string>
#include <vector>

namespace synth {

constexpr int ticksPerQuarter = 480;

struct MidiEvent {
    std::uint32_t tick = 0;
    std::vector<std::uint8_t> bytes; // status and data, or FF type length data for meta events
};

struct MidiTrack {
    std::vector<MidiEvent> events; // any order; sorted stably by tick when written
    std::uint32_t endTick = 0;
};

// Writes a format-1 standard MIDI file; note-offs sort before note-ons at the same tick.
void writeMidi(const std::string& path, const std::vector<MidiTrack>& tracks);

MidiEvent metaText(std::uint32_t tick, std::uint8_t type, const std::string& text);

} // namespace synth
