#pragma once
// The synthesiser's building blocks: a stereo buffer at 48 kHz, note pitches, a seeded noise
// source, envelopes without corners, filters and a small stereo reverb. Everything is
// deterministic: the same calls give the same samples on every run.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

namespace Synth {

inline constexpr int Rate = 48000;
inline constexpr double Pi = std::numbers::pi;

// Stereo samples in [-1, 1] (before the final gain), left and right apart.
struct Buffer {
    std::vector<float> left, right;

    explicit Buffer(double seconds = 0.0) { Resize(static_cast<std::size_t>(std::ceil(seconds * Rate))); }
    std::size_t Frames() const { return left.size(); }
    void Resize(std::size_t frames) {
        left.resize(frames, 0.0f);
        right.resize(frames, 0.0f);
    }
    // Adds one sample at `frame`, panned by `pan` in [-1, 1] with constant power; grows as needed.
    void Add(std::size_t frame, double value, double pan) {
        if (frame >= Frames()) {
            Resize(frame + Rate / 4);
        }
        const double angle = (pan + 1.0) * Pi / 4.0;
        left[frame] += static_cast<float>(value * std::cos(angle));
        right[frame] += static_cast<float>(value * std::sin(angle));
    }
    void Mix(const Buffer& other, double gain = 1.0, std::size_t at = 0) {
        if (at + other.Frames() > Frames()) {
            Resize(at + other.Frames());
        }
        for (std::size_t i = 0; i < other.Frames(); ++i) {
            left[at + i] += static_cast<float>(other.left[i] * gain);
            right[at + i] += static_cast<float>(other.right[i] * gain);
        }
    }
    void Scale(double gain) {
        for (std::size_t i = 0; i < Frames(); ++i) {
            left[i] = static_cast<float>(left[i] * gain);
            right[i] = static_cast<float>(right[i] * gain);
        }
    }
    // Cuts to `frames`, with a raised-cosine fade over the last `fadeSeconds`.
    void Trim(std::size_t frames, double fadeSeconds) {
        Resize(frames);
        const auto fade = std::min(frames, static_cast<std::size_t>(fadeSeconds * Rate));
        for (std::size_t i = 0; i < fade; ++i) {
            const double g = 0.5 - 0.5 * std::cos(Pi * static_cast<double>(i) / static_cast<double>(fade));
            left[frames - 1 - i] = static_cast<float>(left[frames - 1 - i] * g);
            right[frames - 1 - i] = static_cast<float>(right[frames - 1 - i] * g);
        }
    }
};

// Equal temperament, A4 = 440 Hz, MIDI note numbers (C4 = 60).
inline double Hz(int midiNote) { return 440.0 * std::pow(2.0, (midiNote - 69) / 12.0); }

// A small seeded generator (xorshift64*), so that noise and choices repeat exactly.
class Random {
public:
    explicit Random(std::uint64_t seed) : state(seed * 0x9E3779B97F4A7C15ull + 1) {}
    std::uint64_t Next() {
        state ^= state >> 12;
        state ^= state << 25;
        state ^= state >> 27;
        return state * 0x2545F4914F6CDD1Dull;
    }
    // Uniform in [0, 1).
    double Unit() { return static_cast<double>(Next() >> 11) / 9007199254740992.0; }
    double Range(double low, double high) { return low + (high - low) * Unit(); }
    int Pick(int count) { return static_cast<int>(Unit() * count); }
    double Noise() { return Unit() * 2.0 - 1.0; }

private:
    std::uint64_t state;
};

// An envelope of attack, exponential decay towards `sustain`, and a release that starts at
// `length` seconds; every stage joins the next smoothly, and it is exactly 0 at both ends.
struct Envelope {
    double attack = 0.005;
    double decay = 0.2;  // time constant of the fall towards sustain
    double sustain = 0.0;
    double release = 0.05;

