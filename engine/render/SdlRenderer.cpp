#include "engine/render/SdlRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/core/Exceptions.h"
#include "engine/core/FrameSettings.h"
#include "engine/render/Window.h"
#include "engine/render/internal/SdlLibrary.h"
#include "engine/render/internal/QuadCopy.h"
#include "engine/render/internal/TriangleClip.h"

namespace Engine {

// Vertices go to SDL_RenderGeometryRaw as they are, with strides: the colour must read as an SDL_Color.
static_assert(sizeof(Color32) == sizeof(SDL_Color) && offsetof(SDL_Color, r) == offsetof(Color32, r) &&
              offsetof(SDL_Color, a) == offsetof(Color32, a));

namespace {
std::size_t ByteCount(int width, int height, TextureFormat format) {
    return static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * static_cast<std::size_t>(BytesPerPixel(format));
}
} // namespace

std::unique_ptr<SdlRenderer> SdlRenderer::ForWindow(Window& window) {
    auto sdl = std::make_unique<Detail::SdlLibrary>(0, "The renderer can't start");
    SDL_Renderer* renderer = nullptr;
    if (window.MadeFor() == WindowRenderer::Accelerated) {
        renderer = SDL_CreateRenderer(window.window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    }
    if (!renderer) {
        // The window's surface straight from the video driver (X shared memory), not one that SDL
        // would otherwise back with a texture of an accelerated renderer.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        renderer = SDL_CreateRenderer(window.window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer) {
        throw Exception("The window's renderer can't be created: " + Detail::SdlError());
    }
    return std::make_unique<SdlRenderer>(Key{}, std::move(sdl), renderer, nullptr);
}

std::unique_ptr<SdlRenderer> SdlRenderer::Offscreen(Vector2Int size) {
    auto sdl = std::make_unique<Detail::SdlLibrary>(0, "The offscreen renderer can't start");
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        throw Exception("The offscreen target of " + std::to_string(size.x) + "x" + std::to_string(size.y) +
                        " pixels can't be made: " + Detail::SdlError());
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        SDL_FreeSurface(surface);
        throw Exception("The offscreen renderer can't be created: " + Detail::SdlError());
    }
    return std::make_unique<SdlRenderer>(Key{}, std::move(sdl), renderer, surface);
}

SdlRenderer::SdlRenderer(Key, std::unique_ptr<Detail::SdlLibrary> sdl, SDL_Renderer* renderer, SDL_Surface* surface)
    : sdl(std::move(sdl)), renderer(renderer), surface(surface), clipper(std::make_unique<Detail::TriangleClip>()) {
    SDL_RendererInfo info;
    // SDL's software renderer reports vsync on a window without waiting for anything: only an
    // accelerated renderer's vsync paces the loop.
    accelerated = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) == 0;
    vsync = accelerated && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
}

SdlRenderer::~SdlRenderer() {
    for (const auto& [key, copy] : stretched) {
        SDL_DestroyTexture(copy.texture);
    }
    for (const auto& [id, entry] : textures) {
        SDL_DestroyTexture(entry.texture);
    }
    if (scaledTarget) {
        SDL_DestroyTexture(scaledTarget);
    }
    if (layer) {
        SDL_DestroyTexture(layer);
    }
    SDL_DestroyRenderer(renderer);
    if (surface) {
        SDL_FreeSurface(surface);
    }
}

std::string SdlRenderer::BackendName() const {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(renderer, &info) == 0 && info.name ? info.name : "unknown";
}

Vector2Int SdlRenderer::OutputSize() const {
    Vector2Int size;
    SDL_GetRendererOutputSize(renderer, &size.x, &size.y);
    return size;
}

