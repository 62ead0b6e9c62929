/*
 * Builds each short sound by layering a few instrument notes into a buffer sized in seconds, then
 * handing that buffer to Finish for reverb, cutting and a fade. Notes may write past the requested
 * length, because a buffer grows as they are added, so Finish settles how long a sound really is.
 * RenderEffects runs the recipes in a fixed order and pairs each result with a name and a target
 * peak. The peak is only stored here: the samples are returned unscaled, and velocities set the
 * balance between a recipe's layers.
 */
#include "tools/audio/synth/Effects.h"

#include <algorithm>
#include <cmath>

#include "tools/audio/synth/Instruments.h"

namespace Synth {

namespace {

// MIDI notes of C major used below.
constexpr int C4 = 60, E4 = 64, G4 = 67, A4 = 69, C5 = 72, E5 = 76, G5 = 79, A5 = 81, C6 = 84, E6 = 88, G6 = 91, A6 = 93, C7 = 96, D7 = 98, E7 = 100, G7 = 103, A7 = 105;

// Adds a short room to a sound and ends it with a fade, so every effect ends at silence.
Buffer Finish(Buffer sound, double seconds, double reverbMix) {
    // Notes often ring past the end: the C6 bell of TransitionIn starts at 0.25 s with a ring of
    // 0.45 and lasts 5 * 0.45 + 0.05 = 2.3 s, in a sound of 0.8 s. Cutting first spares the reverb
    // the frames that would be dropped anyway.
    sound.Resize(static_cast<std::size_t>(seconds * Rate));
    if (reverbMix > 0.0) {
        Reverb reverb(0.55, 0.4);
        reverb.Process(sound, reverbMix);
    }
    // The fade takes 30% of the sound, capped at 0.15 s from a length of 0.5 s up; ButtonHover, at
    // 0.12 s, fades over 0.036 s. It has to follow the reverb, whose tail would otherwise break
    // off at the cut.
    sound.Trim(static_cast<std::size_t>(seconds * Rate), std::min(0.15, seconds * 0.3));
    return sound;
}

Buffer TransitionIn() {
    Buffer out(0.8);
    Swoosh(out, 0.0, 0.42, 500.0, 3200.0, 0.5, 101);
    Bell(out, 0.16, G5, 0.35, -0.2, 0.35);
    Bell(out, 0.25, C6, 0.45, 0.2, 0.45);
    return Finish(out, 0.8, 0.25);
}

Buffer TransitionOut() {
    Buffer out(0.6);
    Swoosh(out, 0.0, 0.36, 3000.0, 450.0, 0.45, 102);
    Bell(out, 0.05, C6, 0.25, 0.2, 0.25);
    Bell(out, 0.13, G5, 0.3, -0.2, 0.3);
    return Finish(out, 0.6, 0.2);
}

Buffer ButtonClick(int note) {
    Buffer out(0.25);
    Marimba(out, 0.0, note, 0.8, 0.0, 0.05);
    Blip(out, 0.0, 0.012, 3200.0, 0.12, 0.0);
    return Finish(out, 0.25, 0.08);
}

Buffer ButtonSelect() {
    Buffer out(0.2);
    Blip(out, 0.0, 0.09, Hz(E6), 0.7, 0.0);
    return Finish(out, 0.2, 0.1);
}

Buffer ButtonHover() {
    Buffer out(0.12);
    Blip(out, 0.0, 0.045, Hz(G6), 0.6, 0.0);
    return Finish(out, 0.12, 0.05);
}

Buffer AnswerRight() {
    Buffer out(1.1);
    const int notes[] = {C5, E5, G5, C6};
    for (int i = 0; i < 4; ++i) {
        Marimba(out, 0.055 * i, notes[i], 0.75, -0.3 + 0.2 * i, 0.3);
        Bell(out, 0.055 * i, notes[i] + 12, 0.18, -0.3 + 0.2 * i, 0.4);
    }
    return Finish(out, 1.1, 0.25);
}

Buffer AnswerWrong() {
    Buffer out(0.75);
    // Two soft, low plucks falling a major third: clear, never harsh.
    Pluck(out, 0.0, E4, 0.8, -0.1, 201, 0.45);
    Pluck(out, 0.14, C4, 0.85, 0.1, 202, 0.5);
    Bass(out, 0.14, 0.25, C4 - 12, 0.45);
    return Finish(out, 0.75, 0.12);
}

Buffer Sparkles(std::uint64_t seed) {
    Buffer out(1.3);
    Random random(seed);
    const int notes[] = {C7, D7, E7, G7, A7, G6, A6};
    double time = 0.0;
    // The 7 given to Pick must match the length of the notes array. The gaps are 0.04 to 0.1 s, so
    // the ninth bell starts between 0.32 and 0.8 s, ahead of the cut at 1.3 s.
    for (int i = 0; i < 9; ++i) {
        Bell(out, time, notes[random.Pick(7)], random.Range(0.15, 0.3), random.Range(-0.8, 0.8), random.Range(0.15, 0.3));
        time += random.Range(0.04, 0.1);
    }
    return Finish(out, 1.3, 0.35);
}

Buffer ScoreTick(int note) {
    Buffer out(0.08);
    Blip(out, 0.0, 0.028, Hz(note), 0.6, 0.0);
    // The blip is over at 0.028 s and the fade covers only the last 0.024 s, from 0.056 s on, so
    // the tick keeps its own shape. A mix of 0 skips the reverb.
    return Finish(out, 0.08, 0.0);
}

Buffer Streak() {
    Buffer out(1.2);
    Swoosh(out, 0.0, 0.3, 800.0, 4000.0, 0.25, 301);
    const int notes[] = {C5, E5, G5, C6, E6};
    for (int i = 0; i < 5; ++i) {
        Pluck(out, 0.04 * i, notes[i], 0.55, -0.4 + 0.2 * i, 310 + static_cast<std::uint64_t>(i), 0.6);
    }
    // Comes at 0.2 s, where a sixth pluck would fall at 0.04 s apart, so it closes the run in
    // step.
    Bell(out, 0.2, G6, 0.3, 0.3, 0.5);
    return Finish(out, 1.2, 0.3);
}

Buffer LifeLost() {
    Buffer out(1.0);
    Kick(out, 0.0, 0.6);
    Marimba(out, 0.02, A4, 0.6, -0.1, 0.3);
    Marimba(out, 0.17, E4, 0.6, 0.0, 0.3);
    Marimba(out, 0.32, C4, 0.65, 0.1, 0.4);
    return Finish(out, 1.0, 0.15);
}

Buffer BonusGained() {
    Buffer out(1.1);
    Bell(out, 0.0, G5, 0.6, -0.2, 0.5);
    Bell(out, 0.11, C6, 0.7, 0.2, 0.7);
    Marimba(out, 0.11, C5, 0.4, 0.0, 0.3);
    return Finish(out, 1.1, 0.25);
}

Buffer BonusMissed() {
    Buffer out(0.5);
    Pluck(out, 0.0, C4, 0.7, 0.0, 401, 0.3);
    Pluck(out, 0.0, G4 - 12, 0.4, 0.0, 402, 0.25);
    return Finish(out, 0.5, 0.1);
}

Buffer DailyBarComplete() {
    Buffer out(1.8);
    const int notes[] = {C5, E5, G5, C6, E6, G6};
    for (int i = 0; i < 6; ++i) {
        Bell(out, 0.06 * i, notes[i], 0.45, -0.5 + 0.2 * i, 0.7);
    }
    Pad(out, 0.0, 0.8, {C4, E4, G4, C5}, 0.5, 2200.0);
    return Finish(out, 1.8, 0.35);
}

Buffer PostGameIntro() {
    Buffer out(2.4);
    // The release runs 0.6 s past the pad's 0.7 s, to 1.3 s, while the next pad swells in over
    // 0.27 s from 0.7 s, so the chords cross-fade without a gap.
    Pad(out, 0.0, 0.7, {60 - 7, A4 - 12, C4, 65}, 0.45, 1800.0); // F major
    Pad(out, 0.7, 0.9, {C4 - 12, E4, G4, C5}, 0.5, 2200.0);      // to C major
    Bell(out, 0.0, G5, 0.35, -0.2, 0.5);
    Bell(out, 0.35, A5, 0.35, 0.0, 0.5);
    Bell(out, 0.7, C6, 0.5, 0.2, 0.9);
    Marimba(out, 0.7, C5, 0.4, 0.0, 0.4);
    return Finish(out, 2.4, 0.35);
}

} // namespace

std::vector<SoundEffect> RenderEffects() {
    std::vector<SoundEffect> effects;
    effects.push_back({"TransitionIn", -6.0, TransitionIn()});
    effects.push_back({"TransitionOut", -8.0, TransitionOut()});
    effects.push_back({"ButtonClick1", -6.0, ButtonClick(G5)});
    effects.push_back({"ButtonClick2", -6.0, ButtonClick(A5)});
    effects.push_back({"ButtonSelect", -12.0, ButtonSelect()});
    effects.push_back({"ButtonHover", -16.0, ButtonHover()});
    effects.push_back({"AnswerRight", -3.0, AnswerRight()});
    effects.push_back({"AnswerWrong", -4.0, AnswerWrong()});
    effects.push_back({"Sparkles1", -8.0, Sparkles(501)});
    effects.push_back({"Sparkles2", -8.0, Sparkles(502)});
    effects.push_back({"Sparkles3", -8.0, Sparkles(503)});
    effects.push_back({"ScoreTick1", -14.0, ScoreTick(C7)});
    effects.push_back({"ScoreTick2", -14.0, ScoreTick(D7)});
    effects.push_back({"ScoreTick3", -14.0, ScoreTick(E7)});
    effects.push_back({"Streak", -4.0, Streak()});
    effects.push_back({"LifeLost", -4.0, LifeLost()});
    effects.push_back({"BonusGained", -4.0, BonusGained()});
    effects.push_back({"BonusMissed", -8.0, BonusMissed()});
    effects.push_back({"DailyBarComplete", -3.0, DailyBarComplete()});
    effects.push_back({"PostGameIntro", -4.0, PostGameIntro()});
    return effects;
}

} // namespace Synth
