#pragma once
// FrameChanges: where on the screen a frame list draws differently from the one before it. The
// two lists' items are lined up in order (an item of one that matches none of the other, near
// its place, was added, removed or changed); the boxes of the items left over, on both sides,
// merged into a few rectangles, hold every pixel that can differ: elsewhere both frames draw the
// same items in the same order. Internal to engine/render.

#include <optional>
#include <vector>

#include "engine/render/PixelRect.h"
#include "engine/render/internal/FrameList.h"

namespace Engine::Detail {

// The areas to draw `after` again in, over the pixels of `before` (none when both draw the same
// pixels), or nothing when the whole frame is better drawn again: another size, clear colour or
// scaled world, or changes over much of the screen. Both lists must be finished.
std::optional<std::vector<PixelRect>> ChangedAreas(const FrameList& before, const FrameList& after);

} // namespace Engine::Detail
