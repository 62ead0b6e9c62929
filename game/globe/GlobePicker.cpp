#include "game/globe/GlobePicker.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <type_traits>

#include "engine/core/Mathf.h"
#include "engine/core/Ray.h"
#include "engine/core/Transform.h"
#include "engine/render/Bounds.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "game/globe/GlobeCameraMovement.h"

namespace {

using Engine::Vector3;

// Highlights smaller than this (the half-diagonal of their box, in world units) are small
// states drawn with a ring: a tap on the sea inside their box picks them.
constexpr float SmallHighlight = 0.35f;
// A direction within this angle of the one pressed counts for a step.
constexpr float StepConeDegrees = 60.0f;

template <class Visit>
void ForEachHighlight(const GlobeCameraMovement& movement, Visit visit) {
    using Mapping = std::remove_cvref_t<decltype(movement.countryMapping)>;
    for (typename Mapping::Enumerator entries(movement.countryMapping); entries.MoveNext();) {
        if (const auto& [name, highlight] = entries.Current(); highlight) {
            visit(name, *highlight);
        }
    }
}

Vector3 GlobeCentre(const GlobeCameraMovement& movement) {
    return movement.globe ? movement.globe->WorldBounds().center : Vector3::Zero();
}

// The distance along `ray` to where it enters the box, or none when it misses it.
std::optional<float> EntryDistance(const Engine::Ray& ray, const Engine::Bounds& box) {
    float nearest = 0.0f;
    float farthest = std::numeric_limits<float>::max();
    const float origin[] = {ray.origin.x, ray.origin.y, ray.origin.z};
    const float direction[] = {ray.direction.x, ray.direction.y, ray.direction.z};
    const Vector3 lo = box.Min();
    const Vector3 hi = box.Max();
    const float low[] = {lo.x, lo.y, lo.z};
    const float high[] = {hi.x, hi.y, hi.z};
    for (int axis = 0; axis < 3; ++axis) {
        if (std::fabs(direction[axis]) < 1e-8f) {
            if (origin[axis] < low[axis] || origin[axis] > high[axis]) {
                return std::nullopt;
            }
            continue;
        }
        float t0 = (low[axis] - origin[axis]) / direction[axis];
        float t1 = (high[axis] - origin[axis]) / direction[axis];
        if (t0 > t1) {
            std::swap(t0, t1);
        }
        nearest = std::max(nearest, t0);
        farthest = std::min(farthest, t1);
        if (nearest > farthest) {
            return std::nullopt;
        }
    }
    return nearest;
}

// The distance along `ray` to the triangle (either face), or none (Moeller and Trumbore).
std::optional<float> TriangleDistance(const Engine::Ray& ray, Vector3 a, Vector3 b, Vector3 c) {
    const Vector3 ab = b - a;
    const Vector3 ac = c - a;
    const Vector3 p = Vector3::Cross(ray.direction, ac);
    const float determinant = Vector3::Dot(ab, p);
    if (std::fabs(determinant) < 1e-12f) {
        return std::nullopt;
    }
    const float inverse = 1.0f / determinant;
    const Vector3 s = ray.origin - a;
    const float u = Vector3::Dot(s, p) * inverse;
    if (u < 0.0f || u > 1.0f) {
        return std::nullopt;
    }
    const Vector3 q = Vector3::Cross(s, ab);
    const float v = Vector3::Dot(ray.direction, q) * inverse;
    if (v < 0.0f || u + v > 1.0f) {
        return std::nullopt;
    }
    const float t = Vector3::Dot(ac, q) * inverse;
    return t > 0.0f ? std::optional<float>(t) : std::nullopt;
}

// The nearest point of the highlight's mesh that the ray meets on the globe's near side.
std::optional<float> HighlightDistance(const Engine::Ray& ray, const Engine::MeshRenderer& highlight, Vector3 centre) {
    const Engine::Mesh* mesh = highlight.GetMesh().get();
    if (mesh == nullptr) {
        return std::nullopt;
    }
    const Engine::Matrix4x4 toWorld = highlight.GetTransform().LocalToWorldMatrix();
    const auto& vertices = mesh->Vertices();
    const auto& indices = mesh->Triangles();
    std::optional<float> best;
    for (std::size_t t = 0; t + 2 < indices.size(); t += 3) {
        const std::optional<float> distance =
            TriangleDistance(ray, toWorld.MultiplyPoint3x4(vertices[indices[t]]), toWorld.MultiplyPoint3x4(vertices[indices[t + 1]]),
                             toWorld.MultiplyPoint3x4(vertices[indices[t + 2]]));
        // The far side of the globe faces away from the ray.
        if (distance && Vector3::Dot(ray.GetPoint(*distance) - centre, ray.direction) < 0.0f && (!best || *distance < *best)) {
            best = distance;
        }
    }
    return best;
}

// Where the ray enters the sphere, or none.
std::optional<Vector3> SphereEntry(const Engine::Ray& ray, Vector3 centre, float radius) {
    const Vector3 toOrigin = ray.origin - centre;
    const float b = Vector3::Dot(toOrigin, ray.direction);
    const float c = Vector3::Dot(toOrigin, toOrigin) - radius * radius;
    const float discriminant = b * b - c;
    if (discriminant < 0.0f) {
        return std::nullopt;
    }
    const float t = -b - std::sqrt(discriminant);
    return t > 0.0f ? std::optional<Vector3>(ray.GetPoint(t)) : std::nullopt;
}

} // namespace

