// SPDX-License-Identifier: MIT
#pragma once

// std
#include <string>
#include <vector>

namespace synth {

constexpr int sampleRate = 44100;

// Writes mono samples in -1..1 as a 16-bit PCM RIFF WAVE file.
void writeWave(const std::string& path, const std::vector<float>& samples);

} // namespace synth
