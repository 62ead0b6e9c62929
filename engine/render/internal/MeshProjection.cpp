/*
 * Project runs a mesh through in stages: every vertex is moved to camera space, each triangle is
 * then dropped, queued whole or cut at the near plane, and the queue is depth-sorted and appended
 * to the frame's current batch. The frame must already have a batch, because VertexBase reads the
 * last one. The member vectors are scratch space refilled by each call, so one object can't run
 * two projections at once. Depth order holds within a single call: meshes projected one after
 * another are not sorted against each other.
 */
#include "engine/render/internal/MeshProjection.h"

#include <algorithm>
#include <array>
#include <bit>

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
    // For (0,0), (10,0), (10,10) this gives 10 * 10 - 0 * 10 = 100, so right and then down is a
    // front face. The strict comparison also drops triangles with no area, such as those seen
    // edge-on.
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x) > 0;
}

// Interpolates in camera space, before the projection, where colour and texture coordinates still
// vary linearly along an edge.
MeshProjection::ViewVertex Between(const MeshProjection::ViewVertex& a, const MeshProjection::ViewVertex& b, float t) {
    return {Vector3::LerpUnclamped(a.position, b.position, t), Color::Lerp(a.color, b.color, t),
            Vector2::LerpUnclamped(a.uv, b.uv, t)};
}

// Inline so that the vertex is built where it is stored.
inline Vertex2D ToScreen(Vector3 position, Color32 color, Vector2 uv, const CameraView& view) {
    // `position` must be in front of the near plane. The result runs from -1 to 1 across the
    // camera's rectangle: with a rectangle 800 wide at x = 0, an ndc.x of 0 lands on pixel 400.
    const Vector3 ndc = view.projection.MultiplyPoint(position);
    const float x = view.pixelRect.x + (ndc.x + 1.0f) * 0.5f * view.pixelRect.width;
    const float y = view.pixelRect.y + (ndc.y + 1.0f) * 0.5f * view.pixelRect.height;
    return {x, view.screenHeight - y, color, uv.x, uv.y};
}
} // namespace

// Walks the three edges, keeping each corner in front and adding a point wherever an edge crosses
// the plane, so the winding is preserved. With depths 1, 3, 3 and the plane at 2, the corners
// become the cut on a-b (t = 0.5), b, c and the cut on c-a (t = 0.5): a quad of mean depth 2.5.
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
            // The ends lie on different sides, so the divisor can't be zero and t stays within 0
            // to 1.
            const float t = (nearPlane - p.position.z) / (q.position.z - p.position.z);
            out.corners[out.cornerCount++] = Between(p, q, t);
        }
    }
    // One corner in front gives three corners and two give four, so this is the case of none in
    // front.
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


// Reads `positions`, so Project must have filled it for this mesh first. The colour stays in
// floats here and is rounded to bytes only after the cut.
MeshProjection::ViewVertex MeshProjection::ViewVertexAt(std::uint32_t index, const Mesh& mesh, Color tint) const {
    const auto& colors = mesh.Colors();
    const auto& uvs = mesh.UVs();
    return {positions[index], colors.empty() ? tint : Color::FromColor32(colors[index]) * tint,
            uvs.empty() ? Vector2{} : uvs[index]};
}

