/*
 * Keeps one frame's geometry in flat vertex and index arrays, cut into batches that share a
 * texture and clip, and within those into items, the unit in which frames are compared. A frame is
 * filled after Reset, with EndWorld marking where the scaled part stops, and Finish then works out
 * each item's key, bounds and drawnWhole. SameItem, SamePrefix and DrawItems with an area depend
 * on those results, while DrawTo and SameAs do not read the items. Indices count from their
 * batch's first vertex, not from the start of the array.
 */
#include "engine/render/internal/FrameList.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/render/internal/QuadCopy.h"

namespace Engine::Detail {

// Vertices are compared as bytes: they must have no padding.
static_assert(sizeof(Vertex2D) == 4 * sizeof(float) + sizeof(Color32));

void FrameList::Reset(Vector2Int frameSize, Color32 frameClear) {
    size = frameSize;
    clear = frameClear;
    vertices.clear();
    indices.clear();
    batches.clear();
    items.clear();
    newItem = true;
    worldBatches = 0;
    worldScale = {1, 1};
}

// Every batch opened so far becomes part of the world, so this belongs after the last world draw
// and before the first one that must not be scaled.
void FrameList::EndWorld(Vector2 scale) {
    worldBatches = batches.size();
    worldScale = scale;
}

void FrameList::Use(const BatchTexture& texture, const std::optional<PixelRect>& clip) {
    // Only a batch opened after the world's end may be continued. With 3 world batches and 3 in
    // all, a draw with the same texture still opens a fourth; joined to the third, it would be
    // scaled with the world.
    if (batches.size() > worldBatches) {
        const FrameBatch& last = batches.back();
        if (last.texture == texture.id && last.textureKey == texture.key && last.textureVersion == texture.version &&
            last.clip == clip) {
            return;
        }
    }
    batches.push_back(FrameBatch{texture.id, texture.key, texture.version, texture.width, texture.height, clip,
                                 static_cast<std::uint32_t>(vertices.size()), 0,
                                 static_cast<std::uint32_t>(indices.size()), 0});
    // An item lies within a single batch, so a new batch also ends the current item.
    newItem = true;
}

// Needs an open batch, as size() - 1 would wrap around with none, and must run before the item's
// first index is pushed, since firstIndex is the present end of the array.
void FrameList::StartItem() {
    items.push_back(FrameItem{static_cast<std::uint32_t>(batches.size() - 1), static_cast<std::uint32_t>(indices.size()), 0, {}, 0});
    newItem = false;
}

void FrameList::Finish() {
    const PixelRect frame{0, 0, size.x, size.y};
    for (FrameItem& item : items) {
        const FrameBatch& batch = batches[item.batch];
        const Vertex2D* base = vertices.data() + batch.firstVertex;
        // Read before the loop, so each item must hold at least one index.
        float left = base[indices[item.firstIndex]].x;
        float right = left;
        float top = base[indices[item.firstIndex]].y;
        float bottom = top;
        // FNV-1a over the batch's texture and clip and the vertices in index order.
        std::uint64_t key = 14695981039346656037ull;
        // Takes whole words, not single bytes. The key only sorts out differences quickly;
        // SameItem compares the vertices themselves, so a collision cannot make two items equal.
        const auto mix = [&key](std::uint64_t word) { key = (key ^ word) * 1099511628211ull; };
        mix(batch.texture);
        mix(batch.textureKey);
        mix(batch.textureVersion);
        if (batch.clip) {
            // Through uint32_t first: a negative y would otherwise extend its sign over the upper
            // half, where x is.
            mix((static_cast<std::uint64_t>(static_cast<std::uint32_t>(batch.clip->x)) << 32) | static_cast<std::uint32_t>(batch.clip->y));
            mix((static_cast<std::uint64_t>(static_cast<std::uint32_t>(batch.clip->width)) << 32) | static_cast<std::uint32_t>(batch.clip->height));
        }
        for (std::uint32_t k = item.firstIndex; k < item.firstIndex + item.indexCount; ++k) {
            const Vertex2D& vertex = base[indices[k]];
            left = std::min(left, vertex.x);
            right = std::max(right, vertex.x);
            top = std::min(top, vertex.y);
            bottom = std::max(bottom, vertex.y);
            std::uint32_t words[sizeof(Vertex2D) / 4];
            std::memcpy(words, &vertex, sizeof(Vertex2D));
            for (const std::uint32_t word : words) {
                mix(word);
            }
        }
        item.key = key;
        // A pixel more on each side than the corners reach: filtering and snapping stay inside it.
        const auto low = [](float value) { return static_cast<int>(std::max(-1e6f, std::floor(value))) - 1; };
        const auto high = [](float value) { return static_cast<int>(std::min(1e6f, std::ceil(value))) + 1; };
        // Corners from 10.3 to 20.2 give 9 to 22, a width of 13, before the frame and the clip cut
        // it.
        const int x0 = low(left);
        const int y0 = low(top);
        PixelRect bounds = PixelRect::Intersection({x0, y0, high(right) - x0, high(bottom) - y0}, frame);
        if (batch.clip) {
            bounds = PixelRect::Intersection(bounds, *batch.clip);
        }
        item.bounds = bounds;
        // An item with a clip is always drawn whole. A textured one is too, unless each group of
        // six indices is a quad that QuadCopy::Find accepts. With 8 indices the second group is
        // short; that is tested first, so subspan stays in range.
        item.drawnWhole = batch.clip.has_value();
        if (batch.texture != 0) {
            const std::span<const Vertex2D> batchVertices{base, batch.vertexCount};
            const std::span<const std::uint32_t> itemIndices{indices.data() + item.firstIndex, item.indexCount};
            for (std::size_t k = 0; k < itemIndices.size() && !item.drawnWhole; k += 6) {
                item.drawnWhole = k + 6 > itemIndices.size() ||
                                  !QuadCopy::Find(batchVertices, itemIndices.subspan(k, 6), batch.textureWidth, batch.textureHeight);
            }
        }
    }
}

// Compares the vertices the indices lead to, not the index values, so an item still matches when
// something added earlier has shifted its place in the arrays. Both lists must be finished,
// because the keys are compared first.
bool FrameList::SameItem(const FrameItem& item, const FrameList& other, const FrameItem& otherItem) const {
    const FrameBatch& a = batches[item.batch];
    const FrameBatch& b = other.batches[otherItem.batch];
    if (item.key != otherItem.key || item.indexCount != otherItem.indexCount || a.texture != b.texture ||
        a.textureKey != b.textureKey || a.textureVersion != b.textureVersion || a.clip != b.clip) {
        return false;
    }
    const Vertex2D* mine = vertices.data() + a.firstVertex;
    const Vertex2D* theirs = other.vertices.data() + b.firstVertex;
    for (std::uint32_t k = 0; k < item.indexCount; ++k) {
        if (std::memcmp(&mine[indices[item.firstIndex + k]], &theirs[other.indices[otherItem.firstIndex + k]], sizeof(Vertex2D)) != 0) {
            return false;
        }
    }
    return true;
}

// Stricter than comparing items: the arrays must agree byte for byte, index values included. The
// empty() tests keep null pointers from memcmp.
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
        // Tested before empty batches are skipped; otherwise an empty first batch after the world
        // would leave the scaled pass open.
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
    // With nothing after the world the loop never reaches i == worldBatches, so the pass is closed
    // here.
    if (scaled && worldBatches == batches.size()) {
        renderer.EndScaledPass();
    }
}