    double At(double t, double length) const {
        if (t < 0.0) {
            return 0.0;
        }
        double level;
        if (t < attack) {
            level = 0.5 - 0.5 * std::cos(Pi * t / attack);
        } else {
            level = sustain + (1.0 - sustain) * std::exp(-(t - attack) / decay);
        }
        if (t > length) {
            const double r = (t - length) / release;
            level *= r >= 1.0 ? 0.0 : 0.5 + 0.5 * std::cos(Pi * r);
        }
        return level;
    }
    double End(double length) const { return length + release; }
};

// Biquad low-pass (RBJ), cutoff may change per sample.
class LowPass {
public:
    void Set(double cutoff, double q = 0.707) {
        const double w = 2.0 * Pi * std::clamp(cutoff, 20.0, Rate * 0.45) / Rate;
        const double alpha = std::sin(w) / (2.0 * q);
        const double c = std::cos(w);
        const double a0 = 1.0 + alpha;
        b0 = (1.0 - c) / 2.0 / a0;
        b1 = (1.0 - c) / a0;
        b2 = b0;
        a1 = -2.0 * c / a0;
        a2 = (1.0 - alpha) / a0;
    }
    double Process(double x) {
        const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        return y;
    }

private:
    double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
};

// Band-pass (RBJ, constant peak gain).
class BandPass {
public:
    void Set(double centre, double q) {
        const double w = 2.0 * Pi * std::clamp(centre, 20.0, Rate * 0.45) / Rate;
        const double alpha = std::sin(w) / (2.0 * q);
        const double a0 = 1.0 + alpha;
        b0 = alpha / a0;
        b2 = -alpha / a0;
        a1 = -2.0 * std::cos(w) / a0;
        a2 = (1.0 - alpha) / a0;
    }
    double Process(double x) {
        const double y = b0 * x + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        return y;
    }

private:
    double b0 = 0, b2 = 0, a1 = 0, a2 = 0;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
};

// A band-limited sawtooth (PolyBLEP).
class Saw {
public:
    explicit Saw(double phase = 0.0) : phase(phase) {}
    double Next(double frequency) {
        const double dt = frequency / Rate;
        double value = 2.0 * phase - 1.0;
        value -= Blep(phase, dt);
        phase += dt;
        if (phase >= 1.0) {
            phase -= 1.0;
        }
        return value;
    }

private:
    static double Blep(double t, double dt) {
        if (t < dt) {
            t /= dt;
            return t + t - t * t - 1.0;
        }
        if (t > 1.0 - dt) {
            t = (t - 1.0) / dt;
            return t * t + t + t + 1.0;
        }
        return 0.0;
    }
    double phase;
};

// A stereo reverb of eight combs and four all-passes per side (the Schroeder-Moorer form), its
// two sides slightly apart in delay for width.
class Reverb {
public:
    explicit Reverb(double roomSize = 0.8, double damping = 0.3) {
        static constexpr std::array<int, 8> combs{1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
        static constexpr std::array<int, 4> allpasses{556, 441, 341, 225};
        for (int side = 0; side < 2; ++side) {
            const int spread = side * 23;
            for (std::size_t i = 0; i < combs.size(); ++i) {
                comb[side][i].line.assign(static_cast<std::size_t>((combs[i] + spread) * Rate / 44100), 0.0f);
            }
            for (std::size_t i = 0; i < allpasses.size(); ++i) {
                allpass[side][i].line.assign(static_cast<std::size_t>((allpasses[i] + spread) * Rate / 44100), 0.0f);
            }
        }
        feedback = 0.7 + 0.28 * roomSize;
        damp = damping;
    }

    // Mixes the buffer's reverberation into it at `mix`.
    void Process(Buffer& buffer, double mix) {
        for (std::size_t i = 0; i < buffer.Frames(); ++i) {
            const double input = (buffer.left[i] + buffer.right[i]) * 0.5 * 0.03;
            double out[2] = {0.0, 0.0};
            for (int side = 0; side < 2; ++side) {
                for (Comb& c : comb[side]) {
                    out[side] += c.Process(input, feedback, damp);
                }
                for (AllPass& a : allpass[side]) {
                    out[side] = a.Process(out[side]);
                }
            }
            buffer.left[i] = static_cast<float>(buffer.left[i] + out[0] * mix);
            buffer.right[i] = static_cast<float>(buffer.right[i] + out[1] * mix);
        }
    }

private:
    struct Comb {
        std::vector<float> line;
        std::size_t index = 0;
        double store = 0.0;
        double Process(double input, double feedback, double damp) {
            const double output = line[index];
            store = output * (1.0 - damp) + store * damp;
            line[index] = static_cast<float>(input + store * feedback);
            index = (index + 1) % line.size();
            return output;
        }
    };
    struct AllPass {
        std::vector<float> line;
        std::size_t index = 0;
        double Process(double input) {
            const double buffered = line[index];
            line[index] = static_cast<float>(input + buffered * 0.5);
            index = (index + 1) % line.size();
            return buffered - input;
        }
    };

    std::array<std::array<Comb, 8>, 2> comb;
    std::array<std::array<AllPass, 4>, 2> allpass;
    double feedback;
    double damp;
};

} // namespace Synth
