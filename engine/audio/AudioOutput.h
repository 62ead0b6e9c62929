#pragma once
// AudioOutput: where the sources' sounds go. A playback is one clip started at a volume; it is
// active from Start until it has played out (never, while it loops) or is stopped; a paused
// playback stays active and resumes where it was. Volumes run from 0 to 1. Main thread only.
//
// Backends: SdlAudioOutput (SDL's audio device; silent when there is none) and
// NullAudioOutput (plays nothing, records what would be heard). The current output is the one
// the program or a test installed; without one, sources are silent and every playback ends at
// once.

#include <cstdint>

#include "engine/audio/AudioClip.h"

namespace Engine {

class AudioOutput {
public:
    using PlaybackId = std::uint64_t;

    AudioOutput() = default;
    virtual ~AudioOutput() = default;
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;

    // Starts `clip` (not null) from its beginning; returns its id, never 0 and never given out
    // by any output before, so that an id kept across a change of output is simply unknown.
    virtual PlaybackId Start(const AudioClipPtr& clip, float volume, bool loop) = 0;
    virtual void SetVolume(PlaybackId playback, float volume) = 0;
    // A looping playback switched off plays out its current pass.
    virtual void SetLoop(PlaybackId playback, bool loop) = 0;
    virtual void Pause(PlaybackId playback) = 0;
    virtual void Resume(PlaybackId playback) = 0;
    virtual void Stop(PlaybackId playback) = 0;
    virtual bool IsActive(PlaybackId playback) const = 0;
    // Whether anything is heard: true while an audio listener is enabled (see AudioListener).
    virtual void SetHeard(bool heard) = 0;

    // The output sources use, or null.
    static AudioOutput* Current();
    // Installs `output` (null for none) and tells it whether a listener is enabled; it must
    // outlive its time as the current output.
    static void SetCurrent(AudioOutput* output);

protected:
    // A fresh playback id for Start.
    static PlaybackId NewPlaybackId();
};

} // namespace Engine
