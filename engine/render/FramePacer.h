#pragma once
// FramePacer: the real-time pace of a frame loop. A frame presented with vsync has waited for
// the display already; any other frame (no vsync, or nothing changed so nothing was presented)
// sleeps out the rest of its period, so that a still screen costs next to nothing.

#include <chrono>

namespace Engine {

class FramePacer {
public:
    // Steps longer than this (a stall, a debugger stop) are shortened to it.
    static constexpr float MaxStepSeconds = 0.1f;

    explicit FramePacer(int framesPerSecond = 60);

    // Paces later frames to `framesPerSecond`; 0 (or less) leaves them unpaced.
    void SetFramesPerSecond(int framesPerSecond);
    // The length a frame is paced to; zero when unpaced.
    std::chrono::duration<double> Period() const { return period; }

    // Real seconds since the previous frame began (one period for the first), at most MaxStepSeconds.
    float BeginFrame();
    // Ends the frame; unless `pacedByDisplay`, sleeps until one period after the frame began.
    void EndFrame(bool pacedByDisplay);

private:
    using Clock = std::chrono::steady_clock;
    Clock::duration period;
    Clock::time_point frameStart{};
    bool started = false;
};

} // namespace Engine
