#pragma once
// The synthesiser's instruments. Each adds one note to a buffer at a time in seconds, at a
// velocity in [0, 1] and a pan in [-1, 1]; every note starts and ends at silence.

#include <cstdint>
#include <vector>

#include "tools/audio/synth/Dsp.h"

namespace Synth {

// A wooden bar: a fundamental with its fourth and tenth harmonics, which die away fast.
void Marimba(Buffer& out, double time, int note, double velocity, double pan, double ring = 0.45);
// A bell (two-operator FM on harmonic ratios, its brightness fading with the note).
void Bell(Buffer& out, double time, int note, double velocity, double pan, double ring = 1.2);
// A plucked string (Karplus-Strong); `seed` makes the pluck's noise.
void Pluck(Buffer& out, double time, int note, double velocity, double pan, std::uint64_t seed, double ring = 1.0);
// A soft chord of detuned saws through a low-pass, swelling in and out over `length`.
void Pad(Buffer& out, double time, double length, const std::vector<int>& notes, double velocity, double cutoff = 1400.0);
// A round bass note: a sine with a little of its octave.
void Bass(Buffer& out, double time, double length, int note, double velocity);
// A soft kick: a sine falling in pitch.
void Kick(Buffer& out, double time, double velocity);
// A shaker: a short burst of high noise.
void Shaker(Buffer& out, double time, double velocity, double pan, std::uint64_t seed);
// A breath of noise whose band glides from `fromHz` to `toHz` over `length`.
void Swoosh(Buffer& out, double time, double length, double fromHz, double toHz, double velocity, std::uint64_t seed);
// A pure, short sine blip with a soft attack (ticks, hover and select sounds).
void Blip(Buffer& out, double time, double length, double frequency, double velocity, double pan);

} // namespace Synth