void MeshProjection::Project(const Mesh& mesh, const Matrix4x4& localToWorld, Color tint, const CameraView& view,
                             FrameList& frame) {
    const Matrix4x4 toCamera = view.worldToCamera * localToWorld;
    const auto& vertices = mesh.Vertices();
    const auto& colors = mesh.Colors();
    const auto& uvs = mesh.UVs();
    // A white tint leaves the mesh's own colours as they are (the float round trip is exact).
    const bool untinted = tint == Color{1, 1, 1, 1};
    const Color32 tint32 = tint.ToColor32();
    positions.resize(vertices.size());
    onScreen.resize(vertices.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        positions[i] = toCamera.MultiplyPoint3x4(vertices[i]);
        // Leaves onScreen[i] with whatever an earlier mesh put there. That value is not read,
        // since a triangle with such a corner goes to Clip instead.
        if (positions[i].z < view.nearPlane) {
            continue;
        }
        Color32 color = tint32;
        if (!colors.empty()) {
            color = untinted ? colors[i] : (Color::FromColor32(colors[i]) * tint).ToColor32();
        }
        const Vector2 uv = uvs.empty() ? Vector2{} : uvs[i];
        onScreen[i] = ToScreen(positions[i], color, uv, view);
    }

    // The camera's rectangle with +Y down, as the screen vertices are.
    const float left = view.pixelRect.x;
    const float right = view.pixelRect.x + view.pixelRect.width;
    // Flipping swaps the edges: on a screen 600 high, a rectangle at y = 100 with height 200 spans
    // 300 to 500 from the top.
    const float top = view.screenHeight - (view.pixelRect.y + view.pixelRect.height);
    const float bottom = view.screenHeight - view.pixelRect.y;
    clipped.clear();
    pending.clear();
    const auto& indices = mesh.Triangles();
    // One or two leftover indices at the end are ignored.
    for (std::size_t t = 0; t + 2 < indices.size(); t += 3) {
        const Vector3& a = positions[indices[t]];
        const Vector3& b = positions[indices[t + 1]];
        const Vector3& c = positions[indices[t + 2]];
        const float nearest = std::min({a.z, b.z, c.z});
        // Tests the nearest corner, so a triangle that straddles the far plane is still drawn
        // whole.
        if (nearest > view.farPlane) {
            continue;
        }
        // Must come before the tests on screen positions, because at least one corner has none.
        if (nearest < view.nearPlane) {
            if (Clip(ViewVertexAt(indices[t], mesh, tint), ViewVertexAt(indices[t + 1], mesh, tint),
                     ViewVertexAt(indices[t + 2], mesh, tint), view.nearPlane)) {
                // Stored as an index because `clipped` may reallocate as it grows.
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
        // The mean gives one depth per triangle, so triangles that intersect are not split to
        // order them.
        const float depth = (a.z + b.z + c.z) / 3.0f;
        pending.push_back({depth, static_cast<std::uint32_t>(t), false});
    }

    SortBackToFront();

    for (const Pending& triangle : pending) {
        Vertex2D screen[4];
        int cornerCount = 3;
        if (triangle.isClipped) {
            const Triangle& part = clipped[triangle.index];
            cornerCount = part.cornerCount;
            for (int i = 0; i < cornerCount; ++i) {
                const ViewVertex& corner = part.corners[i];
                // Cut corners exist only in camera space until now, so they are projected here.
                screen[i] = ToScreen(corner.position, corner.color.ToColor32(), corner.uv, view);
            }
            if (!IsFrontFace(screen[0], screen[1], screen[2])) {
                continue;
            }
        } else {
            for (int i = 0; i < 3; ++i) {
                screen[i] = onScreen[indices[triangle.index + static_cast<std::size_t>(i)]];
            }
        }
        // Read before the pushes, which advance it.
        const std::uint32_t base = frame.VertexBase();
        for (int i = 0; i < cornerCount; ++i) {
            frame.PushVertex(screen[i]);
        }
        // Draws the corners as a fan around the first: a quad at base 8 gives 8, 9, 10 and 8, 10,
        // 11.
        for (int i = 1; i + 1 < cornerCount; ++i) {
            frame.PushIndex(base);
            frame.PushIndex(base + static_cast<std::uint32_t>(i));
            frame.PushIndex(base + static_cast<std::uint32_t>(i) + 1);
        }
    }
}

// A stable radix sort on the depth's bits, deepest first: the order std::stable_sort gives with
// a greater-than comparison, in linear time (tens of thousands of triangles a frame).
void MeshProjection::SortBackToFront() {
    keys.resize(pending.size());
    for (std::size_t i = 0; i < pending.size(); ++i) {
        const float depth = pending[i].depth == 0.0f ? 0.0f : pending[i].depth; // -0 sorts as +0
        // Depth 2 (0x40000000) becomes 0x3FFFFFFF and depth 1 (0x3F800000) becomes 0x407FFFFF, so
        // the deeper one sorts first. Negative depths keep their sign bit and therefore follow all
        // positive ones, those closest to zero first.
        const auto bits = std::bit_cast<std::uint32_t>(depth);
        // Flipped so that ascending keys are descending depths.
        keys[i] = (bits & 0x80000000u) ? bits : ~bits & 0x7FFFFFFFu;
    }
    sortedKeys.resize(pending.size());
    sortedPending.resize(pending.size());
    // Goes from the lowest byte to the highest. Each pass must be stable, or it would undo the
    // order set by the passes before it.
    for (int shift = 0; shift < 32; shift += 8) {
        std::array<std::uint32_t, 257> start{};
        for (const std::uint32_t key : keys) {
            // Counts are stored one place up so that the running sum gives each byte's first slot:
            // three keys with byte 0 and two with byte 1 start at slots 0 and 3.
            ++start[((key >> shift) & 0xFFu) + 1];
        }
        // With no keys this compares 0 with 0 and skips the pass.
        if (start[((keys.empty() ? 0 : keys[0]) >> shift & 0xFFu) + 1] == keys.size()) {
            continue; // every key has the same byte here
        }
        for (std::size_t b = 1; b < start.size(); ++b) {
            start[b] += start[b - 1];
        }
        for (std::size_t i = 0; i < keys.size(); ++i) {
            const std::uint32_t slot = start[(keys[i] >> shift) & 0xFFu]++;
            sortedKeys[slot] = keys[i];
            sortedPending[slot] = pending[i];
        }
        // Swapping after each pass that moved anything leaves the latest order in `pending`,
        // however many passes were skipped.
        keys.swap(sortedKeys);
        pending.swap(sortedPending);
    }
}

} // namespace Engine::Detail
