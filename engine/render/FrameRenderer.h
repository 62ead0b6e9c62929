#pragma once
// FrameRenderer: draws the current runtime's scenes through a Renderer at the Render phase of
// every frame: the cameras first (by depth), at FrameSettings' render scale (a scaled pass,
// see Renderer), then the screen-space canvases (by sorting order) at the full resolution.
// With a window it also pumps the window's events at the Input phase.
//
// A frame is built on the CPU into a list of batches only when something it could show has
// changed since the last build (SceneChanges moved, or the screen size, the clear colour or the
// render scale differ), and drawn and presented only when that list differs from the one drawn
// last; so a still screen costs next to nothing while the loop keeps ticking. Where the renderer
// keeps the frame shown last (an offscreen target, a software window), only the parts of the
// screen that changed are drawn again (see FrameChanges); the whole frame when the screen's size,
// clear colour or render scale changed, or a redraw was asked for. Only objects in loaded scenes
// (and the persistent one), active in the hierarchy, are drawn.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector2Int.h"
#include "engine/render/Graphic.h"
#include "engine/render/RgbaImage.h"

namespace Engine {

class Renderer;
class Window;

namespace Detail {
class CanvasBuilder;
class FrameList;
class MeshProjection;
class TextureCache;
struct RaycastTarget;
struct SceneContents;
} // namespace Detail

class FrameRenderer {
public:
    // Hooks into the current runtime's frame loop and becomes the current frame renderer (the one
    // pointer hit tests ask); `renderer` (and `window`) must outlive it.
    explicit FrameRenderer(Renderer& renderer, Window* window = nullptr);
    ~FrameRenderer();
    FrameRenderer(const FrameRenderer&) = delete;
    // The frame renderer made last that still exists, or null.
    static FrameRenderer* Current();
    FrameRenderer& operator=(const FrameRenderer&) = delete;

    // The Render phase's work: builds the frame and draws and presents it unless it is the same
    // as the last one drawn (or the window is minimised).
    void Render();

    // Whether the cameras' passes are built (by default they are). Where nothing is shown (a run
    // without a picture) they can be left out: the canvases are still laid out for hit tests.
    bool CamerasDrawn() const { return camerasDrawn; }
    void SetCamerasDrawn(bool value) { camerasDrawn = value; }
    // The colour the screen is cleared to before the cameras draw (black by default).
    Color ClearColor() const { return clearColor; }
    void SetClearColor(Color value) { clearColor = value; }
    // Draws the next frame even if nothing changed.
    void RequestRedraw() { redrawRequested = true; }
    // Draws the next frame and keeps its pixels for TakeCapture (a renderer that keeps none, the
    // null renderer, raises its error from that frame's Render).
    void RequestCapture();
    // The pixels of the frame captured since the last call, if any.
    std::optional<RgbaImage> TakeCapture();

    // Whether the last Render drew and presented a frame.
    bool LastFrameDrawn() const { return lastFrameDrawn; }
    // Frames built from the scene (a frame with no change since the last build is not).
    int FramesBuilt() const { return framesBuilt; }
    int FramesDrawn() const { return framesDrawn; }
    // Frames drawn again only where they changed (counted in FramesDrawn as well).
    int FramesDrawnInAreas() const { return framesDrawnInAreas; }
    // Times the renderer's layer was drawn: where the renderer has one, the items at the start
    // of a frame that stood still since the frame before are drawn into it once, and the frames
    // that start with the same items start from a copy of it. A redraw asked for draws every item.
    int LayersDrawn() const { return layersDrawn; }
    int FramesSkipped() const { return framesSkipped; }
    // The screen size of the last frame built, in pixels.
    Vector2Int ScreenSize() const { return screenSize; }

    // The graphics under `screenPoint` (pixels from the screen's bottom-left corner) that are
    // raycast targets and not under a canvas group that lets raycasts through, top-most first,
    // as laid out in the last frame built.
    std::vector<Ref<Graphic>> Raycast(Vector2 screenPoint) const;

private:
    // What a frame is built for besides the scene.
    struct BuildInputs {
        Vector2Int screen;
        Color clear;
        Vector2 renderScale;
        bool operator==(const BuildInputs&) const = default;
    };

    void Build(Vector2Int screen);
    void CheckSkippedBuild();
    // Brings the renderer's layer up to date for the frame to draw: the items at its start
    // that stood still since the frame before. Returns how many items it holds (0: none).
    std::size_t UseLayer();

    Renderer& renderer;
    Window* window;
    std::unique_ptr<Detail::TextureCache> textures;
    std::unique_ptr<Detail::CanvasBuilder> canvasBuilder;
    std::unique_ptr<Detail::MeshProjection> projection;
    std::unique_ptr<Detail::FrameList> current;
    std::unique_ptr<Detail::FrameList> drawn;
    std::unique_ptr<Detail::FrameList> layerSource; // the frame the renderer's layer was drawn from
    std::size_t layerItems = 0;                      // its items the layer holds
    std::unique_ptr<Detail::SceneContents> scene;
    std::vector<Detail::RaycastTarget> raycastTargets;
    Vector2Int screenSize;
    Color clearColor = Color::Black();
    bool camerasDrawn = true;
    bool redrawRequested = true;
    bool captureRequested = false;
    std::optional<RgbaImage> capture;
    std::optional<BuildInputs> builtFor; // none before the first build
    std::uint64_t builtAtChange = 0;
    bool drawnIsShown = false; // whether `drawn` has been presented
    bool previousIsShown = false; // whether `current` holds the frame presented last, before `drawn`
    bool lastFrameDrawn = false;
    int framesBuilt = 0;
    int framesDrawn = 0;
    int framesDrawnInAreas = 0;
    int layersDrawn = 0;
    int framesSkipped = 0;
};

} // namespace Engine
