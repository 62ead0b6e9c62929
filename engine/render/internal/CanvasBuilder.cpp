/*
 * Turns the canvases' object trees into triangles in the frame list, by way of vectors the steps
 * share. Build fills a queue with the roots; Visit walks each tree depth first, laying out rects
 * and recording draws, and queues nested canvases that sort on their own. Each queued canvas owns
 * one unbroken range of draws, so sorting moves the ranges and not the draws. Emit then makes
 * vertices of each draw, going from y up to y down. Build empties the vectors and forgets the last
 * texture before it starts.
 */
#include "engine/render/internal/CanvasBuilder.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <typeinfo>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Canvas.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/CanvasScaler.h"
#include "engine/render/RectMask.h"

namespace Engine::Detail {

namespace {

// Never returns zero or less, because Build divides the screen size by the result. A disabled
// scaler counts as none.
float RootScale(const Canvas& canvas, Vector2Int screen) {
    const auto* scaler = canvas.GetComponent<CanvasScaler>();
    const float scale = scaler && scaler->IsEnabled() ? scaler->ScaleFactorFor(screen) : 1.0f;
    return scale > 0 ? scale : 1.0f;
}

// parent * TRS(position, rotation, scale) for an affine parent, as UI transforms are: the
// bottom row stays (0, 0, 0, 1), and unrotated transforms (most of them) skip the quaternion.
Matrix4x4 Compose(const Matrix4x4& parent, Vector3 position, Quaternion rotation, Vector3 scale) {
    Matrix4x4 local = Matrix4x4::Scale(scale);
    if (rotation == Quaternion::Identity()) {
        local(0, 3) = position.x;
        local(1, 3) = position.y;
        local(2, 3) = position.z;
    } else {
        local = Matrix4x4::TRS(position, rotation, scale);
    }
    // The loop writes rows 0 to 2 only; the bottom row stays as a default Matrix4x4 has it.
    Matrix4x4 result;
    for (int column = 0; column < 4; ++column) {
        for (int row = 0; row < 3; ++row) {
            result(row, column) = parent(row, 0) * local(0, column) + parent(row, 1) * local(1, column) +
                                  parent(row, 2) * local(2, column) + (column == 3 ? parent(row, 3) : 0.0f);
        }
    }
    return result;
}

// Takes the point at z = 0 and divides by no w, which holds only for the affine matrices Compose
// makes.
Vector2 Apply(const Matrix4x4& m, Vector2 p) {
    return {m(0, 0) * p.x + m(0, 1) * p.y + m(0, 3), m(1, 0) * p.x + m(1, 1) * p.y + m(1, 3)};
}

// The upright box around the rect's corners on the screen.
Rect ScreenBox(const Matrix4x4& toScreen, const Rect& rect) {
    // All four corners are needed: once the rect is rotated, any of them can be the leftmost or
    // the lowest.
    const Vector2 corners[] = {Apply(toScreen, rect.Min()), Apply(toScreen, {rect.x, rect.y + rect.height}), Apply(toScreen, rect.Max()),
                               Apply(toScreen, {rect.x + rect.width, rect.y})};
    Vector2 low = corners[0];
    Vector2 high = corners[0];
    for (const Vector2& corner : corners) {
        low = {std::min(low.x, corner.x), std::min(low.y, corner.y)};
        high = {std::max(high.x, corner.x), std::max(high.y, corner.y)};
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

// The part of `box` inside `outer` (all of it without an outer mask); empty boxes stay empty.
Rect Overlap(const std::optional<Rect>& outer, const Rect& box) {
    if (!outer) {
        return box;
    }
    const float left = std::max(outer->x, box.x);
    const float bottom = std::max(outer->y, box.y);
    const float right = std::min(outer->x + outer->width, box.x + box.width);
    const float top = std::min(outer->y + outer->height, box.y + box.height);
    // With an outer mask from x 0 to 100, a box from 80 to 150 keeps 80 to 100, width 20. A box
    // from 120 to 150 gives right - left = -20, held at 0, so later overlaps never see a negative
    // size.
    return {left, bottom, std::max(0.0f, right - left), std::max(0.0f, top - bottom)};
}

} // namespace

void CanvasBuilder::Build(const std::vector<Canvas*>& roots, Vector2Int screen, TextureCache& textures, FrameList& frame,
                          std::vector<RaycastTarget>& targets) {
    pending.clear();
    canvases.clear();
    draws.clear();
    screenHeight = static_cast<float>(screen.y);
    // Forgotten on each build, as a texture destroyed since the last one could have left its
    // address to another. A null here pairs with the default lastResolved, so leading runs without
    // a texture use that without asking the cache.
    lastTexture = nullptr;
    lastResolved = {};

    for (Canvas* root : roots) {
        auto& rectTransform = static_cast<RectTransform&>(root->GetTransform());
        const float scale = RootScale(*root, screen);
        root->scaleFactor = scale;
        const Vector2 size{static_cast<float>(screen.x), static_cast<float>(screen.y)};
        // A root canvas covers the screen: its rect is the screen in canvas units, scaled back to pixels.
        rectTransform.SetAnchorMin(Vector2::Zero());
        rectTransform.SetAnchorMax(Vector2::Zero());
        rectTransform.SetPivot({0.5f, 0.5f});
        // On a 1920 x 1080 screen with scale 2 the rect is 960 x 540 units around its pivot.
        // Scaled by 2 and moved to (960, 540), it spans 0 to 1920 and 0 to 1080 pixels.
        rectTransform.SetSizeDelta(size / scale);
        rectTransform.SetAnchoredPosition(size * 0.5f);
        rectTransform.SetLocalScale({scale, scale, 1.0f});
        const Transform* parent = rectTransform.Parent();
        // Visit starts at the canvas's own object, so whatever the objects above it contribute
        // (transform, group alpha, blocking of raycasts) has to be gathered here. The empty parent
        // rect does no harm because both anchors are zero.
        Context context{parent ? parent->LocalToWorldMatrix() : Matrix4x4::Identity(), Rect{},
                        parent ? CanvasGroup::AlphaInHierarchy(parent->GetGameObject()) : 1.0f,
                        !parent || CanvasGroup::BlocksRaycastsInHierarchy(parent->GetGameObject()), scale, std::nullopt};
        pending.push_back({root, context});
    }
    // Canvases that override sorting join the queue as the walk meets them.
    for (std::size_t i = 0; i < pending.size(); ++i) {
        // A copy, not a reference: Visit can push to pending, which may move its elements. The
        // loop reads size() again each round for the same reason.
        const PendingCanvas entry = pending[i];
        const std::size_t first = draws.size();
        Visit(entry.canvas->GetGameObject(), entry.context, *entry.canvas);
        canvases.push_back({entry.canvas->SortingOrder(), first, draws.size() - first});
    }
    // Must be stable: canvases of equal order keep their queue order, roots as given and then the
    // nested ones, so a nested canvas with the same order as the roots draws over them.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const CanvasRange& a, const CanvasRange& b) { return a.sortingOrder < b.sortingOrder; });

    for (const CanvasRange& canvas : canvases) {
        for (std::size_t i = canvas.first; i < canvas.first + canvas.count; ++i) {
            const GraphicDraw& draw = draws[i];
            // Targets are taken before Emit and without regard to alpha, so a graphic faded to
            // nothing still receives pointer hits. They are appended; targets is not cleared here.
            if (draw.raycastable) {
                const Rect& r = draw.rect;
                targets.push_back({Ref<Graphic>(draw.graphic),
                                   {Apply(draw.toScreen, r.Min()), Apply(draw.toScreen, {r.x, r.y + r.height}),
                                    Apply(draw.toScreen, r.Max()), Apply(draw.toScreen, {r.x + r.width, r.y})},
                                   draw.mask});
            }
            Emit(draw, textures, frame);
        }
    }
}

void CanvasBuilder::Visit(GameObject& object, const Context& context, const Canvas& current) {
    // RectTransform is final: comparing types is exact, and cheaper than a dynamic cast.
    Transform& transform = object.GetTransform();
    if (typeid(transform) != typeid(RectTransform)) {
        return; // not UI: nothing below is laid out in this canvas
    }
    auto* rectTransform = static_cast<RectTransform*>(&transform);
    const Rect rect = rectTransform->UpdateLayout(context.parentRect);
    const Matrix4x4 toScreen = Compose(context.parentToScreen, rectTransform->LocalPosition(),
                                       rectTransform->LocalRotation(), rectTransform->LocalScale());

    // The first component is the transform. Graphics are the usual rest, so they are tested
    // first (failed dynamic casts cost most); their alpha is known once the groups are seen.
    float alpha = context.alpha;
    bool blocksRaycasts = context.blocksRaycasts;
    std::optional<Rect> mask = context.mask;
    // Marks where this object's own draws begin, so that they can be completed after the component
    // loop, or dropped if a nested canvas turns out to be disabled or sorted apart.
    const std::size_t firstDraw = draws.size();
    const std::size_t count = object.ComponentCount();
    for (std::size_t i = 1; i < count; ++i) {
        Component& component = object.GetComponentAt(i);
        if (auto* graphic = dynamic_cast<Graphic*>(&component)) {
            if (graphic->IsActiveAndEnabled()) {
                draws.push_back({graphic, toScreen, rect, 0, false, std::nullopt});
            }
        } else if (auto* rectMask = dynamic_cast<RectMask*>(&component)) {
            if (rectMask->IsEnabled()) {
                // Masks narrow each other on the way down. A rotated mask cuts to its upright box,
                // not to its slanted edges.
                mask = Overlap(mask, ScreenBox(toScreen, rect));
            }
        } else if (auto* group = dynamic_cast<CanvasGroup*>(&component)) {
            if (group->IsEnabled()) {
                // Nested groups multiply: 0.5 inside 0.5 draws at 0.25.
                alpha *= group->Alpha();
                blocksRaycasts = blocksRaycasts && group->BlocksRaycasts();
            }
        } else if (auto* canvas = dynamic_cast<Canvas*>(&component); canvas && canvas != &current) {
            if (!canvas->IsEnabled()) {
                // A disabled nested canvas hides its whole subtree, including graphics of this
                // object recorded before the canvas was met.
                draws.resize(firstDraw);
                return;
            }
            if (canvas->OverrideSorting()) {
                draws.resize(firstDraw);
                // Queues the context that came in, not the alpha and mask gathered so far: the
                // later Visit goes through this object's components again, and its group would
                // otherwise count twice.
                pending.push_back({canvas, context});
                return;
            }
            canvas->scaleFactor = context.scale;
        }
    }
    // Filled in only now, so a group or mask also covers graphics that stand before it among the
    // components of the same object.
    for (std::size_t i = firstDraw; i < draws.size(); ++i) {
        draws[i].alpha = alpha;
        draws[i].raycastable = blocksRaycasts && draws[i].graphic->RaycastTarget();
        draws[i].mask = mask;
    }

    const Context inner{toScreen, rect, alpha, blocksRaycasts, context.scale, mask};
    for (int i = 0; i < transform.ChildCount(); ++i) {
        GameObject& child = transform.GetChild(i).GetGameObject();
        if (child.ActiveSelf()) {
            Visit(child, inner, current);
        }
    }
}

void CanvasBuilder::Emit(const GraphicDraw& draw, TextureCache& textures, FrameList& frame) {
    if (draw.alpha <= 0) {
        return;
    }
    // The mask in pixels from the top-left, whole pixels the mask's box touches.
    std::optional<PixelRect> clip;
    if (draw.mask) {
        // Flips y and rounds outward. On a screen 600 high, a mask from y 100.5 to 300.5 gets top
        // = floor(299.5) = 299 and lower edge = ceil(499.5) = 500, so 201 rows.
        const Rect& m = *draw.mask;
        const int left = static_cast<int>(std::floor(m.x));
        const int top = static_cast<int>(std::floor(screenHeight - (m.y + m.height)));
        clip = PixelRect{left, top, static_cast<int>(std::ceil(m.x + m.width)) - left,
                         static_cast<int>(std::ceil(screenHeight - m.y)) - top};
        if (clip->width <= 0 || clip->height <= 0) {
            return;
        }
    }
    const GraphicMesh* mesh = nullptr;
    try {
        // Building a mesh can throw. The graphic is then logged and left out while the rest of the
        // frame goes on; nothing of it has reached the frame list yet.
        mesh = &draw.graphic->MeshFor(draw.rect);
    } catch (...) {
        Log::Exception("the mesh of the graphic on '" + draw.graphic->GetGameObject().Name() + "'", std::current_exception());
        return;
    }
    const auto& vertices = mesh->Vertices();
    const auto& indices = mesh->Indices();
    const Matrix4x4& m = draw.toScreen;
    const Color tint = draw.graphic->GetCanvasTint();
    const bool tinted = tint.r != 1.0f || tint.g != 1.0f || tint.b != 1.0f || tint.a != 1.0f;
    const auto scale = [](std::uint8_t channel, float factor) {
        return static_cast<std::uint8_t>(std::lround(static_cast<float>(channel) * std::clamp(factor, 0.0f, 1.0f)));
    };
    // Tint and group alpha are applied one after the other, each rounded: 255 with a tint of 0.5
    // gives 128, and a group alpha of 0.5 then gives 64. The test below uses the same function, so
    // it judges exactly the alpha that would be written. A mesh without vertices passes it as well
    // and is left out.
    const auto alphaOf = [&](std::uint8_t alpha) {
        if (tinted) {
            alpha = scale(alpha, tint.a);
        }
        return draw.alpha < 1.0f ? static_cast<std::uint8_t>(std::lround(static_cast<float>(alpha) * draw.alpha)) : alpha;
    };
    // A mesh wholly transparent (a shade or glow faded out) leaves every pixel as it is.
    if (std::none_of(vertices.begin(), vertices.end(), [&](const UIVertex& vertex) { return alphaOf(vertex.color.a) > 0; })) {
        return;
    }
    frame.BeginItem();
    for (const GraphicMesh::Run& run : mesh->Runs()) {
        if (run.indexCount == 0) {
            continue;
        }
        // Runs in a row mostly share a texture: resolve it once for them.
        if (run.texture.get() != lastTexture || (lastTexture && lastTexture->Version() != lastResolved.version)) {
            lastTexture = run.texture.get();
            lastResolved = textures.Resolve(lastTexture);
        }
        // Has to come before VertexBase: Use may open a new batch, and indices count from their
        // batch's first vertex.
        frame.Use(lastResolved, clip);
        // Only the vertices the run uses go to the frame.
        std::uint32_t low = std::numeric_limits<std::uint32_t>::max();
        std::uint32_t high = 0;
        // Finds the span of vertices to copy. Indices 4, 5, 6, 4, 6, 7 give low 4 and high 7, so
        // four vertices are copied and index 6 becomes base + 2. Vertices inside the span are
        // copied even if no index names them, which keeps the renumbering a plain subtraction.
        for (std::uint32_t k = run.firstIndex; k < run.firstIndex + run.indexCount; ++k) {
            low = std::min(low, indices[k]);
            high = std::max(high, indices[k]);
        }
        const std::uint32_t base = frame.VertexBase();
        for (std::uint32_t v = low; v <= high; ++v) {
            const UIVertex& source = vertices[v];
            const Vector2 p = Apply(m, source.position);
            Color32 color = source.color;
            if (tinted) {
                color = {scale(color.r, tint.r), scale(color.g, tint.g), scale(color.b, tint.b), color.a};
            }
            color.a = alphaOf(color.a);
            frame.PushVertex({p.x, screenHeight - p.y, color, source.uv.x, source.uv.y});
        }
        for (std::uint32_t k = run.firstIndex; k < run.firstIndex + run.indexCount; ++k) {
            frame.PushIndex(base + indices[k] - low);
        }
    }
}

} // namespace Engine::Detail
