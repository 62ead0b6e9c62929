#pragma once
// PlaybackTimer: how far a playback has got, on any clock in seconds, with pauses. Internal to
// engine/audio.

namespace Engine::Detail {

class PlaybackTimer {
public:
    explicit PlaybackTimer(double now) : resumedAt(now) {}

    void Pause(double now) {
        if (!paused) {
            playedBefore += now - resumedAt;
            paused = true;
        }
    }
    void Resume(double now) {
        if (paused) {
            resumedAt = now;
            paused = false;
        }
    }
    bool IsPaused() const { return paused; }
    // Seconds played by `now`.
    double Played(double now) const { return paused ? playedBefore : playedBefore + (now - resumedAt); }

private:
    double playedBefore = 0.0;
    double resumedAt;
    bool paused = false;
};

} // namespace Engine::Detail
