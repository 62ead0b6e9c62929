#pragma once
// NullRenderer: a Renderer that draws nothing (headless runs and tests). It keeps what the last
// frame was given, so that tests can read what would have been drawn, and counts frames and
// texture uploads.

#include <map>
#include <optional>
#include <vector>

#include "engine/render/Renderer.h"

namespace Engine {

class NullRenderer final : public Renderer {
public:
    struct RecordedBatch {
        TextureId texture = 0;
        std::vector<Vertex2D> vertices;
        std::vector<std::uint32_t> indices;
        std::optional<PixelRect> clip;
        Vector2 scale{1, 1}; // of the scaled pass it was drawn in; 1 outside one
    };

    explicit NullRenderer(Vector2Int size = {1280, 720});

    // Changes the reported output size, as a window resize would.
    void SetOutputSize(Vector2Int size) { outputSize = size; }

    // Frames ended since the renderer was made.
    int FramesPresented() const { return framesPresented; }
    // The batches drawn since the last BeginFrame, in drawing order.
    const std::vector<RecordedBatch>& Batches() const { return batches; }
    // Whether to say it keeps the last frame (it does not by default: frames are drawn whole).
    void SetKeepsLastFrame(bool value) { keepsLastFrame = value; }
    // The areas of the last frame when it was drawn in areas (see BeginArea); empty otherwise.
    const std::vector<PixelRect>& Areas() const { return areas; }
    Color32 LastClear() const { return lastClear; }
    // Textures alive, and textures created or updated since the renderer was made.
    int TextureCount() const { return static_cast<int>(textures.size()); }
    int TextureUploads() const { return textureUploads; }

    Vector2Int OutputSize() const override { return outputSize; }
    bool PresentsWithVsync() const override { return false; }
    bool KeepsLastFrame() const override { return keepsLastFrame; }
    // No layer: the frame renderer draws every batch of every frame.
    bool HasLayer() const override { return false; }
    // Not called without a layer; they do nothing.
    void BeginLayer(Color32) override {}
    void EndLayer() override {}
    void DrawLayer() override {}
    // Checks the size of `pixels` as every backend must.
    TextureId CreateTexture(int width, int height, TextureFormat format, std::span<const std::uint8_t> pixels) override;
    void UpdateTexture(TextureId texture, std::span<const std::uint8_t> pixels) override;
    void DestroyTexture(TextureId texture) override;
    void BeginFrame(Color32 clear) override;
    // Records the area (the first of a frame starts the frame's record).
    void BeginArea(PixelRect area, Color32 clear) override;
    void Draw(const DrawBatch& batch) override;
    void BeginScaledPass(Vector2 scale, Color32 clear) override;
    void EndScaledPass() override;
    // The null renderer keeps no pixels: an invalid-operation error.
    RgbaImage ReadPixels() const override;
    void EndFrame() override;

private:
    struct TextureInfo {
        int width;
        int height;
        TextureFormat format;
    };

    Vector2Int outputSize;
    std::map<TextureId, TextureInfo> textures;
    TextureId nextTexture = 1;
    int textureUploads = 0;
    int framesPresented = 0;
    Vector2 passScale{1, 1};
    Color32 lastClear{};
    std::vector<RecordedBatch> batches;
    std::vector<PixelRect> areas;
    bool keepsLastFrame = false;
    bool frameEnded = true;
};

} // namespace Engine
