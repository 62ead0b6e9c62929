#include "engine/render/GraphicMesh.h"

namespace Engine {

void GraphicMesh::Clear() {
    vertices.clear();
    indices.clear();
    runs.clear();
    texture.reset();
}

void GraphicMesh::SetTexture(std::shared_ptr<const Texture2D> value) { texture = std::move(value); }

std::uint32_t GraphicMesh::AddVertex(const UIVertex& vertex) {
    vertices.push_back(vertex);
    return static_cast<std::uint32_t>(vertices.size() - 1);
}

void GraphicMesh::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    if (runs.empty() || runs.back().texture != texture) {
        runs.push_back(Run{texture, static_cast<std::uint32_t>(indices.size()), 0});
    }
    indices.insert(indices.end(), {a, b, c});
    runs.back().indexCount += 3;
}

void GraphicMesh::AddQuad(const UIVertex& bottomLeft, const UIVertex& topLeft, const UIVertex& topRight,
                          const UIVertex& bottomRight) {
    const std::uint32_t first = AddVertex(bottomLeft);
    AddVertex(topLeft);
    AddVertex(topRight);
    AddVertex(bottomRight);
    AddTriangle(first, first + 1, first + 2);
    AddTriangle(first + 2, first + 3, first);
}

void GraphicMesh::AddRect(const Rect& rect, const UvRect& uv, Color32 color) {
    const Vector2 min = rect.Min();
    const Vector2 max = rect.Max();
    AddQuad({min, color, {uv.u0, uv.v1}}, {{min.x, max.y}, color, {uv.u0, uv.v0}}, {max, color, {uv.u1, uv.v0}},
            {{max.x, min.y}, color, {uv.u1, uv.v1}});
}

} // namespace Engine
