#include "game/globe/GlobeSilhouetteQuad.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"

namespace {

// Keeps the shading a hair in front of the silhouette's plane, so no land pokes through it.
constexpr float ShadeLift = 0.01f;

} // namespace

std::shared_ptr<Engine::Mesh> GlobeSilhouetteQuad::UnitQuad() {
    auto quad = std::make_shared<Engine::Mesh>();
    quad->SetVertices({{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}});
    quad->SetUVs({{0, 1}, {0, 0}, {1, 0}, {1, 1}});
    quad->SetTriangles({0, 1, 2, 2, 3, 0});
    return quad;
}

void GlobeSilhouetteQuad::Awake() {
    if (auto* renderer = GetComponent<Engine::MeshRenderer>()) {
        renderer->SetMesh(UnitQuad());
    }
    FitToViewer();
}

void GlobeSilhouetteQuad::LateUpdate() { FitToViewer(); }

void GlobeSilhouetteQuad::FitToViewer() {
    if (!viewer) {
        return;
    }
    const Engine::Vector3 toViewer = viewer->GetTransform().Position() - globeCentre;
    const float distance = toViewer.Magnitude();
    if (distance <= globeRadius) {
        return; // inside the globe there is no silhouette
    }
    const Engine::Vector3 direction = toViewer * (1.0f / distance);
    const float rr = globeRadius * globeRadius;
    const float cosine = std::sqrt(1.0f - rr / (distance * distance));
    // The silhouette is the circle of tangent points: radius r·cos at r²/d towards the viewer,
    // which seen from the viewer covers r / cos in the plane through the centre.
    const bool inFront = placement == Placement::InFrontOfGlobe;
    const float offset = inFront ? rr / distance + ShadeLift : 0.0f;
    const float silhouette = inFront ? globeRadius * cosine : globeRadius / cosine;
    Engine::Transform& transform = GetTransform();
    transform.SetPosition(globeCentre + direction * offset);
    transform.SetRotation(Engine::Quaternion::LookRotation(direction * -1.0f, Engine::Vector3::Up()));
    transform.SetLocalScale(Engine::Vector3{1, 1, 1} * (2.0f * silhouette));
}
