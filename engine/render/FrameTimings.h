#pragma once
// FrameTimings: how long the latest frames took on the CPU (building the frame) and in the
// renderer (drawing and presenting it), in milliseconds. The frame renderer records every frame
// it draws; a reader captures what was recorded since its last capture and then reads the latest
// frames. Main thread only.

#include <cstddef>
#include <span>

namespace Engine {

struct FrameTiming {
    double cpuFrameTime = 0.0;
    double gpuFrameTime = 0.0;
};

class FrameTimings {
public:
    // Frames kept for reading.
    static constexpr std::size_t Capacity = 4;

    // Adds a drawn frame's timing to those not yet captured.
    static void Record(FrameTiming timing);
    // Makes the frames recorded so far readable, the latest first.
    static void CaptureFrameTimings();
    // Fills `timings` with the latest captured frames, the latest first; how many were filled.
    static std::size_t GetLatestTimings(std::span<FrameTiming> timings);
    // Forgets every frame, for tests.
    static void Reset();
};

} // namespace Engine
