#pragma once
// QuadCopy: two textured triangles that together make an upright rectangle whose texture
// coordinates follow its sides and whose corners share one colour — a sprite, a slice of a sliced
// image or a glyph — as a copy of a rectangle of whole texels, flipped where the coordinates run
// backwards. SdlRenderer copies such quads instead of rasterising their triangles. Internal to
// engine/render.

#include <cstdint>
#include <optional>
#include <span>

#include "engine/render/DrawBatch.h"
#include "engine/render/PixelRect.h"

namespace Engine::Detail {

struct QuadCopy {
    PixelRect source;
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
    bool flipX = false;
    bool flipY = false;
    Color32 color;

    // The quad the six `indices` (two triangles into `vertices`) make on a texture of
    // `textureWidth` x `textureHeight` texels, or nothing when they make none.
    static std::optional<QuadCopy> Find(std::span<const Vertex2D> vertices, std::span<const std::uint32_t> indices,
                                        int textureWidth, int textureHeight);
};

} // namespace Engine::Detail
