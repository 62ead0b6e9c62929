#pragma once
// GraphicMesh: the triangles a graphic draws, in its RectTransform's local space (+Y up), as
// runs over one texture each. A graphic fills it in Graphic::PopulateMesh: SetTexture starts a
// run over a texture (or none), then quads and triangles follow; a text label switches texture
// for each atlas page its glyphs lie on.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Color32.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Vector2.h"
#include "engine/render/Texture2D.h"
#include "engine/render/UvRect.h"

namespace Engine {

struct UIVertex {
    Vector2 position;
    Color32 color{255, 255, 255, 255};
    Vector2 uv; // see UvRect
};

class GraphicMesh {
public:
    // Triangles [firstIndex, firstIndex + indexCount) of the index list, over `texture`.
    struct Run {
        std::shared_ptr<const Texture2D> texture; // null: untextured, the vertex colour alone
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
    };

    void Clear();
    // The triangles added from now on sample `texture` (null: none).
    void SetTexture(std::shared_ptr<const Texture2D> texture);
    // Appends a vertex; returns its index.
    std::uint32_t AddVertex(const UIVertex& vertex);
    // Appends a triangle of vertices added before.
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    // Appends a quad given in the order bottom-left, top-left, top-right, bottom-right.
    void AddQuad(const UIVertex& bottomLeft, const UIVertex& topLeft, const UIVertex& topRight, const UIVertex& bottomRight);
    // Appends an axis-aligned quad over `rect` showing `uv` of the texture.
    void AddRect(const Rect& rect, const UvRect& uv, Color32 color);

    const std::vector<UIVertex>& Vertices() const { return vertices; }
    const std::vector<std::uint32_t>& Indices() const { return indices; }
    const std::vector<Run>& Runs() const { return runs; }

private:
    std::vector<UIVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Run> runs;
    std::shared_ptr<const Texture2D> texture;
};

} // namespace Engine
