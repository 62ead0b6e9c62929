#pragma once
// DrawBatch: the unit a Renderer draws: indexed 2-D triangles over one texture or none, blended
// over what is drawn already, optionally clipped. Positions are in pixels of the drawing surface
// from its top-left corner, +Y down.

#include <cstdint>
#include <optional>
#include <span>

#include "engine/core/Color32.h"
#include "engine/render/PixelRect.h"

namespace Engine {

// A renderer's texture; 0 names none.
using TextureId = std::uint32_t;

struct Vertex2D {
    float x = 0;
    float y = 0;
    Color32 color{255, 255, 255, 255}; // multiplies the texture's colour (the colour itself without a texture)
    float u = 0; // texture coordinates, see UvRect
    float v = 0;
};

struct DrawBatch {
    TextureId texture = 0;
    std::span<const Vertex2D> vertices;
    std::span<const std::uint32_t> indices; // three a triangle, into `vertices`
    std::optional<PixelRect> clip;          // nothing outside it is drawn
};

} // namespace Engine
