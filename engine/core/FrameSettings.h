#pragma once
// FrameSettings: how the frame loop and the renderers are asked to run: the frame-rate target,
// vertical sync, the fixed time step, and the scale of the render buffers that may be drawn at
// a lower resolution than the screen. The game's quality settings fill them; the loop and the
// renderers read them every frame. Main thread only.

#include "engine/core/Vector2.h"

namespace Engine {

struct FrameSettings {
    // Frames per second the loop paces itself to; 0 runs as fast as the renderer allows.
    int targetFrameRate = 60;
    // Vertical blanks a presented frame waits for; 0 presents at once.
    int vSyncCount = 1;
    // Seconds of game time per fixed step.
    float fixedDeltaTime = 1.0f / 60.0f;
    // Width and height factors of the scalable render buffers against the drawable size.
    Vector2 renderScale{1.0f, 1.0f};

    // The settings of this program; assign FrameSettings{} to start over.
    static FrameSettings& Main();
};

} // namespace Engine
