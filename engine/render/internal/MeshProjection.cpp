#include "engine/render/internal/MeshProjection.h"

#include <algorithm>

#include "engine/render/Camera.h"

namespace Engine::Detail {

CameraView CameraView::Of(const Camera& camera, Vector2Int screenSize) {
    return {camera.WorldToCameraMatrix(), camera.ProjectionMatrix(screenSize), camera.PixelRect(screenSize),
            static_cast<float>(screenSize.y), camera.NearClipPlane(), camera.FarClipPlane()};
}

namespace {
// Clockwise on screen is a front face. With +Y down on the renderer's surface a clockwise turn has
// a positive cross product.
bool IsFrontFace(const Vertex2D& a, const Vertex2D& b, const Vertex2D& c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x) > 0;
}

MeshProjection::ViewVertex Between(const MeshProjection::ViewVertex& a, const MeshProjection::ViewVertex& b, float t) {
    return {Vector3::LerpUnclamped(a.position, b.position, t), Color::Lerp(a.color, b.color, t),
            Vector2::LerpUnclamped(a.uv, b.uv, t)};
}
} // namespace

bool MeshProjection::Clip(const ViewVertex& a, const ViewVertex& b, const ViewVertex& c, float nearPlane) {
    const ViewVertex* in[3] = {&a, &b, &c};
    Triangle out{};
    for (int i = 0; i < 3; ++i) {
        const ViewVertex& p = *in[i];
        const ViewVertex& q = *in[(i + 1) % 3];
        const bool pInside = p.position.z >= nearPlane;
        const bool qInside = q.position.z >= nearPlane;
        if (pInside) {
            out.corners[out.cornerCount++] = p;
        }
        if (pInside != qInside) {
            const float t = (nearPlane - p.position.z) / (q.position.z - p.position.z);
            out.corners[out.cornerCount++] = Between(p, q, t);
        }
    }
    if (out.cornerCount < 3) {
        return false;
    }
    float depth = 0;
    for (int i = 0; i < out.cornerCount; ++i) {
        depth += out.corners[i].position.z;
    }
    out.depth = depth / static_cast<float>(out.cornerCount);
    clipped.push_back(out);
    return true;
}

Vertex2D MeshProjection::ToScreen(const ViewVertex& v, const CameraView& view) const {
    const Vector3 ndc = view.projection.MultiplyPoint(v.position);
    const float x = view.pixelRect.x + (ndc.x + 1.0f) * 0.5f * view.pixelRect.width;
    const float y = view.pixelRect.y + (ndc.y + 1.0f) * 0.5f * view.pixelRect.height;
    return {x, view.screenHeight - y, v.color.ToColor32(), v.uv.x, v.uv.y};
}

void MeshProjection::Project(const Mesh& mesh, const Matrix4x4& localToWorld, Color tint, const CameraView& view,
                             FrameList& frame) {
    const Matrix4x4 toCamera = view.worldToCamera * localToWorld;
    const auto& positions = mesh.Vertices();
    const auto& colors = mesh.Colors();
    const auto& uvs = mesh.UVs();
    transformed.resize(positions.size());
    for (std::size_t i = 0; i < positions.size(); ++i) {
        const Color color = colors.empty() ? tint : Color::FromColor32(colors[i]) * tint;
        transformed[i] = {toCamera.MultiplyPoint3x4(positions[i]), color, uvs.empty() ? Vector2{} : uvs[i]};
    }

    onScreen.resize(positions.size());
    for (std::size_t i = 0; i < positions.size(); ++i) {
        if (transformed[i].position.z >= view.nearPlane) {
            onScreen[i] = ToScreen(transformed[i], view);
        }
    }

    // The camera's rectangle with +Y down, as the screen vertices are.
    const float left = view.pixelRect.x;
    const float right = view.pixelRect.x + view.pixelRect.width;
    const float top = view.screenHeight - (view.pixelRect.y + view.pixelRect.height);
    const float bottom = view.screenHeight - view.pixelRect.y;
    clipped.clear();
    pending.clear();
    const auto& indices = mesh.Triangles();
    for (std::size_t t = 0; t + 2 < indices.size(); t += 3) {
        const ViewVertex& a = transformed[indices[t]];
        const ViewVertex& b = transformed[indices[t + 1]];
        const ViewVertex& c = transformed[indices[t + 2]];
        const float nearest = std::min({a.position.z, b.position.z, c.position.z});
        if (nearest > view.farPlane) {
            continue;
        }
        if (nearest < view.nearPlane) {
            if (Clip(a, b, c, view.nearPlane)) {
                pending.push_back({clipped.back().depth, static_cast<std::uint32_t>(clipped.size() - 1), true});
            }
            continue;
        }
        const Vertex2D& sa = onScreen[indices[t]];
        const Vertex2D& sb = onScreen[indices[t + 1]];
        const Vertex2D& sc = onScreen[indices[t + 2]];
        if (!IsFrontFace(sa, sb, sc) || std::max({sa.x, sb.x, sc.x}) < left || std::min({sa.x, sb.x, sc.x}) > right ||
            std::max({sa.y, sb.y, sc.y}) < top || std::min({sa.y, sb.y, sc.y}) > bottom) {
            continue;
        }
        const float depth = (a.position.z + b.position.z + c.position.z) / 3.0f;
        pending.push_back({depth, static_cast<std::uint32_t>(t), false});
    }

    // Back to front; equal depths keep the mesh's order.
    std::stable_sort(pending.begin(), pending.end(), [](const Pending& x, const Pending& y) { return x.depth > y.depth; });

    for (const Pending& triangle : pending) {
        Vertex2D screen[4];
        int cornerCount = 3;
        if (triangle.isClipped) {
            const Triangle& part = clipped[triangle.index];
            cornerCount = part.cornerCount;
            for (int i = 0; i < cornerCount; ++i) {
                screen[i] = ToScreen(part.corners[i], view);
            }
            if (!IsFrontFace(screen[0], screen[1], screen[2])) {
                continue;
            }
        } else {
            for (int i = 0; i < 3; ++i) {
                screen[i] = onScreen[indices[triangle.index + static_cast<std::size_t>(i)]];
            }
        }
        const std::uint32_t base = frame.VertexBase();
        for (int i = 0; i < cornerCount; ++i) {
            frame.PushVertex(screen[i]);
        }
        for (int i = 1; i + 1 < cornerCount; ++i) {
            frame.PushIndex(base);
            frame.PushIndex(base + static_cast<std::uint32_t>(i));
            frame.PushIndex(base + static_cast<std::uint32_t>(i) + 1);
        }
    }
}

} // namespace Engine::Detail
