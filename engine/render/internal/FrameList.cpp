#include "engine/render/internal/FrameList.h"

#include <cstring>

namespace Engine::Detail {

// Vertices are compared as bytes: they must have no padding.
static_assert(sizeof(Vertex2D) == 4 * sizeof(float) + sizeof(Color32));

void FrameList::Reset(Vector2Int frameSize, Color32 frameClear) {
    size = frameSize;
    clear = frameClear;
    vertices.clear();
    indices.clear();
    batches.clear();
    worldBatches = 0;
    worldScale = {1, 1};
}

void FrameList::EndWorld(Vector2 scale) {
    worldBatches = batches.size();
    worldScale = scale;
}

void FrameList::Use(const BatchTexture& texture, const std::optional<PixelRect>& clip) {
    if (batches.size() > worldBatches) {
        const FrameBatch& last = batches.back();
        if (last.texture == texture.id && last.textureKey == texture.key && last.textureVersion == texture.version &&
            last.clip == clip) {
            return;
        }
    }
    batches.push_back(FrameBatch{texture.id, texture.key, texture.version, clip,
                                 static_cast<std::uint32_t>(vertices.size()), 0,
                                 static_cast<std::uint32_t>(indices.size()), 0});
}

bool FrameList::SameAs(const FrameList& other) const {
    return size == other.size && clear == other.clear && batches == other.batches && worldBatches == other.worldBatches &&
           worldScale == other.worldScale &&
           vertices.size() == other.vertices.size() && indices.size() == other.indices.size() &&
           (vertices.empty() || std::memcmp(vertices.data(), other.vertices.data(), vertices.size() * sizeof(Vertex2D)) == 0) &&
           (indices.empty() || std::memcmp(indices.data(), other.indices.data(), indices.size() * sizeof(std::uint32_t)) == 0);
}

void FrameList::DrawTo(Renderer& renderer) const {
    const bool scaled = worldBatches > 0 && worldScale != Vector2{1, 1};
    if (scaled) {
        renderer.BeginScaledPass(worldScale, clear);
    }
    for (std::size_t i = 0; i < batches.size(); ++i) {
        if (scaled && i == worldBatches) {
            renderer.EndScaledPass();
        }
        const FrameBatch& batch = batches[i];
        if (batch.indexCount == 0) {
            continue;
        }
        renderer.Draw(DrawBatch{batch.texture,
                                {vertices.data() + batch.firstVertex, batch.vertexCount},
                                {indices.data() + batch.firstIndex, batch.indexCount},
                                batch.clip});
    }
    if (scaled && worldBatches == batches.size()) {
        renderer.EndScaledPass();
    }
}

} // namespace Engine::Detail