void SdlRenderer::Upload(SDL_Texture* texture, int width, int height, TextureFormat format, std::span<const std::uint8_t> pixels) {
    if (format == TextureFormat::Rgba8) {
        SDL_UpdateTexture(texture, nullptr, pixels.data(), width * 4);
        return;
    }
    // Widened a band of rows at a time, so that a large alpha texture (a glyph atlas page) needs
    // no second copy of its size.
    constexpr std::size_t BandBytes = 256 * 1024;
    const auto rowBytes = static_cast<std::size_t>(width) * 4;
    const int bandRows = std::max(1, static_cast<int>(BandBytes / rowBytes));
    for (int top = 0; top < height; top += bandRows) {
        const int rows = std::min(bandRows, height - top);
        const std::span<const std::uint8_t> band =
            pixels.subspan(static_cast<std::size_t>(top) * static_cast<std::size_t>(width), static_cast<std::size_t>(rows) * static_cast<std::size_t>(width));
        widened.resize(band.size() * 4);
        for (std::size_t i = 0; i < band.size(); ++i) {
            widened[i * 4] = 255;
            widened[i * 4 + 1] = 255;
            widened[i * 4 + 2] = 255;
            widened[i * 4 + 3] = band[i];
        }
        const SDL_Rect area{0, top, width, rows};
        SDL_UpdateTexture(texture, &area, widened.data(), width * 4);
    }
}

TextureId SdlRenderer::CreateTexture(int width, int height, TextureFormat format, std::span<const std::uint8_t> pixels) {
    if (width <= 0 || height <= 0 || pixels.size() != ByteCount(width, height, format)) {
        throw ArgumentError("A texture of " + std::to_string(width) + "x" + std::to_string(height) + " needs " +
                            std::to_string(ByteCount(width, height, format)) + " bytes of pixels");
    }
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
    if (!texture) {
        throw Exception("A texture of " + std::to_string(width) + "x" + std::to_string(height) +
                        " can't be created: " + Detail::SdlError());
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    Upload(texture, width, height, format, pixels);
    const TextureId id = nextTexture++;
    textures.emplace(id, TextureEntry{texture, width, height, format});
    return id;
}

void SdlRenderer::UpdateTexture(TextureId texture, std::span<const std::uint8_t> pixels) {
    const auto it = textures.find(texture);
    if (it == textures.end()) {
        throw ArgumentError("Texture " + std::to_string(texture) + " does not exist");
    }
    const TextureEntry& entry = it->second;
    if (pixels.size() != ByteCount(entry.width, entry.height, entry.format)) {
        throw ArgumentError("A texture update needs " + std::to_string(ByteCount(entry.width, entry.height, entry.format)) +
                            " bytes of pixels, not " + std::to_string(pixels.size()));
    }
    Upload(entry.texture, entry.width, entry.height, entry.format, pixels);
    ForgetStretched(texture);
}

void SdlRenderer::DestroyTexture(TextureId texture) {
    ForgetStretched(texture);
    if (const auto it = textures.find(texture); it != textures.end()) {
        SDL_DestroyTexture(it->second.texture);
        textures.erase(it);
    }
}

void SdlRenderer::ApplyVSync() {
    const bool wanted = FrameSettings::Main().vSyncCount > 0;
    if (surface != nullptr || !accelerated || wanted == vsync) {
        return;
    }
    if (SDL_RenderSetVSync(renderer, wanted ? 1 : 0) == 0) {
        vsync = wanted;
    }
}

void SdlRenderer::BeginFrame(Color32 clear) {
    ApplyVSync();
    area.reset();
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawColor(renderer, clear.r, clear.g, clear.b, clear.a);
    SDL_RenderClear(renderer);
}

void SdlRenderer::BeginArea(PixelRect next, Color32 clear) {
    ApplyVSync();
    const Vector2Int size = OutputSize();
    area = PixelRect::Intersection(next, {0, 0, size.x, size.y});
    if (area->Empty()) {
        return;
    }
    // Filled unblended, as the clear fills the whole surface.
    const SDL_Rect rect{area->x, area->y, area->width, area->height};
    SDL_RenderSetClipRect(renderer, &rect);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, clear.r, clear.g, clear.b, clear.a);
    SDL_RenderFillRect(renderer, &rect);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
}

