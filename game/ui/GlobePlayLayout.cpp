#include "game/ui/GlobePlayLayout.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Canvas.h"
#include "game/globe/GlobeCameraMovement.h"
#include "game/globe/GlobeMiniMap.h"

namespace Zemlo::UI {

namespace {

using Engine::Rect;
using Engine::Vector2;

// The root canvas `transform` is drawn in: itself or the furthest one above it.
Engine::RectTransform* RootCanvasOf(Engine::Transform& transform) {
    Engine::RectTransform* root = nullptr;
    for (Engine::Transform* at = &transform; at != nullptr; at = at->Parent()) {
        if (const auto* canvas = at->GetGameObject().GetComponent<Engine::Canvas>(); canvas != nullptr && canvas->IsRootCanvas()) {
            root = dynamic_cast<Engine::RectTransform*>(at);
        }
    }
    return root;
}

// Along the top edge, in the middle of the span from `start` to `end` from the edges and
// `shrink` narrower than it, `top` below the edge, `height` tall.
void AlongTheTop(Engine::RectTransform& rect, float start, float end, float shrink, float top, float height) {
    rect.SetAnchorMin({0, 1});
    rect.SetAnchorMax({1, 1});
    rect.SetPivot({0.5f, 1});
    rect.SetSizeDelta({-(start + end + shrink), height});
    rect.SetAnchoredPosition({(start - end) / 2, -top});
}

// The smaller side of `rect` in viewport units of a window of `size`, in pixels.
float SmallerSide(const Rect& rect, Vector2 size) { return std::min(rect.width * size.x, rect.height * size.y); }

} // namespace

void GlobePlayLayout::Update() {
    Engine::RectTransform* canvas = RootCanvasOf(GetTransform());
    if (canvas == nullptr) {
        return;
    }
    const Rect rect = canvas->GetRect();
    if (rect.width <= 0 || rect.height <= 0) {
        return;
    }
    const Vector2 size{rect.width, rect.height};
    if (!(size == placedFor)) {
        placedFor = size;
        Place(size);
    }
    freeViewport = WorkOutFreeViewport(*canvas);
    GlobeCameraMovement::FreeViewport = freeViewport;
}

void GlobePlayLayout::OnDisable() {
    freeViewport = {0, 0, 1, 1};
    GlobeCameraMovement::FreeViewport = freeViewport;
}

void GlobePlayLayout::Place(Vector2 canvasSize) {
    const float height = canvasSize.x > canvasSize.y ? WideBandHeight : TallBandHeight;
    const float start = GlobeMiniMap::DefaultMaxSize * std::max(canvasSize.x, canvasSize.y) + Gutter;
    const float span = canvasSize.x - start - Margin;
    const float lift = span - span / FocusScale;
    for (Engine::RectTransform* rect : {band.Get(), bandGlow.Get()}) {
        if (rect != nullptr) {
            AlongTheTop(*rect, start, Margin, lift, Margin, height);
        }
    }
    if (Engine::RectTransform* bar = countdown.Get()) {
        AlongTheTop(*bar, start + BarInset, Margin + BarInset, lift, Margin + height * FocusScale + BarGap, BarHeight);
    }
}

Rect GlobePlayLayout::WorkOutFreeViewport(Engine::RectTransform& canvas) {
    const auto corners = canvas.GetWorldCorners();
    const Vector2 origin{corners[0].x, corners[0].y};
    const Vector2 pixels{corners[2].x - corners[0].x, corners[2].y - corners[0].y};
    const Rect units = canvas.GetRect();
    const auto viewportY = [&](float worldY) { return (worldY - origin.y) / pixels.y; };

    const Rect square = GlobeMiniMap::SquareViewport(pixels, GlobeMiniMap::DefaultMaxSize);
    float barBottom = 1.0f;
    if (Engine::RectTransform* bar = countdown.Get()) {
        barBottom = viewportY(bar->GetWorldCorners()[0].y);
    }
    float answersTop = 0.0f;
    if (GridLayoutGroupAutoSizer* grid = answers.Get()) {
        auto& gridRect = static_cast<Engine::RectTransform&>(grid->GetTransform());
        answersTop = viewportY(gridRect.GetWorldCorners()[1].y) - static_cast<float>(grid->Padding().top) / units.height;
    }
    const float gutterX = Gutter / units.width;
    const float gutterY = Gutter / units.height;
    const float bottom = answersTop + gutterY;
    const auto between = [bottom](float x, float top) { return Rect{x, bottom, 1.0f - x, std::max(0.0f, top - bottom)}; };
    // The window's width below the square and the bar, or the width right of the square below the bar.
    const Rect across = between(0.0f, std::min(square.y, barBottom) - gutterY);
    const Rect beside = between(square.width + gutterX, barBottom - gutterY);
    return SmallerSide(beside, pixels) > SmallerSide(across, pixels) ? beside : across;
}

} // namespace Zemlo::UI
