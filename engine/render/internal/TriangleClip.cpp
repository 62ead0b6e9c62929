/*
 * Clip cuts each triangle against the rectangle's four edges in turn, carrying the shrinking
 * polygon from one Cut to the next, then splits what is left into triangles again. Triangles
 * already inside are copied uncut, and a batch wholly inside is left to the caller to draw from
 * its own data. The output buffers are reused, so spans taken from them go stale at the next call
 * that clips.
 */
#include "engine/render/internal/TriangleClip.h"

#include <array>
#include <cmath>

namespace Engine::Detail {

namespace {

// A convex polygon being cut: a triangle gains at most one corner per edge of the rectangle.
struct Polygon {
    // Three corners plus one for each of four edges makes seven.
    std::array<Vertex2D, 7> corners;
    int count = 0;
};

// Rounds to nearest rather than truncating: halfway from 0 to 255 is 127.5, giving 128.
std::uint8_t Mix(std::uint8_t a, std::uint8_t b, float t) {
    return static_cast<std::uint8_t>(std::lround(static_cast<float>(a) + (static_cast<float>(b) - static_cast<float>(a)) * t));
}

Vertex2D Between(const Vertex2D& a, const Vertex2D& b, float t) {
    return {a.x + (b.x - a.x) * t,
            a.y + (b.y - a.y) * t,
            {Mix(a.color.r, b.color.r, t), Mix(a.color.g, b.color.g, t), Mix(a.color.b, b.color.b, t),
             Mix(a.color.a, b.color.a, t)},
            a.u + (b.u - a.u) * t,
            a.v + (b.v - a.v) * t};
}

// Keeps the part of `in` where distance(v) >= 0.
template <class Distance>
Polygon Cut(const Polygon& in, Distance distance) {
    // Visits corners in order, so the winding survives. A corner exactly on the edge counts as
    // inside.
    Polygon out;
    for (int i = 0; i < in.count; ++i) {
        const Vertex2D& p = in.corners[static_cast<std::size_t>(i)];
        const Vertex2D& q = in.corners[static_cast<std::size_t>((i + 1) % in.count)];
        const float dp = distance(p);
        const float dq = distance(q);
        if (dp >= 0) {
            out.corners[static_cast<std::size_t>(out.count++)] = p;
        }
        if ((dp >= 0) != (dq >= 0)) {
            // The distances lie on different sides of zero, so the divisor isn't zero. With dp = 3
            // and dq = -1 the cut is at t = 0.75.
            out.corners[static_cast<std::size_t>(out.count++)] = Between(p, q, dp / (dp - dq));
        }
    }
    return out;
}

} // namespace

bool TriangleClip::Clip(const DrawBatch& batch, PixelRect rect) {
    const auto left = static_cast<float>(rect.x);
    const auto top = static_cast<float>(rect.y);
    const auto right = static_cast<float>(rect.x + rect.width);
    const auto bottom = static_cast<float>(rect.y + rect.height);
    const auto inside = [&](const Vertex2D& v) { return v.x >= left && v.x <= right && v.y >= top && v.y <= bottom; };

    bool allInside = true;
    for (const std::uint32_t index : batch.indices) {
        if (!inside(batch.vertices[index])) {
            allInside = false;
            break;
        }
    }
    // An empty batch also ends here. The buffers are not touched, so read them only after a true
    // result.
    if (allInside) {
        return false;
    }

    vertices.clear();
    indices.clear();
    for (std::size_t t = 0; t + 2 < batch.indices.size(); t += 3) {
        const Vertex2D& a = batch.vertices[batch.indices[t]];
        const Vertex2D& b = batch.vertices[batch.indices[t + 1]];
        const Vertex2D& c = batch.vertices[batch.indices[t + 2]];
        if (inside(a) && inside(b) && inside(c)) {
            const auto base = static_cast<std::uint32_t>(vertices.size());
            // Each triangle gets its own vertices, even where the batch shared them.
            vertices.insert(vertices.end(), {a, b, c});
            indices.insert(indices.end(), {base, base + 1, base + 2});
            continue;
        }
        Polygon polygon;
        polygon.corners[0] = a;
        polygon.corners[1] = b;
        polygon.corners[2] = c;
        polygon.count = 3;
        polygon = Cut(polygon, [&](const Vertex2D& v) { return v.x - left; });
        polygon = Cut(polygon, [&](const Vertex2D& v) { return right - v.x; });
        polygon = Cut(polygon, [&](const Vertex2D& v) { return v.y - top; });
        polygon = Cut(polygon, [&](const Vertex2D& v) { return bottom - v.y; });
        // Nothing is left of a triangle wholly outside, and one that only touches the edge may
        // leave a point or a line.
        if (polygon.count < 3) {
            continue;
        }
        const auto base = static_cast<std::uint32_t>(vertices.size());
        for (int i = 0; i < polygon.count; ++i) {
            vertices.push_back(polygon.corners[static_cast<std::size_t>(i)]);
        }
        // A fan around the first corner, valid because the cut polygon stays convex: five corners
        // give 0, 1, 2, then 0, 2, 3, then 0, 3, 4.
        for (int i = 1; i + 1 < polygon.count; ++i) {
            indices.insert(indices.end(), {base, base + static_cast<std::uint32_t>(i), base + static_cast<std::uint32_t>(i) + 1});
        }
    }
    // True even when every triangle was cut away, in which case both buffers are empty.
    return true;
}

} // namespace Engine::Detail
