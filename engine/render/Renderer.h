#pragma once
// Renderer: what the engine draws through. A frame is BeginFrame (or BeginArea), any number of
// Draw calls, then EndFrame, which shows it. Textures live on the renderer (uploaded from CPU pixels) until they are
// destroyed or the renderer goes. 3-D meshes reach a renderer as 2-D batches: cameras transform,
// cull and sort their triangles on the CPU (see MeshProjection). Main thread only.
//
// The cameras' world may be drawn at a lower resolution than the screen (dynamic resolution):
// a scaled pass around their batches.
//
// Backends: SdlRenderer (a window, or an offscreen software target) and NullRenderer (draws
// nothing, records what it was given).

#include <cstdint>
#include <span>

#include "engine/core/Color32.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector2Int.h"
#include "engine/render/DrawBatch.h"
#include "engine/render/RgbaImage.h"
#include "engine/render/TextureFormat.h"

namespace Engine {

class Renderer {
public:
    Renderer() = default;
    virtual ~Renderer() = default;
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // The drawing surface's size in pixels (a window's drawable size, not its size in points).
    virtual Vector2Int OutputSize() const = 0;
    // Whether EndFrame waits for the display's vertical blank (so the loop needs no other pacing).
    virtual bool PresentsWithVsync() const = 0;

    // A texture of width x height pixels of `format`, rows from the top; `pixels` holds exactly
    // width * height * BytesPerPixel(format) bytes. Returns its id, never 0. A failure of the
    // backend raises Engine::Exception.
    virtual TextureId CreateTexture(int width, int height, TextureFormat format, std::span<const std::uint8_t> pixels) = 0;
    // Replaces every pixel of a texture (same size and format as created).
    virtual void UpdateTexture(TextureId texture, std::span<const std::uint8_t> pixels) = 0;
    virtual void DestroyTexture(TextureId texture) = 0;

    // Whether the surface still holds the frame shown last when the next one starts, so that a
    // frame may draw again only the parts that changed (see BeginArea).
    virtual bool KeepsLastFrame() const = 0;

    // Whether the renderer has a layer (see BeginLayer).
    virtual bool HasLayer() const = 0;
    // The layer: a buffer of the output's size that holds the first batches of a frame, drawn
    // once, so that later frames that start with the same batches start from a copy of it. The
    // batches drawn between BeginLayer and EndLayer go into the layer, filled with `clear` first;
    // only outside a frame, on a renderer that HasLayer.
    virtual void BeginLayer(Color32 clear) = 0;
    virtual void EndLayer() = 0;
    // Within a frame: copies the layer over the output (within the current area), replacing
    // what is there.
    virtual void DrawLayer() = 0;

    // Starts a frame with the whole surface filled with `clear`.
    virtual void BeginFrame(Color32 clear) = 0;
    // Fills `area` with `clear` and keeps what is drawn next inside it, until the next BeginArea
    // or EndFrame: drawing the whole frame's batches then gives the pixels of `area` exactly as
    // drawing the whole frame would. A frame of areas starts with BeginArea instead of BeginFrame,
    // on a renderer that KeepsLastFrame (the pixels outside its areas stay those shown last), and
    // has no scaled pass.
    virtual void BeginArea(PixelRect area, Color32 clear) = 0;
    virtual void Draw(const DrawBatch& batch) = 0;
    // The batches drawn between these two go to a buffer of `scale` times the output size
    // (each factor in (0, 1]), cleared to `clear`, which EndScaledPass shows stretched over the
    // whole output. Batches keep their output coordinates. Passes do not nest.
    virtual void BeginScaledPass(Vector2 scale, Color32 clear) = 0;
    virtual void EndScaledPass() = 0;
    // The frame's pixels as drawn so far; call it between the last Draw and EndFrame.
    virtual RgbaImage ReadPixels() const = 0;
    // Ends the frame and shows it.
    virtual void EndFrame() = 0;
};

} // namespace Engine