void SdlRenderer::BeginLayer(Color32 clear) {
    area.reset();
    const Vector2Int size = OutputSize();
    if (layer && size != layerSize) {
        SDL_DestroyTexture(layer);
        layer = nullptr;
    }
    if (!layer) {
        // The surface's own format, so that drawing into the layer gives the surface's pixels.
        SDL_Surface* target = surface ? surface : SDL_GetWindowSurface(SDL_RenderGetWindow(renderer));
        if (!target) {
            throw Exception("The layer's format can't be known: " + Detail::SdlError());
        }
        layer = SDL_CreateTexture(renderer, target->format->format, SDL_TEXTUREACCESS_TARGET, size.x, size.y);
        if (!layer) {
            throw Exception("The layer of " + std::to_string(size.x) + "x" + std::to_string(size.y) +
                            " pixels can't be made: " + Detail::SdlError());
        }
        SDL_SetTextureBlendMode(layer, SDL_BLENDMODE_NONE);
        layerSize = size;
    }
    SDL_SetRenderTarget(renderer, layer);
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawColor(renderer, clear.r, clear.g, clear.b, clear.a);
    SDL_RenderClear(renderer);
}

void SdlRenderer::EndLayer() {
    SDL_SetRenderTarget(renderer, nullptr);
    SDL_RenderSetClipRect(renderer, nullptr);
}

void SdlRenderer::DrawLayer() {
    if (!layer) {
        throw InvalidOperationError("No layer has been drawn");
    }
    if (area) {
        const SDL_Rect rect{area->x, area->y, area->width, area->height};
        SDL_RenderSetClipRect(renderer, &rect);
        SDL_RenderCopy(renderer, layer, &rect, &rect);
    } else {
        SDL_RenderSetClipRect(renderer, nullptr);
        SDL_RenderCopy(renderer, layer, nullptr, nullptr);
    }
}

std::optional<PixelRect> SdlRenderer::EffectiveClip(const std::optional<PixelRect>& clip) const {
    if (!area) {
        return clip;
    }
    return clip ? PixelRect::Intersection(*clip, *area) : *area;
}

void SdlRenderer::Draw(const DrawBatch& batch) {
    if (batch.vertices.empty() || batch.indices.empty()) {
        return;
    }
    SDL_Texture* texture = nullptr;
    if (batch.texture != 0) {
        const auto it = textures.find(batch.texture);
        if (it == textures.end()) {
            throw ArgumentError("Texture " + std::to_string(batch.texture) + " does not exist");
        }
        texture = it->second.texture;
    }
    if (const std::optional<PixelRect> effective = EffectiveClip(batch.clip)) {
        if (effective->Empty()) {
            return;
        }
        const SDL_Rect clip{effective->x, effective->y, effective->width, effective->height};
        SDL_RenderSetClipRect(renderer, &clip);
    } else {
        SDL_RenderSetClipRect(renderer, nullptr);
    }
    if (!texture) {
        DrawTriangles(batch, nullptr);
        return;
    }
    // Textured quads that stand upright are copied as rectangles, the rest drawn as triangles, in
    // the batch's order: SDL 2's software renderer reads outside a texture (and crashes) for some
    // textured triangles that lie wholly inside its target, and copies rectangles faster too.
    // SDL's copy fails as well for rectangles far larger than the target: those stay triangles,
    // which are cut to the target first.
    const TextureEntry& entry = textures.find(batch.texture)->second;
    const Vector2Int size = OutputSize();
    const auto copyable = [&](const Detail::QuadCopy& quad) {
        const auto width = static_cast<float>(size.x);
        const auto height = static_cast<float>(size.y);
        return quad.left >= -width && quad.right <= 2 * width && quad.top >= -height && quad.bottom <= 2 * height;
    };
    std::size_t runStart = 0;
    std::size_t i = 0;
    while (i + 3 <= batch.indices.size()) {
        const std::optional<Detail::QuadCopy> quad =
            i + 6 <= batch.indices.size() ? Detail::QuadCopy::Find(batch.vertices, batch.indices.subspan(i, 6), entry.width, entry.height)
                                          : std::nullopt;
        if (!quad || !copyable(*quad)) {
            i += 3;
            continue;
        }
        DrawTriangles({batch.texture, batch.vertices, batch.indices.subspan(runStart, i - runStart), batch.clip}, texture);
        CopyQuad(*quad, batch.texture, texture, batch.clip);
        i += 6;
        runStart = i;
    }
    DrawTriangles({batch.texture, batch.vertices, batch.indices.subspan(runStart), batch.clip}, texture);
}