std::optional<std::string> GlobePicker::CountryAt(const GlobeCameraMovement& movement, const Engine::Camera& camera,
                                                  Engine::Vector2 screenPoint, Engine::Vector2Int screenSize) {
    const Engine::Ray ray = camera.ScreenPointToRay(screenPoint, screenSize);
    const Vector3 centre = GlobeCentre(movement);
    // The highlights lie a little above the globe's surface.
    const std::optional<Vector3> onGlobe = SphereEntry(ray, centre, GlobeCameraMovement::GlobeRadius * 1.01f);
    if (!onGlobe) {
        return std::nullopt;
    }
    // A highlight the ray meets wins, the smallest of them where several overlap (a small
    // state's ring over its neighbour); else a small state whose box holds the point (the sea
    // inside its ring), the one whose centre is nearest.
    std::optional<std::string> picked;
    float pickedSize = std::numeric_limits<float>::max();
    std::optional<std::string> ringed;
    float ringedDistance = std::numeric_limits<float>::max();
    ForEachHighlight(movement, [&](const std::string& name, const Engine::MeshRenderer& highlight) {
        const Engine::Bounds bounds = highlight.WorldBounds();
        const Engine::Bounds grown{bounds.center, bounds.extents + Vector3::One() * 0.01f};
        if (!EntryDistance(ray, grown)) {
            return;
        }
        const float size = bounds.extents.Magnitude();
        if (size < pickedSize && HighlightDistance(ray, highlight, centre)) {
            picked = name;
            pickedSize = size;
        }
        const float distance = (*onGlobe - bounds.center).Magnitude();
        if (size < SmallHighlight && grown.Contains(*onGlobe) && distance < ringedDistance) {
            ringed = name;
            ringedDistance = distance;
        }
    });
    if (!picked) {
        picked = ringed;
    }
    return picked;
}

std::optional<std::string> GlobePicker::NeighbourOf(const GlobeCameraMovement& movement, const Engine::Camera& camera,
                                                    Engine::Vector2Int screenSize, const std::string& from,
                                                    Engine::Vector2 direction) {
    if (direction.Magnitude() < 1e-6f) {
        return std::nullopt;
    }
    const Engine::Vector2 towards = direction.Normalized();
    const Vector3 centre = GlobeCentre(movement);
    const Vector3 cameraPosition = camera.GetTransform().Position();
    const Engine::Rect pixels = camera.PixelRect(screenSize);
    auto onScreen = [&](const Engine::MeshRenderer& highlight) {
        const Vector3 point = camera.WorldToScreenPoint(highlight.WorldBounds().center, screenSize);
        return Engine::Vector2{point.x, point.y};
    };
    Engine::Vector2 start = pixels.Center();
    if (Engine::Ref<Engine::MeshRenderer> current; movement.countryMapping.TryGetValue(from, current) && current) {
        start = onScreen(*current);
    }
    const float cone = std::cos(StepConeDegrees * Engine::Mathf::Deg2Rad);
    std::optional<std::string> best;
    float bestScore = std::numeric_limits<float>::max();
    ForEachHighlight(movement, [&](const std::string& name, const Engine::MeshRenderer& highlight) {
        const Vector3 world = highlight.WorldBounds().center;
        // Only the side facing the camera.
        if (name == from || Vector3::Dot(world - centre, cameraPosition - centre) <= 0.0f) {
            return;
        }
        const Engine::Vector2 point = onScreen(highlight);
        const Engine::Vector2 offset = point - start;
        const float distance = offset.Magnitude();
        if (!pixels.Contains(point) || distance < 1e-3f) {
            return;
        }
        const float alignment = Engine::Vector2::Dot(offset, towards) / distance;
        // Straight ahead is preferred to a little nearer but off to the side.
        const float score = distance * (2.0f - alignment);
        if (alignment >= cone && score < bestScore) {
            best = name;
            bestScore = score;
        }
    });
    return best;
}

std::vector<std::string> GlobePicker::CountryNames(const GlobeCameraMovement& movement) {
    std::vector<std::string> names;
    ForEachHighlight(movement, [&](const std::string& name, const Engine::MeshRenderer&) { names.push_back(name); });
    std::sort(names.begin(), names.end());
    return names;
}