DrawBatch FrameList::ItemBatch(const FrameItem& item, const std::optional<PixelRect>& clip) const {
    const FrameBatch& batch = batches[item.batch];
    // Passes all the batch's vertices, since the item's indices count from the batch's start; only
    // the index range is narrowed.
    return DrawBatch{batch.texture,
                     {vertices.data() + batch.firstVertex, batch.vertexCount},
                     {indices.data() + item.firstIndex, item.indexCount},
                     clip};
}

// Counts the leading items both frames draw alike, up to `most`: if the first 5 match and the
// sixth differs, the result is 5.
std::size_t FrameList::SamePrefix(const FrameList& other, std::size_t most) const {
    if (size != other.size || !(clear == other.clear) || HasScaledWorld() || other.HasScaledWorld()) {
        return 0;
    }
    const std::size_t limit = std::min({most, items.size(), other.items.size()});
    std::size_t same = 0;
    while (same < limit && SameItem(items[same], other, other.items[same])) {
        ++same;
    }
    return same;
}

// The area only selects items by their bounds; each draw keeps its batch's own clip and may reach
// outside the area. A `last` beyond the end is cut to the item count.
void FrameList::DrawItems(Renderer& renderer, std::size_t first, std::size_t last, const std::optional<PixelRect>& area) const {
    // Items in a row of one batch go as one draw, as the whole frame draws them.
    FrameItem run; // none while it has no indices
    const auto flush = [&] {
        if (run.indexCount > 0) {
            renderer.Draw(ItemBatch(run, batches[run.batch].clip));
            run.indexCount = 0;
        }
    };
    for (std::size_t i = first; i < last && i < items.size(); ++i) {
        const FrameItem& item = items[i];
        if (area && PixelRect::Intersection(item.bounds, *area).Empty()) {
            flush();
            continue;
        }
        // Joins only neighbouring index ranges: indices 0 to 5 and 6 to 11 become one draw of 12.
        // An item left out between two others leaves a gap, so they stay separate.
        if (run.indexCount > 0 && run.batch == item.batch && run.firstIndex + run.indexCount == item.firstIndex) {
            run.indexCount += item.indexCount;
            continue;
        }
        flush();
        run = item;
    }
    // The last run has no following item to push it out.
    flush();
}

} // namespace Engine::Detail
