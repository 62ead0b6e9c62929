#pragma once
// Small clips for the audio tests: generated tones in the playback format, and WAV files
// written byte by byte in other formats, so that conversion is exercised.

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace AudioTests {

// A sine tone of `seconds` at 440 Hz in the playback format.
inline Engine::AudioClipPtr Tone(const std::string& name, float seconds) {
    Engine::AudioClip::Samples samples;
    const int frames = static_cast<int>(seconds * Engine::AudioClip::Frequency);
    for (int i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / Engine::AudioClip::Frequency;
        const auto value = static_cast<std::int16_t>(8000.0 * std::sin(2.0 * std::numbers::pi * 440.0 * t));
        samples.interleaved.push_back(value);
        samples.interleaved.push_back(value);
    }
    return Engine::AudioClip::FromSamples(name, std::move(samples));
}

// Writes a 16-bit PCM WAV file of `frames` frames of a ramp, at `rate` with `channels`.
inline void WriteWav(const std::filesystem::path& file, int rate, int channels, int frames) {
    std::ofstream out(file, std::ios::binary);
    auto u32 = [&](std::uint32_t v) { out.put(char(v & 0xff)).put(char((v >> 8) & 0xff)).put(char((v >> 16) & 0xff)).put(char(v >> 24)); };
    auto u16 = [&](std::uint16_t v) { out.put(char(v & 0xff)).put(char(v >> 8)); };
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(frames * channels * 2);
    out.write("RIFF", 4);
    u32(36 + dataBytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(static_cast<std::uint16_t>(channels));
    u32(static_cast<std::uint32_t>(rate));
    u32(static_cast<std::uint32_t>(rate * channels * 2));
    u16(static_cast<std::uint16_t>(channels * 2));
    u16(16);
    out.write("data", 4);
    u32(dataBytes);
    for (int i = 0; i < frames * channels; ++i) {
        u16(static_cast<std::uint16_t>(static_cast<std::int16_t>((i % 200) * 100 - 10000)));
    }
}

} // namespace AudioTests
