#pragma once
// NullAudioOutput: an AudioOutput that plays nothing and records what would be heard, for
// headless runs and tests. Playbacks keep time on the runtime's unscaled clock: a clip that
// does not loop is active until its length has been played.

#include <cstddef>
#include <string>
#include <vector>

#include "engine/audio/AudioOutput.h"
#include "engine/audio/internal/PlaybackTimer.h"

namespace Engine {

class NullAudioOutput final : public AudioOutput {
public:
    // One Start: the clip's name, its volume, whether it loops, the unscaled time it started at
    // and whether a listener was there to hear it.
    struct Started {
        std::string clip;
        float volume;
        bool loop;
        float time;
        bool heard;
    };
    // A playback still active, as it is now.
    struct Playing {
        std::string clip;
        float volume;
        bool loop;
        bool paused;
    };

    // The record keeps the newest Starts only, so that a run of any length (hours of headless
    // play) holds it in bounded memory.
    static constexpr std::size_t RecordLimit = 1024;

    // Every Start since the output was made or the record was cleared, in order, up to the
    // newest RecordLimit.
    const std::vector<Started>& Record() const { return record; }
    void ClearRecord() { record.clear(); }
    // The active playbacks, in the order they started.
    std::vector<Playing> Active() const;
    bool IsHeard() const { return heard; }

    PlaybackId Start(const AudioClipPtr& clip, float volume, bool loop) override;
    void SetVolume(PlaybackId playback, float volume) override;
    void SetLoop(PlaybackId playback, bool loop) override;
    void Pause(PlaybackId playback) override;
    void Resume(PlaybackId playback) override;
    void Stop(PlaybackId playback) override;
    bool IsActive(PlaybackId playback) const override;
    void SetHeard(bool value) override { heard = value; }

private:
    struct Playback {
        PlaybackId id;
        AudioClipPtr clip;
        float volume;
        bool loop;
        Detail::PlaybackTimer timer;
        double endsAfter; // seconds played when it ends, for one that does not loop
    };

    // The active playback `id`, or null; forgets playbacks that have ended.
    Playback* Find(PlaybackId id);
    bool HasEnded(const Playback& playback) const;

    std::vector<Started> record;
    std::vector<Playback> playbacks;
    bool heard = false;
};

} // namespace Engine
