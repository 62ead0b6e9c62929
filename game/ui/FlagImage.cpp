/*
 * Turns a flag sprite into a row of textured quads when the mesh is built. Both setters store
 * their value and mark the vertices dirty, so that a change reaches the mesh. PopulateMesh first
 * fits the drawn rect to the sprite's aspect, then cuts that rect and the used middle of the
 * texture into equal strips.
 */
#include "game/ui/FlagImage.h"

#include "engine/core/RectTransform.h"

namespace Zemlo::UI {

void FlagImage::SetSprite(std::shared_ptr<const Engine::Sprite> value) {
    sprite = std::move(value);
    SetVerticesDirty();
}

void FlagImage::SetPreserveAspect(bool value) {
    preserveAspect = value;
    SetVerticesDirty();
}

void FlagImage::PopulateMesh(Engine::GraphicMesh& mesh, const Engine::Rect& rect) {
    if (!sprite) {
        return;
    }
    Engine::Rect drawn = rect;
    if (preserveAspect && rect.width > 0 && rect.height > 0) {
        const Engine::RectTransform* rectTransform = GetRectTransform();
        const Engine::Vector2 pivot = rectTransform != nullptr ? rectTransform->Pivot() : Engine::Vector2{0.5f, 0.5f};
        const float aspect = sprite->Aspect();
        // A 300 x 100 rect with an aspect of 1.5 is too wide (3 > 1.5): the width becomes 150, and
        // a pivot of 0.5 moves x by half the spare 150, 75.
        if (rect.width / rect.height > aspect) {
            drawn.width = rect.height * aspect;
            drawn.x += (rect.width - drawn.width) * pivot.x;
        } else {
            drawn.height = rect.width / aspect;
            drawn.y += (rect.height - drawn.height) * pivot.y;
        }
    }
    // For a texture 384 wide the margin is 0.25, u0 is 0.125 and each strip covers 0.75 / 20 =
    // 0.0375 of u.
    const float margin = (FlagTextureWidth - static_cast<float>(sprite->Texture()->Width())) / FlagTextureWidth;
    const float u0 = margin / 2;
    const float stripU = (1 - margin) / NumOfStrips;
    const float stripWidth = drawn.width / NumOfStrips;
    const Engine::Color32 colour = GetColor().ToColor32();
    mesh.SetTexture(sprite->Texture());
    for (int i = 0; i < NumOfStrips; ++i) {
        const float left = drawn.x + static_cast<float>(i) * stripWidth;
        const float right = left + stripWidth;
        const float uLeft = u0 + static_cast<float>(i) * stripU;
        const float uRight = u0 + static_cast<float>(i + 1) * stripU;
        // The texture's rows run downwards: its bottom row is at v = 1.
        const float bottom = drawn.y;
        const float top = drawn.y + drawn.height;
        mesh.AddQuad({{left, bottom}, colour, {uLeft, 1}}, {{left, top}, colour, {uLeft, 0}}, {{right, top}, colour, {uRight, 0}},
                     {{right, bottom}, colour, {uRight, 1}});
    }
}

} // namespace Zemlo::UI
