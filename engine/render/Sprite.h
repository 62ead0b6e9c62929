#pragma once
// Sprite: a rectangle of a texture to draw, with a pivot and an optional border for
// nine-slice drawing. Sprites are immutable and shared (std::shared_ptr<const Sprite>); a sprite
// keeps its texture alive.

#include <memory>
#include <string>

#include "engine/core/Vector2.h"
#include "engine/render/PixelRect.h"
#include "engine/render/Texture2D.h"
#include "engine/render/UvRect.h"

namespace Engine {

// The widths, in texture pixels, of a sprite's edges that nine-slice drawing does not stretch.
struct SpriteBorder {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;

    constexpr bool IsZero() const { return left == 0 && bottom == 0 && right == 0 && top == 0; }
    constexpr bool operator==(const SpriteBorder&) const = default;
};

class Sprite {
public:
    // A sprite over `rect` of `texture` (pixels from the top-left); `pivot` in fractions of the
    // rect from its bottom-left corner; `pixelsPerUnit` texture pixels make one canvas unit of a
    // sliced border. A null texture, a rect that is empty or leaves the texture, a border wider
    // than the rect or a pixels-per-unit that is not positive is an argument error.
    Sprite(std::shared_ptr<Texture2D> texture, PixelRect rect, Vector2 pivot = {0.5f, 0.5f}, SpriteBorder border = {},
           std::string name = {}, float pixelsPerUnit = 1.0f);
    // A sprite over the whole texture.
    static std::shared_ptr<const Sprite> Create(std::shared_ptr<Texture2D> texture, std::string name = {});

    const std::shared_ptr<Texture2D>& Texture() const { return texture; }
    PixelRect Rect() const { return rect; }
    Vector2 Pivot() const { return pivot; }
    SpriteBorder Border() const { return border; }
    float PixelsPerUnit() const { return pixelsPerUnit; }
    const std::string& Name() const { return name; }
    // The rect's texture coordinates.
    UvRect Uv() const;
    // The rect's width over its height.
    float Aspect() const { return static_cast<float>(rect.width) / static_cast<float>(rect.height); }

private:
    std::shared_ptr<Texture2D> texture;
    PixelRect rect;
    Vector2 pivot;
    SpriteBorder border;
    std::string name;
    float pixelsPerUnit;
};

} // namespace Engine
