/*
 * Simulates playback by time alone. Start logs the sound and gives it a timer, and a playback that
 * doesn't loop has ended once the timer reaches `endsAfter`. Changes of volume, loop and pause go
 * through Find, which first drops ended playbacks, so they do nothing to a sound that is over; the
 * const queries leave ended ones in the list and skip them.
 */
#include "engine/audio/NullAudioOutput.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Runtime.h"

namespace Engine {

namespace {
double Now() {
    Runtime* runtime = Runtime::TryCurrent();
    // Without a runtime the time stands at 0, so no playing time passes.
    return runtime ? runtime->GetClock().unscaledTime : 0.0;
}
} // namespace

AudioOutput::PlaybackId NullAudioOutput::Start(const AudioClipPtr& clip, float volume, bool loop) {
    const double now = Now();
    const PlaybackId id = NewPlaybackId();
    // When full, the oldest entry makes room for the new one.
    if (record.size() == RecordLimit) {
        record.erase(record.begin());
    }
    record.push_back(Started{clip->Name(), volume, loop, static_cast<float>(now), heard});
    // Length waits for the decoder, so Start does too, and a file that can't be decoded raises its
    // error here.
    playbacks.push_back(Playback{id, clip, volume, loop, Detail::PlaybackTimer(now), clip->Length()});
    return id;
}

bool NullAudioOutput::HasEnded(const Playback& playback) const {
    return !playback.loop && playback.timer.Played(Now()) >= playback.endsAfter;
}

// The pointer is good only until the list next changes, as by another Find or a Start.
NullAudioOutput::Playback* NullAudioOutput::Find(PlaybackId id) {
    std::erase_if(playbacks, [this](const Playback& playback) { return HasEnded(playback); });
    const auto found = std::ranges::find(playbacks, id, &Playback::id);
    return found == playbacks.end() ? nullptr : &*found;
}

void NullAudioOutput::SetVolume(PlaybackId playback, float volume) {
    if (Playback* found = Find(playback)) {
        found->volume = volume;
    }
}

void NullAudioOutput::SetLoop(PlaybackId playback, bool loop) {
    Playback* found = Find(playback);
    if (!found || found->loop == loop) {
        return;
    }
    found->loop = loop;
    // Switching looping on needs no new end time, since HasEnded ignores it while the playback
    // loops.
    if (!loop) {
        // The current pass plays out.
        const double length = found->clip->Length();
        // Rounds up to the end of the pass under way: with a 2-second clip played for 5 seconds,
        // floor(2.5) + 1 = 3 passes, so it ends after 6 seconds.
        found->endsAfter = (std::floor(found->timer.Played(Now()) / length) + 1.0) * length;
    }
}

void NullAudioOutput::Pause(PlaybackId playback) {
    if (Playback* found = Find(playback)) {
        found->timer.Pause(Now());
    }
}

void NullAudioOutput::Resume(PlaybackId playback) {
    if (Playback* found = Find(playback)) {
        found->timer.Resume(Now());
    }
}

void NullAudioOutput::Stop(PlaybackId playback) {
    std::erase_if(playbacks, [playback](const Playback& p) { return p.id == playback; });
}

bool NullAudioOutput::IsActive(PlaybackId playback) const {
    const auto found = std::ranges::find(playbacks, playback, &Playback::id);
    return found != playbacks.end() && !HasEnded(*found);
}

std::vector<NullAudioOutput::Playing> NullAudioOutput::Active() const {
    std::vector<Playing> active;
    for (const Playback& playback : playbacks) {
        if (!HasEnded(playback)) {
            active.push_back(Playing{playback.clip->Name(), playback.volume, playback.loop, playback.timer.IsPaused()});
        }
    }
    return active;
}

} // namespace Engine
