#include "engine/render/NullRenderer.h"

#include <string>

#include "engine/core/Exceptions.h"

namespace Engine {

namespace {
void CheckPixelCount(int width, int height, TextureFormat format, std::size_t bytes) {
    const auto expected = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) *
                          static_cast<std::size_t>(BytesPerPixel(format));
    if (width <= 0 || height <= 0 || bytes != expected) {
        throw ArgumentError("A texture of " + std::to_string(width) + "x" + std::to_string(height) + " needs " +
                            std::to_string(expected) + " bytes of pixels, not " + std::to_string(bytes));
    }
}
} // namespace

NullRenderer::NullRenderer(Vector2Int size) : outputSize(size) {}

TextureId NullRenderer::CreateTexture(int width, int height, TextureFormat format, std::span<const std::uint8_t> pixels) {
    CheckPixelCount(width, height, format, pixels.size());
    const TextureId id = nextTexture++;
    textures[id] = TextureInfo{width, height, format};
    ++textureUploads;
    return id;
}

void NullRenderer::UpdateTexture(TextureId texture, std::span<const std::uint8_t> pixels) {
    const auto it = textures.find(texture);
    if (it == textures.end()) {
        throw ArgumentError("Texture " + std::to_string(texture) + " does not exist");
    }
    CheckPixelCount(it->second.width, it->second.height, it->second.format, pixels.size());
    ++textureUploads;
}

void NullRenderer::DestroyTexture(TextureId texture) { textures.erase(texture); }

void NullRenderer::BeginFrame(Color32 clear) {
    lastClear = clear;
    batches.clear();
    areas.clear();
    frameEnded = false;
}

void NullRenderer::BeginArea(PixelRect area, Color32 clear) {
    if (frameEnded) {
        BeginFrame(clear);
    }
    areas.push_back(area);
}

void NullRenderer::Draw(const DrawBatch& batch) {
    if (batch.texture != 0 && !textures.contains(batch.texture)) {
        throw ArgumentError("Texture " + std::to_string(batch.texture) + " does not exist");
    }
    batches.push_back(RecordedBatch{batch.texture, {batch.vertices.begin(), batch.vertices.end()},
                                    {batch.indices.begin(), batch.indices.end()}, batch.clip, passScale});
}

void NullRenderer::BeginScaledPass(Vector2 scale, Color32) {
    if (passScale != Vector2{1, 1}) {
        throw InvalidOperationError("A scaled pass has begun already");
    }
    passScale = scale;
}

void NullRenderer::EndScaledPass() { passScale = {1, 1}; }

RgbaImage NullRenderer::ReadPixels() const {
    throw InvalidOperationError("The null renderer keeps no pixels to read");
}

void NullRenderer::EndFrame() {
    ++framesPresented;
    frameEnded = true;
}

} // namespace Engine
