#pragma once
// The game's sound effects, in C major like the music: every sound the screens play, some with
// variants that their configs take in turn or at random.

#include <string>
#include <vector>

#include "tools/audio/synth/Dsp.h"

namespace Synth {

struct SoundEffect {
    std::string name;   // the clip's file name, without ".ogg"
    double peakDbtp;    // the level the synthesiser sets its true peak to
    Buffer sound;
};

std::vector<SoundEffect> RenderEffects();

} // namespace Synth
