/*
 * Draws its rect as one untextured quad whose lower and upper corners carry different colours, so
 * interpolation between the corners makes the gradient and no image asset is needed.
 */
#include "game/ui/BackdropGradient.h"

#include "engine/render/GraphicMesh.h"

namespace Zemlo::UI {

void BackdropGradient::PopulateMesh(Engine::GraphicMesh& mesh, const Engine::Rect& rect) {
    const Engine::Color32 low = (bottom * GetColor()).ToColor32();
    const Engine::Color32 high = (top * GetColor()).ToColor32();
    const Engine::Vector2 min = rect.Min();
    const Engine::Vector2 max = rect.Max();
    mesh.SetTexture(nullptr);
    mesh.AddQuad({{min.x, min.y}, low, {0, 1}}, {{min.x, max.y}, high, {0, 0}}, {{max.x, max.y}, high, {1, 0}},
                 {{max.x, min.y}, low, {1, 1}});
}

} // namespace Zemlo::UI
