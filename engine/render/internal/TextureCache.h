#pragma once
// TextureCache: the renderer's copies of the textures being drawn, made on first use, uploaded
// again when a texture's version moves on, and destroyed once the texture itself is gone. Once
// its copy is made, a texture read from a file lets its own pixels go.
// Internal to engine/render.

#include <memory>
#include <unordered_map>

#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/render/internal/FrameList.h"

namespace Engine::Detail {

class TextureCache {
public:
    // `renderer` must outlive the cache.
    explicit TextureCache(Renderer& renderer) : renderer(renderer) {}
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The renderer's copy of `texture` (null: none), brought up to date.
    BatchTexture Resolve(const Texture2D* texture);
    // Destroys the copies of textures that no longer exist.
    void Purge();

private:
    struct Entry {
        std::weak_ptr<const Texture2D> source;
        TextureId id;
        std::uint64_t version;
    };

    Renderer& renderer;
    std::unordered_map<std::uint64_t, Entry> entries;
};

} // namespace Engine::Detail
