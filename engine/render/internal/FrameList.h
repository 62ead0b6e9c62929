#pragma once
// FrameList: everything one frame draws, built from the scene before anything reaches the
// renderer. Two frames whose lists are equal look the same, which is how a still screen is
// recognised and left undrawn. Batches name their texture's identity and version as well as the
// renderer's id, so that new pixels or a recycled id count as a change. Internal to engine/render.

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Color32.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector2Int.h"
#include "engine/render/DrawBatch.h"
#include "engine/render/Renderer.h"

namespace Engine::Detail {

struct FrameBatch {
    TextureId texture = 0;
    std::uint64_t textureKey = 0; // the Texture2D's id; 0 for none
    std::uint64_t textureVersion = 0;
    std::optional<PixelRect> clip;
    std::uint32_t firstVertex = 0;
    std::uint32_t vertexCount = 0;
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;

    bool operator==(const FrameBatch&) const = default;
};

// The texture a run of triangles samples, as a frame batch names it.
struct BatchTexture {
    TextureId id = 0;
    std::uint64_t key = 0;
    std::uint64_t version = 0;
};

class FrameList {
public:
    void Reset(Vector2Int size, Color32 clear);
    // The triangles added next sample `texture` within `clip`: they join the last batch when it
    // has both, else start a new one.
    void Use(const BatchTexture& texture, const std::optional<PixelRect>& clip);
    // The index, within the current batch, that the next vertex will have.
    std::uint32_t VertexBase() const { return batches.back().vertexCount; }
    void PushVertex(const Vertex2D& vertex) {
        vertices.push_back(vertex);
        ++batches.back().vertexCount;
    }
    // Adds an index into the current batch's vertices.
    void PushIndex(std::uint32_t index) {
        indices.push_back(index);
        ++batches.back().indexCount;
    }

    // The batches so far are the world's, drawn at `scale` of the output (see
    // Renderer::BeginScaledPass); later triangles start a batch of their own.
    void EndWorld(Vector2 scale);

    // Whether both lists draw exactly the same (vertices compared byte by byte).
    bool SameAs(const FrameList& other) const;
    void DrawTo(Renderer& renderer) const;

    Vector2Int Size() const { return size; }
    Color32 Clear() const { return clear; }
    std::size_t BatchCount() const { return batches.size(); }

private:
    Vector2Int size;
    Color32 clear;
    std::vector<Vertex2D> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<FrameBatch> batches;
    std::size_t worldBatches = 0;
    Vector2 worldScale{1, 1};
};

} // namespace Engine::Detail
