#pragma once
// TriangleClip: the parts of a batch's triangles that lie inside a rectangle of the drawing
// surface, with colours and texture coordinates interpolated along the cut edges (linearly in
// screen space, as the 2-D renderer interpolates them). SdlRenderer clips textured batches with it
// because SDL 2's software renderer reads past a texture's pixels, and crashes, for textured
// triangles that reach far outside its target. Internal to engine/render.

#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/DrawBatch.h"

namespace Engine::Detail {

class TriangleClip {
public:
    // Clips `batch`'s triangles to `rect` (pixels). Returns false, and keeps nothing, when every
    // triangle lies inside already, so the batch can be drawn as it is; otherwise Vertices() and
    // Indices() hold the clipped triangles until the next call.
    bool Clip(const DrawBatch& batch, PixelRect rect);

    std::span<const Vertex2D> Vertices() const { return vertices; }
    std::span<const std::uint32_t> Indices() const { return indices; }

private:
    std::vector<Vertex2D> vertices;
    std::vector<std::uint32_t> indices;
};

} // namespace Engine::Detail
