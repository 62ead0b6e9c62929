#pragma once
// CanvasBuilder: the screen-space UI of a frame. It lays out every canvas's RectTransforms from
// the top down, gathers the graphics in hierarchy order with their canvas groups' alpha, sorts
// the canvases, and appends the graphics' meshes, placed on the screen, to the frame list.
// Internal to engine/render.

#include <array>
#include <optional>
#include <vector>

#include "engine/core/Matrix4x4.h"
#include "engine/core/Ref.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Vector2Int.h"
#include "engine/render/Graphic.h"
#include "engine/render/internal/FrameList.h"
#include "engine/render/internal/TextureCache.h"

namespace Engine {
class Canvas;
class GameObject;
} // namespace Engine

namespace Engine::Detail {

// A graphic that pointer hit tests can find, with its rect's corners on the screen (pixels from
// the bottom-left: bottom-left, top-left, top-right, bottom-right) and, below a mask, the part
// of the screen left visible (same coordinates).
struct RaycastTarget {
    Ref<Graphic> graphic;
    std::array<Vector2, 4> corners;
    std::optional<Rect> visible;
};

class CanvasBuilder {
public:
    // Draws the root canvases `roots` (in scene and hierarchy order) and the canvases nested in
    // them on a screen of `screen` pixels into `frame`; `targets` receives the raycast targets in
    // drawing order.
    void Build(const std::vector<Canvas*>& roots, Vector2Int screen, TextureCache& textures, FrameList& frame,
               std::vector<RaycastTarget>& targets);

private:
    struct Context {
        Matrix4x4 parentToScreen;
        Rect parentRect;
        float alpha;
        bool blocksRaycasts;
        float scale;
        std::optional<Rect> mask; // the masks' overlap on the screen, pixels from the bottom-left
    };
    struct PendingCanvas {
        Canvas* canvas;
        Context context;
    };
    struct CanvasRange {
        int sortingOrder;
        std::size_t first;
        std::size_t count;
    };
    struct GraphicDraw {
        Graphic* graphic;
        Matrix4x4 toScreen; // local space to pixels from the bottom-left
        Rect rect;
        float alpha;
        bool raycastable;
        std::optional<Rect> mask;
    };

    void Visit(GameObject& object, const Context& context, const Canvas& current);
    void Emit(const GraphicDraw& draw, TextureCache& textures, FrameList& frame);

    std::vector<PendingCanvas> pending;
    std::vector<CanvasRange> canvases;
    std::vector<GraphicDraw> draws;
    float screenHeight = 0;
    // The texture resolved last in this build, and what it resolved to.
    const Texture2D* lastTexture = nullptr;
    BatchTexture lastResolved;
};

} // namespace Engine::Detail
