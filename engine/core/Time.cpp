#include "engine/core/Time.h"

#include "engine/core/Exceptions.h"
#include "engine/core/Runtime.h"

namespace Engine {

namespace {
const Clock& CurrentClock() {
    static const Clock stopped;
    Runtime* runtime = Runtime::TryCurrent();
    return runtime ? runtime->GetClock() : stopped;
}
} // namespace

float Time::GameTime() { return CurrentClock().gameTime; }
float Time::UnscaledTime() { return CurrentClock().unscaledTime; }
float Time::DeltaTime() { return CurrentClock().deltaTime; }
float Time::UnscaledDeltaTime() { return CurrentClock().unscaledDeltaTime; }
float Time::TimeScale() { return CurrentClock().timeScale; }
int Time::FrameCount() { return CurrentClock().frameCount; }

void Time::SetTimeScale(float scale) {
    if (!(scale >= 0.0f)) {
        throw ArgumentError("Time scale must not be negative");
    }
    Runtime::Current().GetClock().timeScale = scale;
}

} // namespace Engine
