#pragma once
// FrameList: everything one frame draws, built from the scene before anything reaches the
// renderer. Two frames whose lists are equal look the same, which is how a still screen is
// recognised and left undrawn. Batches name their texture's identity and version as well as the
// renderer's id, so that new pixels or a recycled id count as a change.
//
// The list is also cut into items, each a run of one batch's triangles (a graphic's mesh, or a
// camera's triangles over one texture), with the box of pixels it can touch: two lists compared
// item by item tell which parts of the screen changed (see FrameChanges), and a frame can be
// drawn again inside a part of the screen only. Internal to engine/render.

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
    int textureWidth = 0;
    int textureHeight = 0;
    std::optional<PixelRect> clip;
    std::uint32_t firstVertex = 0;
    std::uint32_t vertexCount = 0;
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;

    bool operator==(const FrameBatch&) const = default;
};

// A run of one batch's triangles; `bounds` (the pixels it can touch, within its batch's clip and
// the frame) and `key` (a hash of all it draws) are known once the list is Finish()ed.
struct FrameItem {
    std::uint32_t batch = 0;
    std::uint32_t firstIndex = 0; // into the list's indices
    std::uint32_t indexCount = 0;
    PixelRect bounds;
    std::uint64_t key = 0;
    // Whether an area that reaches into the item must hold all of it, to draw its pixels as the
    // whole frame does: the renderer may stretch the item's texture in ways a clip changes (see
    // SdlRenderer), unless the item is made of copies of whole texels only (see QuadCopy); and the
    // item's own clip cuts it only where an area that holds it leaves the cut to that clip.
    bool drawnWhole = false;
};

// The texture a run of triangles samples, as a frame batch names it.
struct BatchTexture {
    TextureId id = 0;
    std::uint64_t key = 0;
    std::uint64_t version = 0;
    int width = 0;
    int height = 0;
};

class FrameList {
public:
    void Reset(Vector2Int size, Color32 clear);
    // The triangles added next sample `texture` within `clip`: they join the last batch when it
    // has both, else start a new one.
    void Use(const BatchTexture& texture, const std::optional<PixelRect>& clip);
    // The triangles added next start a new item (a new batch starts one as well).
    void BeginItem() { newItem = true; }
    // The index, within the current batch, that the next vertex will have.
    std::uint32_t VertexBase() const { return batches.back().vertexCount; }
    void PushVertex(const Vertex2D& vertex) {
        vertices.push_back(vertex);
        ++batches.back().vertexCount;
    }
    // Adds an index into the current batch's vertices.
    void PushIndex(std::uint32_t index) {
        if (newItem) {
            StartItem();
        }
        indices.push_back(index);
        ++batches.back().indexCount;
        ++items.back().indexCount;
    }

    // The batches so far are the world's, drawn at `scale` of the output (see
    // Renderer::BeginScaledPass); later triangles start a batch of their own.
    void EndWorld(Vector2 scale);

    // Works out the items' bounds and keys; call it once the frame is built.
    void Finish();

    // Whether both lists draw exactly the same (vertices compared byte by byte).
    bool SameAs(const FrameList& other) const;
    // Whether two items draw exactly the same.
    bool SameItem(const FrameItem& item, const FrameList& other, const FrameItem& otherItem) const;
    void DrawTo(Renderer& renderer) const;
    // Draws the items from `first` to before `last` (those reaching into `area`, if given, where
    // Renderer::BeginArea has begun it); only for a list without a scaled world.
    void DrawItems(Renderer& renderer, std::size_t first, std::size_t last, const std::optional<PixelRect>& area) const;
    // How many items, from the first, both lists draw the same (none between lists of another
    // size or clear colour, or with a scaled world), counting up to `most`.
    std::size_t SamePrefix(const FrameList& other, std::size_t most) const;

    const std::vector<FrameItem>& Items() const { return items; }
    // Whether the world's batches are drawn at a scale other than 1.
    bool HasScaledWorld() const { return worldBatches > 0 && worldScale != Vector2{1, 1}; }

    Vector2Int Size() const { return size; }
    Color32 Clear() const { return clear; }
    std::size_t BatchCount() const { return batches.size(); }

private:
    void StartItem();
    // The item's triangles as a batch to draw, clipped to `clip`.
    DrawBatch ItemBatch(const FrameItem& item, const std::optional<PixelRect>& clip) const;

    Vector2Int size;
    Color32 clear;
    std::vector<Vertex2D> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<FrameBatch> batches;
    std::vector<FrameItem> items;
    bool newItem = true;
    std::size_t worldBatches = 0;
    Vector2 worldScale{1, 1};
};

} // namespace Engine::Detail
