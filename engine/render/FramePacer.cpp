#include "engine/render/FramePacer.h"

#include <SDL.h>

#include <algorithm>

namespace Engine {

FramePacer::FramePacer(int framesPerSecond) { SetFramesPerSecond(framesPerSecond); }

void FramePacer::SetFramesPerSecond(int framesPerSecond) {
    period = framesPerSecond > 0 ? std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / framesPerSecond))
                                 : Clock::duration::zero();
}

float FramePacer::BeginFrame() {
    const Clock::time_point now = Clock::now();
    const Clock::duration step = started ? now - frameStart : period;
    frameStart = now;
    started = true;
    return std::min(std::chrono::duration<float>(step).count(), MaxStepSeconds);
}

void FramePacer::EndFrame(bool pacedByDisplay) {
    if (pacedByDisplay) {
        return;
    }
    const Clock::duration left = frameStart + period - Clock::now();
    const auto milliseconds = std::chrono::duration_cast<std::chrono::milliseconds>(left).count();
    if (milliseconds > 0) {
        SDL_Delay(static_cast<Uint32>(milliseconds));
    }
}

} // namespace Engine