void SdlRenderer::CopyQuad(const Detail::QuadCopy& quad, TextureId id, SDL_Texture* texture, const std::optional<PixelRect>& clip) {
    // A quad of no opacity leaves every pixel as it is.
    if (quad.color.a == 0) {
        return;
    }
    const SDL_Rect source{quad.source.x, quad.source.y, quad.source.width, quad.source.height};
    // Edges snapped to whole pixels, the same way for every quad, so that neighbours (the slices of
    // a sliced image) meet without a seam.
    const int left = static_cast<int>(std::lround(quad.left));
    const int top = static_cast<int>(std::lround(quad.top));
    const SDL_Rect target{left, top, static_cast<int>(std::lround(quad.right)) - left, static_cast<int>(std::lround(quad.bottom)) - top};
    if (target.w <= 0 || target.h <= 0) {
        return;
    }
    const int flip = (quad.flipX ? SDL_FLIP_HORIZONTAL : 0) | (quad.flipY ? SDL_FLIP_VERTICAL : 0);
    // SDL stretches a copy to its target's size into a buffer of its own, then blends that buffer
    // pixel for pixel: so a copy stretched once and kept (while it is drawn) gives the same pixels,
    // at the cost of the blend alone. Cut by the clip, SDL works the stretch out for the part
    // left, a little differently: so within an area (see BeginArea), which may cut a copy the
    // whole frame draws uncut, the kept stretch is what keeps the pixels the same. A copy that
    // the batch's own clip cuts is left to SDL (an area holds all of such a one, see
    // FrameChanges), and so is a flipped one (SDL stretches it whole, then flips it).
    const PixelRect targetRect{target.x, target.y, target.w, target.h};
    if (flip == 0 && (quad.source.width != target.w || quad.source.height != target.h) && (!clip || clip->Contains(targetRect))) {
        SDL_Texture* copy = StretchedCopy(id, texture, quad.source, target.w, target.h, clip);
        SDL_SetTextureColorMod(copy, quad.color.r, quad.color.g, quad.color.b);
        SDL_SetTextureAlphaMod(copy, quad.color.a);
        SDL_RenderCopy(renderer, copy, nullptr, &target);
        return;
    }
    SDL_SetTextureColorMod(texture, quad.color.r, quad.color.g, quad.color.b);
    SDL_SetTextureAlphaMod(texture, quad.color.a);
    SDL_RenderCopyEx(renderer, texture, &source, &target, 0.0, nullptr, static_cast<SDL_RendererFlip>(flip));
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
}

SDL_Texture* SdlRenderer::StretchedCopy(TextureId id, SDL_Texture* texture, PixelRect source, int width, int height,
                                        const std::optional<PixelRect>& clip) {
    const StretchKey key{id, source, width, height};
    if (const auto it = stretched.find(key); it != stretched.end()) {
        it->second.lastFrame = frameNumber;
        return it->second.texture;
    }
    SDL_Texture* copy = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!copy) {
        throw Exception("A stretched copy of " + std::to_string(width) + "x" + std::to_string(height) +
                        " pixels can't be made: " + Detail::SdlError());
    }
    SDL_SetTextureBlendMode(copy, SDL_BLENDMODE_BLEND);
    SDL_Texture* drawingInto = SDL_GetRenderTarget(renderer); // the layer, or the surface
    SDL_SetRenderTarget(renderer, copy);
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    const SDL_Rect from{source.x, source.y, source.width, source.height};
    SDL_RenderCopy(renderer, texture, &from, nullptr);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetRenderTarget(renderer, drawingInto);
    // Back, with the clip the batch is drawn with.
    if (const std::optional<PixelRect> effective = EffectiveClip(clip)) {
        const SDL_Rect rect{effective->x, effective->y, effective->width, effective->height};
        SDL_RenderSetClipRect(renderer, &rect);
    } else {
        SDL_RenderSetClipRect(renderer, nullptr);
    }
    stretched.emplace(key, Stretched{copy, frameNumber});
    return copy;
}

