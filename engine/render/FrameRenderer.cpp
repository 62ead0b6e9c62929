#include "engine/render/FrameRenderer.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <utility>

#include "engine/core/FrameSettings.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/SceneChanges.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/FrameTimings.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "engine/render/internal/CanvasBuilder.h"
#include "engine/render/internal/FrameChanges.h"
#include "engine/render/internal/FrameList.h"
#include "engine/render/internal/MeshProjection.h"
#include "engine/render/internal/TextureCache.h"

namespace Engine {

namespace Detail {

// What one walk over the scenes finds; the pointers live no longer than the frame's build.
struct SceneContents {
    std::vector<Camera*> cameras;
    std::vector<MeshRenderer*> meshRenderers;
    std::vector<Canvas*> rootCanvases;
    std::vector<std::pair<float, MeshRenderer*>> byDepth;

    void Clear() {
        cameras.clear();
        meshRenderers.clear();
        rootCanvases.clear();
        byDepth.clear();
    }

    void Collect(GameObject& object) {
        if (!object.ActiveSelf()) {
            return;
        }
        for (std::size_t i = 1; i < object.ComponentCount(); ++i) { // the first is the transform
            Component& component = object.GetComponentAt(i);
            if (auto* camera = dynamic_cast<Camera*>(&component)) {
                if (camera->IsActiveAndEnabled()) {
                    cameras.push_back(camera);
                }
            } else if (auto* meshRenderer = dynamic_cast<MeshRenderer*>(&component)) {
                if (meshRenderer->IsActiveAndEnabled()) {
                    meshRenderers.push_back(meshRenderer);
                }
            } else if (auto* canvas = dynamic_cast<Canvas*>(&component)) {
                // The canvas draws everything below it; a disabled one hides it.
                if (canvas->IsEnabled() && dynamic_cast<RectTransform*>(&object.GetTransform())) {
                    rootCanvases.push_back(canvas);
                }
                return;
            }
        }
        const Transform& transform = object.GetTransform();
        for (int i = 0; i < transform.ChildCount(); ++i) {
            Collect(transform.GetChild(i).GetGameObject());
        }
    }
};

} // namespace Detail

namespace {

// The frame settings' render scale, each factor kept within (0, 1] (1 for anything else).
Vector2 RenderScale() {
    const Vector2 scale = FrameSettings::Main().renderScale;
    auto valid = [](float factor) { return factor > 0.0f && factor <= 1.0f ? factor : 1.0f; };
    return {valid(scale.x), valid(scale.y)};
}

// The camera's rectangle (pixels from the bottom-left) as whole pixels from the top-left, within the screen.
PixelRect ToPixels(const Rect& rect, Vector2Int screen) {
    const int left = std::clamp(static_cast<int>(std::lround(rect.x)), 0, screen.x);
    const int right = std::clamp(static_cast<int>(std::lround(rect.x + rect.width)), 0, screen.x);
    const int bottom = std::clamp(static_cast<int>(std::lround(rect.y)), 0, screen.y);
    const int top = std::clamp(static_cast<int>(std::lround(rect.y + rect.height)), 0, screen.y);
    return {left, screen.y - top, right - left, top - bottom};
}

void Fill(Detail::FrameList& frame, const PixelRect& rect, Color32 color) {
    const std::uint32_t base = frame.VertexBase();
    const auto x0 = static_cast<float>(rect.x);
    const auto y0 = static_cast<float>(rect.y);
    const auto x1 = static_cast<float>(rect.x + rect.width);
    const auto y1 = static_cast<float>(rect.y + rect.height);
    frame.PushVertex({x0, y0, color});
    frame.PushVertex({x1, y0, color});
    frame.PushVertex({x1, y1, color});
    frame.PushVertex({x0, y1, color});
    for (std::uint32_t i : {0u, 1u, 2u, 2u, 3u, 0u}) {
        frame.PushIndex(base + i);
    }
}

bool InsideQuad(const std::array<Vector2, 4>& corners, Vector2 p) {
    bool anyPositive = false;
    bool anyNegative = false;
    for (std::size_t i = 0; i < 4; ++i) {
        const Vector2 a = corners[i];
        const Vector2 b = corners[(i + 1) % 4];
        const float cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
        anyPositive = anyPositive || cross > 0;
        anyNegative = anyNegative || cross < 0;
    }
    return !(anyPositive && anyNegative);
}

} // namespace

namespace {
// Every live frame renderer, the newest last.
std::vector<FrameRenderer*>& LiveRenderers() {
    static std::vector<FrameRenderer*> live;
    return live;
}
} // namespace

FrameRenderer* FrameRenderer::Current() { return LiveRenderers().empty() ? nullptr : LiveRenderers().back(); }

FrameRenderer::FrameRenderer(Renderer& renderer, Window* window)
    : renderer(renderer), window(window), textures(std::make_unique<Detail::TextureCache>(renderer)),
      canvasBuilder(std::make_unique<Detail::CanvasBuilder>()), projection(std::make_unique<Detail::MeshProjection>()),
      current(std::make_unique<Detail::FrameList>()), drawn(std::make_unique<Detail::FrameList>()),
      layerSource(std::make_unique<Detail::FrameList>()),
      scene(std::make_unique<Detail::SceneContents>()) {
    if (window) {
        PlayerLoop::Add(PlayerLoopPhase::Input, this, [this] { this->window->PumpEvents(); });
    }
    PlayerLoop::Add(PlayerLoopPhase::Render, this, [this] { Render(); });
    LiveRenderers().push_back(this);
}

FrameRenderer::~FrameRenderer() {
    PlayerLoop::Remove(this);
    std::erase(LiveRenderers(), this);
}

void FrameRenderer::RequestCapture() { captureRequested = true; }

std::optional<RgbaImage> FrameRenderer::TakeCapture() { return std::exchange(capture, std::nullopt); }

void FrameRenderer::Render() {
    if (window) {
        if (window->TakeRepaintRequest()) {
            redrawRequested = true;
        }
        if (window->IsMinimized()) {
            lastFrameDrawn = false;
            ++framesSkipped;
            return;
        }
    }
    using Clock = std::chrono::steady_clock;
    const Clock::time_point buildStart = Clock::now();
    // Counted before the build: what the build itself changes (a glyph atlas page, a root
    // canvas's rect) makes the next frame build once more.
    const std::uint64_t changes = SceneChanges::Count();
    const BuildInputs inputs{renderer.OutputSize(), clearColor, RenderScale()};
    if (!builtFor || changes != builtAtChange || inputs != *builtFor) {
        screenSize = inputs.screen;
        Build(screenSize);
        builtFor = inputs;
        builtAtChange = changes;
        ++framesBuilt;
        if (!current->SameAs(*drawn)) {
            std::swap(current, drawn);
            // `current` now holds the frame before, which the surface may still show.
            previousIsShown = drawnIsShown;
            drawnIsShown = false;
        }
        textures->Purge();
    } else {
        CheckSkippedBuild();
    }
    if (drawnIsShown && !redrawRequested && !captureRequested) {
        lastFrameDrawn = false;
        ++framesSkipped;
        return;
    }
    const Clock::time_point drawStart = Clock::now();
    // Only the parts that changed are drawn again where the surface still shows the frame before.
    std::optional<std::vector<PixelRect>> areas;
    if (!drawnIsShown && previousIsShown && !redrawRequested && renderer.KeepsLastFrame()) {
        areas = Detail::ChangedAreas(*current, *drawn);
    }
    const std::size_t fromLayer = redrawRequested ? 0 : UseLayer();
    previousIsShown = false;
    const std::size_t itemCount = drawn->Items().size();
    if (areas) {
        for (const PixelRect& area : *areas) {
            renderer.BeginArea(area, drawn->Clear());
            if (fromLayer > 0) {
                renderer.DrawLayer();
            }
            drawn->DrawItems(renderer, fromLayer, itemCount, area);
        }
        ++framesDrawnInAreas;
    } else if (fromLayer > 0) {
        renderer.BeginFrame(drawn->Clear());
        renderer.DrawLayer();
        drawn->DrawItems(renderer, fromLayer, itemCount, std::nullopt);
    } else {
        renderer.BeginFrame(drawn->Clear());
        drawn->DrawTo(renderer);
    }
    if (captureRequested) {
        captureRequested = false;
        capture = renderer.ReadPixels();
    }
    renderer.EndFrame();
    const Clock::time_point drawEnd = Clock::now();
    using Milliseconds = std::chrono::duration<double, std::milli>;
    FrameTimings::Record(FrameTiming{Milliseconds(drawStart - buildStart).count(), Milliseconds(drawEnd - drawStart).count()});
    drawnIsShown = true;
    redrawRequested = false;
    lastFrameDrawn = true;
    ++framesDrawn;
}

std::size_t FrameRenderer::UseLayer() {
    if (!renderer.HasLayer() || drawn->HasScaledWorld()) {
        layerItems = 0;
        return 0;
    }
    if (layerItems > 0 && drawn->SamePrefix(*layerSource, layerItems) == layerItems) {
        return layerItems;
    }
    // The items that stood still since the frame before go into the layer, drawn anew.
    layerItems = previousIsShown ? drawn->SamePrefix(*current, drawn->Items().size()) : 0;
    if (layerItems > 0) {
        renderer.BeginLayer(drawn->Clear());
        drawn->DrawItems(renderer, 0, layerItems, std::nullopt);
        renderer.EndLayer();
        *layerSource = *drawn;
        ++layersDrawn;
    }
    return layerItems;
}

void FrameRenderer::CheckSkippedBuild() {
#ifndef NDEBUG
    // Builds with assertions build the frame anyway and report a change that went unnoted; the
    // frame is still left undrawn, as it would be in a release build.
    Build(builtFor->screen);
    if (!current->SameAs(*drawn)) {
        Log::Error("The frame changed although no change to the scene was noted (see SceneChanges)");
    }
#endif
}

void FrameRenderer::Build(Vector2Int screen) {
    current->Reset(screen, clearColor.ToColor32());
    raycastTargets.clear();
    scene->Clear();
    for (int i = 0; i < SceneManager::SceneCount(); ++i) {
        for (GameObject* root : SceneManager::GetSceneAt(i).GetRootGameObjects()) {
            scene->Collect(*root);
        }
    }
    for (GameObject* root : SceneManager::PersistentScene().GetRootGameObjects()) {
        scene->Collect(*root);
    }

    std::stable_sort(scene->cameras.begin(), scene->cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->Depth() < b->Depth(); });
    if (!camerasDrawn) {
        scene->cameras.clear();
    }
    for (const Camera* camera : scene->cameras) {
        const Detail::CameraView view = Detail::CameraView::Of(*camera, screen);
        const PixelRect clip = ToPixels(view.pixelRect, screen);
        if (clip.width <= 0 || clip.height <= 0) {
            continue;
        }
        if (camera->ClearFlags() == CameraClearFlags::SolidColor) {
            Color background = camera->BackgroundColor();
            background.a = 1.0f;
            current->Use({}, clip);
            current->BeginItem();
            Fill(*current, clip, background.ToColor32());
        }
        // Meshes by sorting order, then back to front by the depth of their bounds' centre; those
        // wholly behind the near plane or past the far plane are left out.
        scene->byDepth.clear();
        for (MeshRenderer* meshRenderer : scene->meshRenderers) {
            const Mesh* mesh = meshRenderer->GetMesh().get();
            if (!mesh || mesh->Triangles().empty()) {
                continue;
            }
            const Bounds bounds = meshRenderer->WorldBounds();
            const float depth = view.worldToCamera.MultiplyPoint3x4(bounds.center).z;
            const float radius = bounds.extents.Magnitude();
            if (depth + radius < view.nearPlane || depth - radius > view.farPlane) {
                continue;
            }
            scene->byDepth.emplace_back(depth, meshRenderer);
        }
        std::stable_sort(scene->byDepth.begin(), scene->byDepth.end(), [](const auto& a, const auto& b) {
            if (a.second->SortingOrder() != b.second->SortingOrder()) {
                return a.second->SortingOrder() < b.second->SortingOrder();
            }
            return a.first > b.first;
        });
        for (const auto& [depth, meshRenderer] : scene->byDepth) {
            current->Use(textures->Resolve(meshRenderer->GetTexture().get()), clip);
            current->BeginItem();
            projection->Project(*meshRenderer->GetMesh(), meshRenderer->GetTransform().LocalToWorldMatrix(),
                                meshRenderer->GetColor(), view, *current);
        }
    }

    current->EndWorld(RenderScale());
    canvasBuilder->Build(scene->rootCanvases, screen, *textures, *current, raycastTargets);
    current->Finish();
    scene->Clear();
}

std::vector<Ref<Graphic>> FrameRenderer::Raycast(Vector2 screenPoint) const {
    std::vector<Ref<Graphic>> hits;
    for (auto it = raycastTargets.rbegin(); it != raycastTargets.rend(); ++it) {
        if (it->graphic && InsideQuad(it->corners, screenPoint) && (!it->visible || it->visible->Contains(screenPoint))) {
            hits.push_back(it->graphic);
        }
    }
    return hits;
}

} // namespace Engine
