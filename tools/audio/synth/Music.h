#pragma once
// The game's music: eight-bar loops in C major and its relative A minor, one for the front end
// and one for each group of game modes. Each loop is rendered twice in a row and the second
// pass kept, so the reverberation and the notes that ring over the loop's end are already in
// its start: played round, the loop has no seam.

#include <string>
#include <vector>

#include "tools/audio/synth/Dsp.h"

namespace Synth {

struct MusicTrack {
    std::string name; // the clip's file name, without ".ogg"
    Buffer loop;
};

std::vector<MusicTrack> RenderMusic();

} // namespace Synth
