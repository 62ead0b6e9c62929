#pragma once
// SdlRenderer: a Renderer on SDL's 2-D renderer (SDL_RenderGeometry). It draws into a window,
// with the renderer the window was made for (accelerated with vsync, or software into the
// window's surface; software too when the accelerated one can't start), or into memory with
// SDL's software renderer (offscreen: screenshots and golden images, no display needed).
// Triangles are blended with straight alpha; alpha textures are drawn as white of that alpha.
// An accelerated window renderer follows FrameSettings' vertical sync at the start of every
// frame (any count above 0 waits for one blank: SDL offers no other).

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "engine/render/Renderer.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace Engine {

namespace Detail {
class SdlLibrary;
class TriangleClip;
struct QuadCopy;
}

class Window;

class SdlRenderer final : public Renderer {
    struct Key {};

public:
    // A renderer drawing into `window`, which must outlive it. A failure raises Engine::Exception
    // with SDL's reason.
    static std::unique_ptr<SdlRenderer> ForWindow(Window& window);
    // A software renderer drawing into memory of `size` pixels; a failure raises Engine::Exception.
    static std::unique_ptr<SdlRenderer> Offscreen(Vector2Int size);

    SdlRenderer(Key, std::unique_ptr<Detail::SdlLibrary> sdl, SDL_Renderer* renderer, SDL_Surface* surface);
    ~SdlRenderer() override;

    // SDL's name for the backend in use ("opengl", "software", ...).
    std::string BackendName() const;

    Vector2Int OutputSize() const override;
    bool PresentsWithVsync() const override { return vsync; }
    // An offscreen target and a software renderer's window surface keep it; an accelerated
    // renderer's back buffer does not.
    bool KeepsLastFrame() const override { return !accelerated; }
    // Where each pixel costs the CPU: the software renderer.
    bool HasLayer() const override { return !accelerated; }
    void BeginLayer(Color32 clear) override;
    void EndLayer() override;
    void DrawLayer() override;
    TextureId CreateTexture(int width, int height, TextureFormat format, std::span<const std::uint8_t> pixels) override;
    void UpdateTexture(TextureId texture, std::span<const std::uint8_t> pixels) override;
    void DestroyTexture(TextureId texture) override;
    void BeginFrame(Color32 clear) override;
    void BeginArea(PixelRect area, Color32 clear) override;
    void Draw(const DrawBatch& batch) override;
    void BeginScaledPass(Vector2 scale, Color32 clear) override;
    void EndScaledPass() override;
    RgbaImage ReadPixels() const override;
    void EndFrame() override;

private:
    struct TextureEntry {
        SDL_Texture* texture;
        int width;
        int height;
        TextureFormat format;
    };

    // Turns vsync on or off as FrameSettings asks, where the renderer can.
    void ApplyVSync();
    // A stretched copy of a texture's rectangle, kept while it is drawn.
    struct StretchKey {
        TextureId texture;
        PixelRect source;
        int width;
        int height;
        bool operator<(const StretchKey& other) const {
            return std::tie(texture, source.x, source.y, source.width, source.height, width, height) <
                   std::tie(other.texture, other.source.x, other.source.y, other.source.width, other.source.height, other.width, other.height);
        }
    };
    struct Stretched {
        SDL_Texture* texture;
        std::uint64_t lastFrame; // drawn in
    };

    void CopyQuad(const Detail::QuadCopy& quad, TextureId id, SDL_Texture* texture, const std::optional<PixelRect>& clip);
    // `source` of `texture` stretched to width x height, as SDL stretches it before it blends.
    // `clip` is the batch's, set again afterwards.
    SDL_Texture* StretchedCopy(TextureId id, SDL_Texture* texture, PixelRect source, int width, int height,
                               const std::optional<PixelRect>& clip);
    void ForgetStretched(TextureId id);
    // The batch's clip within the area being drawn (see BeginArea); nothing when neither is set.
    std::optional<PixelRect> EffectiveClip(const std::optional<PixelRect>& clip) const;
    void DrawTriangles(const DrawBatch& batch, SDL_Texture* texture);
    // Puts `pixels` into `texture` as SDL takes them: alpha textures widened to white RGBA.
    void Upload(SDL_Texture* texture, int width, int height, TextureFormat format, std::span<const std::uint8_t> pixels);

    std::unique_ptr<Detail::SdlLibrary> sdl;
    SDL_Renderer* renderer;
    SDL_Surface* surface; // the offscreen target, owned; null for a window
    bool vsync = false;
    bool accelerated = false;
    std::unordered_map<TextureId, TextureEntry> textures;
    TextureId nextTexture = 1;
    std::vector<std::uint8_t> widened; // a band of an alpha texture's rows, widened
    // The scaled pass's buffer (kept while its size does not change), and whether it is drawn into.
    SDL_Texture* scaledTarget = nullptr;
    Vector2Int scaledTargetSize;
    bool inScaledPass = false;
    std::unique_ptr<Detail::TriangleClip> clipper;
    std::optional<PixelRect> area; // the area being drawn, in a frame of areas
    std::map<StretchKey, Stretched> stretched;
    std::uint64_t frameNumber = 0;
    SDL_Texture* layer = nullptr; // in the surface's format
    Vector2Int layerSize;
};

} // namespace Engine
