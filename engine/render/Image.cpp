#include "engine/render/Image.h"

#include <algorithm>

namespace Engine {

void Image::SetSprite(std::shared_ptr<const Sprite> value) {
    sprite = std::move(value);
    SetVerticesDirty();
}

void Image::SetType(ImageType value) {
    type = value;
    SetVerticesDirty();
}

void Image::SetPreserveAspect(bool value) {
    preserveAspect = value;
    SetVerticesDirty();
}

Rect Image::DrawingRect(const Rect& rect) const {
    if (!preserveAspect || !sprite || rect.width <= 0 || rect.height <= 0) {
        return rect;
    }
    const RectTransform* rectTransform = GetRectTransform();
    const Vector2 pivot = rectTransform ? rectTransform->Pivot() : Vector2{0.5f, 0.5f};
    const float spriteAspect = sprite->Aspect();
    Rect fitted = rect;
    if (rect.width / rect.height > spriteAspect) {
        fitted.width = rect.height * spriteAspect;
        fitted.x += (rect.width - fitted.width) * pivot.x;
    } else {
        fitted.height = rect.width / spriteAspect;
        fitted.y += (rect.height - fitted.height) * pivot.y;
    }
    return fitted;
}

void Image::PopulateMesh(GraphicMesh& mesh, const Rect& rect) {
    const Color32 color = GetColor().ToColor32();
    if (!sprite) {
        mesh.AddRect(rect, {}, color);
        return;
    }
    mesh.SetTexture(sprite->Texture());
    if (type == ImageType::Sliced && !sprite->Border().IsZero()) {
        PopulateSliced(mesh, rect);
    } else {
        mesh.AddRect(DrawingRect(rect), sprite->Uv(), color);
    }
}

void Image::PopulateSliced(GraphicMesh& mesh, const Rect& rect) const {
    const Color32 color = GetColor().ToColor32();
    SpriteBorder border = sprite->Border();
    // Borders that do not fit the rect shrink in proportion.
    if (const float across = border.left + border.right; across > rect.width && across > 0) {
        border.left *= rect.width / across;
        border.right *= rect.width / across;
    }
    if (const float down = border.bottom + border.top; down > rect.height && down > 0) {
        border.bottom *= rect.height / down;
        border.top *= rect.height / down;
    }
    const UvRect uv = sprite->Uv();
    const SpriteBorder texel = sprite->Border();
    const auto w = static_cast<float>(sprite->Texture()->Width());
    const auto h = static_cast<float>(sprite->Texture()->Height());
    const float xs[4] = {rect.x, rect.x + border.left, rect.x + rect.width - border.right, rect.x + rect.width};
    const float ys[4] = {rect.y, rect.y + border.bottom, rect.y + rect.height - border.top, rect.y + rect.height};
    const float us[4] = {uv.u0, uv.u0 + texel.left / w, uv.u1 - texel.right / w, uv.u1};
    // v grows downwards, so the bottom edge (ys[0]) is the sprite's last row.
    const float vs[4] = {uv.v1, uv.v1 - texel.bottom / h, uv.v0 + texel.top / h, uv.v0};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect cell{xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]};
            if (cell.width <= 0 || cell.height <= 0) {
                continue;
            }
            mesh.AddRect(cell, {us[column], vs[row + 1], us[column + 1], vs[row]}, color);
        }
    }
}

} // namespace Engine
