/*
 * Renders single notes sample by sample and adds them to whatever the buffer already holds, so
 * notes layer freely and in any order. Each instrument turns its start time into a frame, works
 * out how many frames the note lasts, and multiplies a waveform by an envelope, the velocity and a
 * fixed gain before panning it in. Oscillators, filters and noise sources live only for one call,
 * so a note depends on its arguments alone, the seed included. Swoosh and Blip shape themselves
 * with a sine window instead of an Envelope and therefore end at their length, with no release
 * after it.
 */
#include "tools/audio/synth/Instruments.h"

#include <algorithm>
#include <cmath>

namespace Synth {

namespace {
// Rounds to the nearest frame because Music.cpp divides frame numbers by Rate to get its times;
// truncating could land one frame early. Times must not be negative, as the result is unsigned.
std::size_t FrameAt(double time) { return static_cast<std::size_t>(std::llround(time * Rate)); }
} // namespace

void Marimba(Buffer& out, double time, int note, double velocity, double pan, double ring) {
    const double f = Hz(note);
    struct Partial {
        double ratio, amplitude, decay;
    };
    const Partial partials[] = {{1.0, 1.0, ring}, {4.0, 0.28, ring * 0.22}, {10.0, 0.06, ring * 0.08}};
    // With sustain at 1 the decay stage stays flat, so this envelope only smooths the two ends;
    // each partial brings its own exponential decay.
    const Envelope shape{0.0015, 1.0, 1.0, 0.03};
    const double length = ring * 5.0;
    const std::size_t start = FrameAt(time);
    const auto frames = static_cast<std::size_t>(shape.End(length) * Rate);
    for (std::size_t i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / Rate;
        double value = 0.0;
        for (const Partial& p : partials) {
            // Leaves out partials from 21600 Hz up, which would come close to the Nyquist limit or
            // fold back as false tones. The tenth harmonic of C7 (20930 Hz) still sounds; that of
            // the next semitone does not.
            if (f * p.ratio < Rate * 0.45) {
                value += p.amplitude * std::exp(-t / p.decay) * std::sin(2.0 * Pi * f * p.ratio * t);
            }
        }
        out.Add(start + i, value * shape.At(t, length) * velocity * 0.5, pan);
    }
}

void Bell(Buffer& out, double time, int note, double velocity, double pan, double ring) {
    const double f = Hz(note);
    const Envelope shape{0.002, ring, 0.0, 0.05};
    const double length = ring * 5.0;
    const std::size_t start = FrameAt(time);
    const auto frames = static_cast<std::size_t>(shape.End(length) * Rate);
    for (std::size_t i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / Rate;
        // The modulator sits on the fourth harmonic, so every partial is a harmonic of the note;
        // high notes get less of it, which keeps their sidebands below the Nyquist limit.
        const double index = 1.6 * std::clamp(1200.0 / f, 0.15, 1.0) * std::exp(-t / (ring * 0.35));
        // The index fades with a time constant of 0.35 * ring, faster than the note itself, so a
        // bright strike settles towards a plain sine. It starts at 1.6 for G5 (784 Hz) but at
        // about 0.55 for A7 (3520 Hz).
        const double modulator = std::sin(2.0 * Pi * f * 4.0 * t);
        const double value = std::sin(2.0 * Pi * f * t + index * modulator) + 0.25 * std::sin(2.0 * Pi * f * 2.0 * t) * std::exp(-t / (ring * 0.4));
        out.Add(start + i, value * shape.At(t, length) * velocity * 0.4, pan);
    }
}

void Pluck(Buffer& out, double time, int note, double velocity, double pan, std::uint64_t seed, double ring) {
    const double f = Hz(note);
    const auto period = static_cast<std::size_t>(std::lround(Rate / f));
    Random random(seed);
    std::vector<double> line(period);
    LowPass soften;
    soften.Set(f * 6.0);
    for (double& value : line) {
        value = soften.Process(random.Noise());
    }
    // Loss per round so that the string falls by 60 dB in `ring` seconds.
    const double loss = std::pow(0.001, 1.0 / (ring * f));
    // Flat between its ends, since the string's own loss does the decaying; by `length` that loss
    // has reached 60 dB.
    const Envelope shape{0.003, 1.0, 1.0, 0.05};
    const double length = ring;
    const std::size_t start = FrameAt(time);
    const auto frames = static_cast<std::size_t>(shape.End(length) * Rate);
    std::size_t index = 0;
    double previous = 0.0;
    for (std::size_t i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / Rate;
        const double current = line[index];
        // Averaging neighbouring samples is a gentle low-pass applied once per round, so upper
        // harmonics die before the fundamental. `previous` must keep the value read, not the one
        // written back. For E4 with a ring of 0.45 s the line holds 146 samples and the loss is
        // about 0.954 per round.
        line[index] = loss * 0.5 * (current + previous);
        previous = current;
        index = (index + 1) % period;
        out.Add(start + i, current * shape.At(t, length) * velocity * 0.6, pan);
    }
}

void Pad(Buffer& out, double time, double length, const std::vector<int>& notes, double velocity, double cutoff) {
    // The release comes on top of `length`: a pad of 0.8 s swells in over 0.24 s and sounds for
    // 1.4 s, overlapping a chord that follows directly.
    const Envelope shape{std::min(0.5, length * 0.3), 1.0, 1.0, 0.6};
    const std::size_t start = FrameAt(time);
    const auto frames = static_cast<std::size_t>(shape.End(length) * Rate);
    const double detunes[] = {-0.07, 0.0, 0.06};
    for (std::size_t n = 0; n < notes.size(); ++n) {
        const double f = Hz(notes[n]);
        for (std::size_t d = 0; d < 3; ++d) {
            Saw saw(0.13 * static_cast<double>(n * 3 + d));
            LowPass filter;
            filter.Set(cutoff, 0.6);
            LowPass second;
            second.Set(cutoff, 0.6);
            const double ratio = std::pow(2.0, detunes[d] / 12.0);
            const double pan = (static_cast<double>(d) - 1.0) * 0.5;
            for (std::size_t i = 0; i < frames; ++i) {
                const double t = static_cast<double>(i) / Rate;
                const double value = second.Process(filter.Process(saw.Next(f * ratio)));
                out.Add(start + i, value * shape.At(t, length) * velocity * 0.12, pan);
            }
        }
    }
}

void Bass(Buffer& out, double time, double length, int note, double velocity) {
    const double f = Hz(note);
    const Envelope shape{0.012, 0.35, 0.6, 0.08};
    const std::size_t start = FrameAt(time);
    const auto frames = static_cast<std::size_t>(shape.End(length) * Rate);
    for (std::size_t i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / Rate;
        const double value = std::sin(2.0 * Pi * f * t) + 0.22 * std::sin(4.0 * Pi * f * t) + 0.06 * std::sin(6.0 * Pi * f * t);
        out.Add(start + i, value * shape.At(t, length) * velocity * 0.4, 0.0);
    }
}

void Kick(Buffer& out, double time, double velocity) {
    const Envelope shape{0.002, 0.11, 0.0, 0.03};
    const double length = 0.3;
    const std::size_t start = FrameAt(time);
    const auto frames = static_cast<std::size_t>(shape.End(length) * Rate);
    double phase = 0.0;
    for (std::size_t i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / Rate;
        const double f = 48.0 + 70.0 * std::exp(-t / 0.03);
        // The phase is summed step by step because the pitch moves, from 118 Hz towards 48 Hz;
        // sin(2 * Pi * f * t) with a changing f would bend the sweep.
        phase += 2.0 * Pi * f / Rate;
        out.Add(start + i, std::sin(phase) * shape.At(t, length) * velocity * 0.55, 0.0);
    }
}

void Shaker(Buffer& out, double time, double velocity, double pan, std::uint64_t seed) {
    Random random(seed);
    BandPass band;
    band.Set(7500.0, 0.9);
    const Envelope shape{0.004, 0.025, 0.0, 0.02};
    const double length = 0.06;
    const std::size_t start = FrameAt(time);
    const auto frames = static_cast<std::size_t>(shape.End(length) * Rate);
    for (std::size_t i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / Rate;
        out.Add(start + i, band.Process(random.Noise()) * shape.At(t, length) * velocity * 0.5, pan);
    }
}

void Swoosh(Buffer& out, double time, double length, double fromHz, double toHz, double velocity, std::uint64_t seed) {
    Random random(seed);
    BandPass left, right;
    const std::size_t start = FrameAt(time);
    const auto frames = static_cast<std::size_t>(length * Rate);
    for (std::size_t i = 0; i < frames; ++i) {
        const double x = static_cast<double>(i) / static_cast<double>(frames);
        // Glides by equal ratios in equal times, so both ends must be above zero: from 500 to 3200
        // Hz the midpoint is about 1265 Hz.
        const double centre = fromHz * std::pow(toHz / fromHz, x);
        left.Set(centre, 2.5);
        right.Set(centre * 1.08, 2.5);
        const double gain = std::pow(std::sin(Pi * x), 2.0) * velocity * 0.9;
        // A rising sweep drifts from left to right and a falling one from right to left. With the
        // offsets of 0.3 below, the pan stays within -0.6 and 0.6.
        const double pan = (x - 0.5) * (toHz > fromHz ? 0.6 : -0.6);
        const double noise = random.Noise();
        out.Add(start + i, left.Process(noise) * gain, pan - 0.3);
        out.Add(start + i, right.Process(noise) * gain, pan + 0.3);
    }
}

void Blip(Buffer& out, double time, double length, double frequency, double velocity, double pan) {
    const std::size_t start = FrameAt(time);
    const auto frames = static_cast<std::size_t>(length * Rate);
    for (std::size_t i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / Rate;
        // Raising x to 0.35 moves the peak of the bump to about 14% of the length, or 12 ms into a
        // blip of 0.09 s.
        const double x = t / length;
        // A smooth bump: quick rise, gentle fall, exactly zero at both ends.
        const double shape = std::pow(std::sin(Pi * std::pow(x, 0.35)), 2.0);
        const double value = std::sin(2.0 * Pi * frequency * t) + 0.15 * std::sin(4.0 * Pi * frequency * t);
        out.Add(start + i, value * shape * velocity * 0.5, pan);
    }
}

} // namespace Synth
