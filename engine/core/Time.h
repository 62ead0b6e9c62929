#pragma once
// Time: the clocks of the current runtime. Game time is scaled by TimeScale and is what
// animations and phase durations use; unscaled (real) time is what input gaps use. Both
// advance once per frame by the frame's step; headless runs step a virtual clock.

namespace Engine {

class Time {
public:
    static float GameTime();           // seconds of scaled time since start
    static float UnscaledTime();       // seconds of real time since start
    static float DeltaTime();          // scaled duration of the current frame
    static float UnscaledDeltaTime();  // real duration of the current frame
    static float TimeScale();
    // Sets the factor between real and game time; negative values are an argument error.
    static void SetTimeScale(float scale);
    // Frames begun since start; 0 before the first frame.
    static int FrameCount();
};

} // namespace Engine
