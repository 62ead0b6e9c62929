#include "engine/render/internal/MeshProjection.h"

#include <algorithm>

#include "engine/render/Camera.h"

namespace Engine::Detail {

CameraView CameraView::Of(const Camera& camera, Vector2Int screenSize) {
    return {camera.WorldToCameraMatrix(), camera.ProjectionMatrix(screenSize), camera.PixelRect(screenSize),
            static_cast<float>(screenSize.y), camera.NearClipPlane(), camera.FarClipPlane()};
}

namespace {
MeshProjection::ViewVertex Between(const MeshProjection::ViewVertex& a, const MeshProjection::ViewVertex& b, float t) {
    return {Vector3::LerpUnclamped(a.position, b.position, t), Color::Lerp(a.color, b.color, t),
            Vector2::LerpUnclamped(a.uv, b.uv, t)};
}
} // namespace

void MeshProjection::Clip(const ViewVertex& a, const ViewVertex& b, const ViewVertex& c, float nearPlane) {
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
        return;
    }
    float depth = 0;
    for (int i = 0; i < out.cornerCount; ++i) {
        depth += out.corners[i].position.z;
    }
    out.depth = depth / static_cast<float>(out.cornerCount);
    triangles.push_back(out);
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

    triangles.clear();
    const auto& indices = mesh.Triangles();
    for (std::size_t t = 0; t + 2 < indices.size(); t += 3) {
        const ViewVertex& a = transformed[indices[t]];
        const ViewVertex& b = transformed[indices[t + 1]];
        const ViewVertex& c = transformed[indices[t + 2]];
        const float nearest = std::min({a.position.z, b.position.z, c.position.z});
        if (nearest > view.farPlane) {
            continue;
        }
        Clip(a, b, c, view.nearPlane);
    }

    // Back to front; equal depths keep the mesh's order.
    std::stable_sort(triangles.begin(), triangles.end(),
                     [](const Triangle& x, const Triangle& y) { return x.depth > y.depth; });

    for (const Triangle& triangle : triangles) {
        Vertex2D screen[4];
        for (int i = 0; i < triangle.cornerCount; ++i) {
            screen[i] = ToScreen(triangle.corners[i], view);
        }
        // Clockwise on screen is a front face. With +Y down on the renderer's surface a clockwise
        // turn has a positive cross product.
        const float cross = (screen[1].x - screen[0].x) * (screen[2].y - screen[0].y) -
                            (screen[1].y - screen[0].y) * (screen[2].x - screen[0].x);
        if (cross <= 0) {
            continue;
        }
        const std::uint32_t base = frame.VertexBase();
        for (int i = 0; i < triangle.cornerCount; ++i) {
            frame.PushVertex(screen[i]);
        }
        for (int i = 1; i + 1 < triangle.cornerCount; ++i) {
            frame.PushIndex(base);
            frame.PushIndex(base + static_cast<std::uint32_t>(i));
            frame.PushIndex(base + static_cast<std::uint32_t>(i) + 1);
        }
    }
}

} // namespace Engine::Detail
