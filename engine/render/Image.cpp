#include "engine/render/Image.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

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

void Image::SetFillMethod(FillMethod value) {
    fillMethod = value;
    SetVerticesDirty();
}

void Image::SetFillAmount(float value) {
    const float clamped = std::clamp(value, 0.0f, 1.0f);
    if (clamped != fillAmount) {
        fillAmount = clamped;
        SetVerticesDirty();
    }
}

void Image::SetFillOrigin(int value) {
    fillOrigin = value;
    SetVerticesDirty();
}

void Image::SetFillClockwise(bool value) {
    fillClockwise = value;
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
    if (type == ImageType::Filled) {
        if (sprite) {
            mesh.SetTexture(sprite->Texture());
        }
        PopulateFilled(mesh, DrawingRect(rect), sprite ? sprite->Uv() : UvRect{});
        return;
    }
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
    const float unitsPerPixel = 1.0f / sprite->PixelsPerUnit();
    SpriteBorder border = sprite->Border();
    border.left *= unitsPerPixel;
    border.bottom *= unitsPerPixel;
    border.right *= unitsPerPixel;
    border.top *= unitsPerPixel;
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

void Image::PopulateFilled(GraphicMesh& mesh, const Rect& rect, const UvRect& uv) const {
    if (fillAmount <= 0 || rect.width <= 0 || rect.height <= 0) {
        return;
    }
    if (fillMethod == FillMethod::Radial360) {
        PopulateRadial(mesh, rect, uv);
        return;
    }
    const bool fromFarEdge = fillOrigin == 1;
    Rect part = rect;
    UvRect partUv = uv;
    if (fillMethod == FillMethod::Horizontal) {
        part.width = rect.width * fillAmount;
        const float du = (uv.u1 - uv.u0) * fillAmount;
        if (fromFarEdge) {
            part.x = rect.x + rect.width - part.width;
            partUv.u0 = uv.u1 - du;
        } else {
            partUv.u1 = uv.u0 + du;
        }
    } else {
        part.height = rect.height * fillAmount;
        // v grows downwards: the bottom edge is v1.
        const float dv = (uv.v1 - uv.v0) * fillAmount;
        if (fromFarEdge) {
            part.y = rect.y + rect.height - part.height;
            partUv.v1 = uv.v0 + dv;
        } else {
            partUv.v0 = uv.v1 - dv;
        }
    }
    mesh.AddRect(part, partUv, GetColor().ToColor32());
}

void Image::PopulateRadial(GraphicMesh& mesh, const Rect& rect, const UvRect& uv) const {
    constexpr float Tau = 2.0f * std::numbers::pi_v<float>;
    const Color32 color = GetColor().ToColor32();
    const Vector2 centre = rect.Center();
    const float halfWidth = rect.width * 0.5f;
    const float halfHeight = rect.height * 0.5f;
    // Angles in the usual sense (counter-clockwise from +X) of the start directions per origin.
    constexpr std::array<float, 4> StartAngles = {-0.5f * std::numbers::pi_v<float>, 0.0f,
                                                  0.5f * std::numbers::pi_v<float>, std::numbers::pi_v<float>};
    const float start = StartAngles[static_cast<std::size_t>(fillOrigin >= 0 && fillOrigin < 4 ? fillOrigin : 0)];
    const float sign = fillClockwise ? -1.0f : 1.0f;
    const float sweep = fillAmount * Tau;

    // The point where the ray from the centre at `angle` leaves the rect, with its texture coordinates.
    auto edgeVertex = [&](float angle) {
        const float dx = std::cos(angle);
        const float dy = std::sin(angle);
        const float reach = std::max(std::abs(dx) / halfWidth, std::abs(dy) / halfHeight);
        const Vector2 p{centre.x + dx / reach, centre.y + dy / reach};
        const float fu = (p.x - rect.x) / rect.width;
        const float fv = (p.y - rect.y) / rect.height;
        return UIVertex{p, color, {uv.u0 + (uv.u1 - uv.u0) * fu, uv.v1 - (uv.v1 - uv.v0) * fv}};
    };

    // Sweep positions where the boundary turns a corner, so each triangle's outer edge is straight.
    std::array<float, 6> stops{};
    std::size_t count = 0;
    stops[count++] = 0;
    std::array<float, 4> corners{};
    for (std::size_t i = 0; i < 4; ++i) {
        const float cornerAngle = std::atan2(i < 2 ? halfHeight : -halfHeight, (i == 0 || i == 3) ? halfWidth : -halfWidth);
        float along = std::fmod(sign * (cornerAngle - start), Tau);
        if (along < 0) {
            along += Tau;
        }
        corners[i] = along;
    }
    std::sort(corners.begin(), corners.end());
    for (float along : corners) {
        if (along > 0 && along < sweep) {
            stops[count++] = along;
        }
    }
    stops[count++] = sweep;

    const std::uint32_t hub = mesh.AddVertex(
        {centre, color, {(uv.u0 + uv.u1) * 0.5f, (uv.v0 + uv.v1) * 0.5f}});
    std::uint32_t previous = mesh.AddVertex(edgeVertex(start));
    for (std::size_t i = 1; i < count; ++i) {
        const std::uint32_t next = mesh.AddVertex(edgeVertex(start + sign * stops[i]));
        mesh.AddTriangle(hub, previous, next);
        previous = next;
    }
}

} // namespace Engine
