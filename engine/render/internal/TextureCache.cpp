/*
 * Keeps one entry per texture id, holding the renderer's handle, the version last uploaded and a
 * weak reference that doesn't keep the texture alive. Resolve creates or refreshes entries on
 * demand; Purge has to be called for dead ones to go.
 */
#include "engine/render/internal/TextureCache.h"

namespace Engine::Detail {

TextureCache::~TextureCache() {
    for (const auto& [key, entry] : entries) {
        renderer.DestroyTexture(entry.id);
    }
}

BatchTexture TextureCache::Resolve(const Texture2D* texture) {
    // Gives a texture id and key of 0, meaning no texture.
    if (!texture) {
        return {};
    }
    auto it = entries.find(texture->Id());
    if (it == entries.end()) {
        const TextureId id = renderer.CreateTexture(texture->Width(), texture->Height(), texture->Format(), texture->Pixels());
        // Must follow CreateTexture, which reads these pixels.
        texture->ReleasePixels(); // the renderer has its copy; a file's pixels can be read again
        it = entries.emplace(texture->Id(), Entry{texture->weak_from_this(), id, texture->Version()}).first;
    } else if (it->second.version != texture->Version()) {
        renderer.UpdateTexture(it->second.id, texture->Pixels());
        it->second.version = texture->Version();
    }
    return {it->second.id, texture->Id(), texture->Version(), texture->Width(), texture->Height()};
}

void TextureCache::Purge() {
    std::erase_if(entries, [this](const auto& item) {
        if (!item.second.source.expired()) {
            return false;
        }
        // Destroyed before the entry is erased, since the entry holds the handle.
        renderer.DestroyTexture(item.second.id);
        return true;
    });
}

} // namespace Engine::Detail