void SdlRenderer::ForgetStretched(TextureId id) {
    std::erase_if(stretched, [&](const auto& entry) {
        if (entry.first.texture != id) {
            return false;
        }
        SDL_DestroyTexture(entry.second.texture);
        return true;
    });
}

void SdlRenderer::DrawTriangles(const DrawBatch& batch, SDL_Texture* texture) {
    std::span<const Vertex2D> vertices = batch.vertices;
    std::span<const std::uint32_t> indices = batch.indices;
    if (indices.empty()) {
        return;
    }
    // Textured triangles that reach outside the surface are cut to it first (see TriangleClip.h).
    const Vector2Int size = OutputSize();
    if (texture && clipper->Clip(batch, {0, 0, size.x, size.y})) {
        vertices = clipper->Vertices();
        indices = clipper->Indices();
        if (indices.empty()) {
            return;
        }
    }
    const Vertex2D& first = vertices.front();
    constexpr int stride = sizeof(Vertex2D);
    SDL_RenderGeometryRaw(renderer, texture, &first.x, stride, reinterpret_cast<const SDL_Color*>(&first.color), stride,
                          &first.u, stride, static_cast<int>(vertices.size()), indices.data(),
                          static_cast<int>(indices.size()), sizeof(std::uint32_t));
}

void SdlRenderer::BeginScaledPass(Vector2 scale, Color32 clear) {
    if (inScaledPass) {
        throw InvalidOperationError("A scaled pass has begun already");
    }
    const Vector2Int output = OutputSize();
    const Vector2Int size{std::max(1, static_cast<int>(std::lround(static_cast<float>(output.x) * scale.x))),
                          std::max(1, static_cast<int>(std::lround(static_cast<float>(output.y) * scale.y)))};
    if (scaledTarget && size != scaledTargetSize) {
        SDL_DestroyTexture(scaledTarget);
        scaledTarget = nullptr;
    }
    if (!scaledTarget) {
        scaledTarget = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, size.x, size.y);
        if (!scaledTarget) {
            throw Exception("The scaled buffer of " + std::to_string(size.x) + "x" + std::to_string(size.y) +
                            " pixels can't be made: " + Detail::SdlError());
        }
        SDL_SetTextureBlendMode(scaledTarget, SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(scaledTarget, SDL_ScaleModeLinear);
        scaledTargetSize = size;
    }
    if (SDL_SetRenderTarget(renderer, scaledTarget) != 0) {
        throw Exception("The scaled buffer can't be drawn into: " + Detail::SdlError());
    }
    inScaledPass = true;
    SDL_RenderSetScale(renderer, static_cast<float>(size.x) / static_cast<float>(output.x),
                       static_cast<float>(size.y) / static_cast<float>(output.y));
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawColor(renderer, clear.r, clear.g, clear.b, clear.a);
    SDL_RenderClear(renderer);
}

void SdlRenderer::EndScaledPass() {
    if (!inScaledPass) {
        throw InvalidOperationError("No scaled pass has begun");
    }
    inScaledPass = false;
    SDL_SetRenderTarget(renderer, nullptr);
    SDL_RenderSetScale(renderer, 1.0f, 1.0f);
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_RenderCopy(renderer, scaledTarget, nullptr, nullptr);
}

RgbaImage SdlRenderer::ReadPixels() const {
    RgbaImage image;
    const Vector2Int size = OutputSize();
    image.width = size.x;
    image.height = size.y;
    image.pixels.resize(static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y) * 4);
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, image.pixels.data(), size.x * 4) != 0) {
        throw Exception("The frame's pixels can't be read: " + Detail::SdlError());
    }
    return image;
}

void SdlRenderer::EndFrame() {
    area.reset();
    SDL_RenderPresent(renderer);
    // Stretched copies drawn in neither of the last two frames go.
    ++frameNumber;
    for (auto it = stretched.begin(); it != stretched.end();) {
        if (frameNumber - it->second.lastFrame <= 2) {
            ++it;
        } else {
            SDL_DestroyTexture(it->second.texture);
            it = stretched.erase(it);
        }
    }
}

} // namespace Engine
