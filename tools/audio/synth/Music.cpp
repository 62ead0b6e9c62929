#include "tools/audio/synth/Music.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "tools/audio/synth/Instruments.h"

namespace Synth {

namespace {

// C major from C4; degree 0 is C, 5 is A.
int ScaleNote(int degree) {
    static constexpr int steps[] = {0, 2, 4, 5, 7, 9, 11};
    const int octave = degree >= 0 ? degree / 7 : (degree - 6) / 7;
    return 60 + 12 * octave + steps[degree - 7 * octave];
}

// The chord on `degree`: a triad, or a seventh chord.
std::vector<int> Chord(int degree, bool seventh) {
    std::vector<int> notes{ScaleNote(degree), ScaleNote(degree + 2), ScaleNote(degree + 4)};
    if (seventh) {
        notes.push_back(ScaleNote(degree + 6));
    }
    return notes;
}

enum class Voice { Marimba, Pluck, Bell };

struct Style {
    const char* name;
    int beatFrames; // frames per beat: 60 s / tempo, a multiple of 4
    std::vector<int> bars; // the chord degree of each of the eight bars
    Voice arpeggio;
    Voice lead;
    bool sevenths;
    bool kick;
    double padCutoff;
    std::uint64_t seed;
};

int BeatFrames(double bpm) { return static_cast<int>(std::lround(Rate * 60.0 / bpm / 4.0)) * 4; }

void PlayVoice(Voice voice, Buffer& out, double time, int note, double velocity, double pan, std::uint64_t seed) {
    switch (voice) {
    case Voice::Marimba:
        Marimba(out, time, note, velocity, pan);
        break;
    case Voice::Pluck:
        Pluck(out, time, note, velocity * 0.9, pan, seed, 0.9);
        break;
    case Voice::Bell:
        Bell(out, time, note, velocity * 0.7, pan, 0.8);
        break;
    }
}

// One pass of the loop, starting at frame `offset`.
void RenderPass(const Style& style, Buffer& out, std::size_t offset) {
    Random random(style.seed);
    const auto beat = static_cast<std::size_t>(style.beatFrames);
    const auto at = [&](std::size_t frame) { return static_cast<double>(offset + frame) / Rate; };
    const double beatSeconds = static_cast<double>(beat) / Rate;
    // The lead's rhythm per two bars, in eighths (1 = a note starts), chosen per phrase.
    static const std::vector<std::vector<int>> rhythms = {
        {1, 0, 0, 1, 0, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0},
        {1, 0, 1, 0, 1, 0, 0, 0, 1, 0, 0, 1, 0, 0, 0, 0},
        {0, 0, 1, 0, 1, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0},
        {1, 0, 0, 0, 1, 0, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0},
    };
    static const int pentatonic[] = {0, 1, 2, 4, 5}; // C D E G A as scale degrees
    int leadDegree = 7 + 2; // E5
    for (std::size_t bar = 0; bar < style.bars.size(); ++bar) {
        const int degree = style.bars[bar];
        const std::vector<int> chord = Chord(degree, style.sevenths);
        const std::size_t barStart = bar * 4 * beat;
        // Pad: the chord, an octave below the middle, held over the bar.
        std::vector<int> padNotes = chord;
        padNotes.push_back(chord[0] - 12);
        Pad(out, at(barStart), 4.0 * beatSeconds, padNotes, 0.45, style.padCutoff);
        // Bass: the root on beats one and three, its fifth leading into the next bar.
        const int root = ScaleNote(degree) - 24 + (degree >= 5 ? -12 : 0);
        Bass(out, at(barStart), 1.6 * beatSeconds, root, 0.8);
        Bass(out, at(barStart + 2 * beat), 1.1 * beatSeconds, root, 0.7);
        Bass(out, at(barStart + 3 * beat + beat / 2), 0.4 * beatSeconds, root + 7, 0.5);
        // Arpeggio: eighths up and down the chord, over an octave and a half.
        static const int pattern[] = {0, 1, 2, 3, 4, 3, 2, 1};
        for (int step = 0; step < 8; ++step) {
            const int index = pattern[step];
            const int size = static_cast<int>(chord.size());
            const int note = chord[static_cast<std::size_t>(index % size)] + 12 * (index / size);
            const double accent = step % 2 == 0 ? 0.42 : 0.3;
            const double pan = step % 2 == 0 ? -0.35 : 0.35;
            PlayVoice(style.arpeggio, out, at(barStart + static_cast<std::size_t>(step) * beat / 2), note, accent, pan,
                      style.seed * 131 + bar * 8 + static_cast<std::size_t>(step));
        }
        // Lead: a phrase every two bars on the pentatonic scale, landing on chord tones.
        if (bar % 2 == 0) {
            const std::vector<int>& rhythm = rhythms[static_cast<std::size_t>(random.Pick(static_cast<int>(rhythms.size())))];
            for (std::size_t eighth = 0; eighth < rhythm.size(); ++eighth) {
                if (!rhythm[eighth]) {
                    continue;
                }
                const int chordDegree = style.bars[bar + eighth / 8];
                if (eighth % 4 == 0) {
                    // On a beat: the nearest tone of the chord.
                    const int choices[] = {chordDegree, chordDegree + 2, chordDegree + 4};
                    int best = leadDegree;
                    int bestDistance = 100;
                    for (int c : choices) {
                        for (int octave = 0; octave < 3; ++octave) {
                            const int candidate = c % 7 + 7 * octave;
                            const int distance = std::abs(candidate - leadDegree) + (candidate == leadDegree ? 2 : 0);
                            if (candidate >= 7 && candidate <= 14 && distance < bestDistance) {
                                best = candidate;
                                bestDistance = distance;
                            }
                        }
                    }
                    leadDegree = best;
                } else {
                    // Between beats: a step along the pentatonic scale.
                    const int direction = random.Unit() < 0.5 ? -1 : 1;
                    int next = leadDegree + direction;
                    while (std::find(std::begin(pentatonic), std::end(pentatonic), ((next % 7) + 7) % 7) == std::end(pentatonic)) {
                        next += direction;
                    }
                    leadDegree = std::clamp(next, 7, 14);
                }
                PlayVoice(style.lead, out, at(barStart + eighth * beat / 2), ScaleNote(leadDegree), 0.55, 0.1,
                          style.seed * 977 + bar * 16 + eighth);
            }
        }
        // Percussion: a soft kick on one and three, a shaker on the eighths.
        for (int step = 0; step < 8; ++step) {
            const std::size_t frame = barStart + static_cast<std::size_t>(step) * beat / 2;
            if (style.kick && step % 4 == 0) {
                Kick(out, at(frame), 0.75);
            }
            Shaker(out, at(frame), step % 2 == 0 ? 0.12 : 0.22, 0.4, style.seed + bar * 8 + static_cast<std::size_t>(step));
        }
    }
}

Buffer RenderLoop(const Style& style) {
    const std::size_t loopFrames = style.bars.size() * 4 * static_cast<std::size_t>(style.beatFrames);
    Buffer twice(0.0);
    twice.Resize(loopFrames * 2);
    RenderPass(style, twice, 0);
    RenderPass(style, twice, loopFrames);
    twice.Resize(loopFrames * 2); // what rang past the second pass is already in the first pass's start
    Reverb reverb(0.82, 0.35);
    reverb.Process(twice, 0.22);
    Buffer loop(0.0);
    loop.left.assign(twice.left.begin() + static_cast<std::ptrdiff_t>(loopFrames), twice.left.end());
    loop.right.assign(twice.right.begin() + static_cast<std::ptrdiff_t>(loopFrames), twice.right.end());
    return loop;
}

} // namespace

std::vector<MusicTrack> RenderMusic() {
    const std::vector<Style> styles = {
        {"FrontEnd", BeatFrames(100), {0, 5, 3, 4, 0, 5, 3, 4}, Voice::Marimba, Voice::Bell, false, true, 1500.0, 11},
        {"CapitalCities", BeatFrames(112), {3, 4, 2, 5, 3, 4, 0, 0}, Voice::Pluck, Voice::Marimba, false, true, 1400.0, 23},
        {"Countries", BeatFrames(108), {5, 3, 0, 4, 5, 3, 4, 4}, Voice::Marimba, Voice::Pluck, false, true, 1300.0, 37},
        {"Currency", BeatFrames(116), {0, 4, 5, 2, 3, 0, 3, 4}, Voice::Pluck, Voice::Bell, false, true, 1600.0, 41},
        {"Flags", BeatFrames(120), {0, 3, 4, 0, 5, 3, 4, 0}, Voice::Marimba, Voice::Marimba, false, true, 1700.0, 53},
        {"Globe", BeatFrames(90), {3, 3, 2, 2, 1, 1, 0, 0}, Voice::Bell, Voice::Marimba, true, false, 1900.0, 61},
        {"Landmarks", BeatFrames(100), {5, 4, 3, 4, 5, 4, 3, 4}, Voice::Pluck, Voice::Bell, false, true, 1300.0, 73},
        {"People", BeatFrames(104), {1, 4, 0, 5, 1, 4, 0, 0}, Voice::Marimba, Voice::Pluck, true, true, 1500.0, 89},
        {"Regions", BeatFrames(110), {2, 5, 1, 4, 2, 5, 3, 4}, Voice::Pluck, Voice::Marimba, false, true, 1400.0, 97},
    };
    std::vector<MusicTrack> tracks;
    for (const Style& style : styles) {
        tracks.push_back(MusicTrack{style.name, RenderLoop(style)});
    }
    return tracks;
}

} // namespace Synth
