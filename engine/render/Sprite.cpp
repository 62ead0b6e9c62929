#include "engine/render/Sprite.h"

#include "engine/core/Exceptions.h"

namespace Engine {

Sprite::Sprite(std::shared_ptr<Texture2D> texture, PixelRect rect, Vector2 pivot, SpriteBorder border, std::string name,
               float pixelsPerUnit)
    : texture(std::move(texture)), rect(rect), pivot(pivot), border(border), name(std::move(name)),
      pixelsPerUnit(pixelsPerUnit) {
    if (!this->texture) {
        throw ArgumentNullError("A sprite needs a texture");
    }
    if (rect.width < 1 || rect.height < 1 || rect.x < 0 || rect.y < 0 || rect.x + rect.width > this->texture->Width() ||
        rect.y + rect.height > this->texture->Height()) {
        throw ArgumentError("A sprite's rect must be a non-empty part of its texture (" +
                            std::to_string(this->texture->Width()) + "x" + std::to_string(this->texture->Height()) + ")");
    }
    if (border.left < 0 || border.right < 0 || border.bottom < 0 || border.top < 0 ||
        border.left + border.right > static_cast<float>(rect.width) ||
        border.bottom + border.top > static_cast<float>(rect.height)) {
        throw ArgumentError("A sprite's border must fit inside its rect");
    }
    if (!(pixelsPerUnit > 0)) {
        throw ArgumentError("A sprite's pixels per unit must be positive");
    }
}

std::shared_ptr<const Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, std::string name) {
    if (!texture) {
        throw ArgumentNullError("A sprite needs a texture");
    }
    const PixelRect whole{0, 0, texture->Width(), texture->Height()};
    return std::make_shared<const Sprite>(std::move(texture), whole, Vector2{0.5f, 0.5f}, SpriteBorder{}, std::move(name));
}

UvRect Sprite::Uv() const {
    const auto w = static_cast<float>(texture->Width());
    const auto h = static_cast<float>(texture->Height());
    return {static_cast<float>(rect.x) / w, static_cast<float>(rect.y) / h, static_cast<float>(rect.x + rect.width) / w,
            static_cast<float>(rect.y + rect.height) / h};
}

} // namespace Engine
