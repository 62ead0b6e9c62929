#include "engine/render/FrameTimings.h"

#include <algorithm>
#include <array>

namespace Engine {

namespace {

// The latest first.
struct History {
    std::array<FrameTiming, FrameTimings::Capacity> frames{};
    std::size_t count = 0;

    void Push(FrameTiming timing) {
        std::copy_backward(frames.begin(), frames.end() - 1, frames.end());
        frames[0] = timing;
        count = std::min(count + 1, frames.size());
    }
};

History recorded;
History captured;

} // namespace

void FrameTimings::Record(FrameTiming timing) { recorded.Push(timing); }

void FrameTimings::CaptureFrameTimings() {
    for (std::size_t i = recorded.count; i > 0; --i) {
        captured.Push(recorded.frames[i - 1]);
    }
    recorded = History{};
}

std::size_t FrameTimings::GetLatestTimings(std::span<FrameTiming> timings) {
    const std::size_t count = std::min(timings.size(), captured.count);
    std::copy_n(captured.frames.begin(), count, timings.begin());
    return count;
}

void FrameTimings::Reset() {
    recorded = History{};
    captured = History{};
}

} // namespace Engine
