/*
 * Holds the current output without owning it and numbers playbacks from one counter shared by all
 * outputs.
 */
#include "engine/audio/AudioOutput.h"

#include "engine/audio/AudioListener.h"

namespace Engine {

namespace {
AudioOutput*& CurrentOutput() {
    static AudioOutput* output = nullptr;
    return output;
}
} // namespace

AudioOutput* AudioOutput::Current() { return CurrentOutput(); }

void AudioOutput::SetCurrent(AudioOutput* output) {
    CurrentOutput() = output;
    if (output) {
        // Listeners report only changes, so a newly installed output must be told the present
        // state.
        output->SetHeard(AudioListener::Active() != nullptr);
    }
}

AudioOutput::PlaybackId AudioOutput::NewPlaybackId() {
    static PlaybackId last = 0;
    // Counts before returning: the first id is 1, and 0 stays free to mean no playback.
    return ++last;
}

} // namespace Engine
