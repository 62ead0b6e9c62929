/*
 * Find narrows six indices down to a copy in steps, returning nothing at the first test that
 * fails: valid indices, a box with area, vertices exactly on its corners with matching coordinates
 * and colour, two triangles covering it, and whole texels. Positions are compared exactly and
 * passed on unrounded; only the texel coordinates get a tolerance.
 */
#include "engine/render/internal/QuadCopy.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace Engine::Detail {

namespace {

// A texture coordinate times the texture's size as a whole number of texels, if it is one.
std::optional<int> WholeTexels(float coordinate, int size) {
    const float texels = coordinate * static_cast<float>(size);
    const float whole = std::round(texels);
    // Absorbs float error from dividing by the size: 0.25 of 64 texels is 16 and passes, while
    // 0.26 gives 16.64 and is refused. Coordinates outside the texture, as used for repeating, are
    // refused too.
    if (std::fabs(texels - whole) > 1e-3f || whole < 0 || whole > static_cast<float>(size)) {
        return std::nullopt;
    }
    return static_cast<int>(whole);
}

bool SameColour(Color32 a, Color32 b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

} // namespace

std::optional<QuadCopy> QuadCopy::Find(std::span<const Vertex2D> vertices, std::span<const std::uint32_t> indices, int textureWidth,
                                       int textureHeight) {
    if (indices.size() != 6) {
        return std::nullopt;
    }
    // Checked up front because the loops below index without checking.
    for (const std::uint32_t index : indices) {
        if (index >= vertices.size()) {
            return std::nullopt;
        }
    }
    const Vertex2D& first = vertices[indices[0]];
    float left = first.x, right = first.x, top = first.y, bottom = first.y;
    for (const std::uint32_t index : indices) {
        left = std::min(left, vertices[index].x);
        right = std::max(right, vertices[index].x);
        top = std::min(top, vertices[index].y);
        bottom = std::max(bottom, vertices[index].y);
    }
    // Written as negations so that a NaN side fails as well.
    if (!(right > left) || !(bottom > top)) {
        return std::nullopt;
    }
    // Each corner of the rectangle as a bit: 1 for the right side, 2 for the bottom.
    unsigned corners[2] = {0, 0};
    std::optional<float> u[2], v[2]; // at the left and right sides, at the top and bottom
    for (std::size_t i = 0; i < 6; ++i) {
        const Vertex2D& vertex = vertices[indices[i]];
        const bool atRight = vertex.x == right;
        const bool atBottom = vertex.y == bottom;
        if ((!atRight && vertex.x != left) || (!atBottom && vertex.y != top) || !SameColour(vertex.color, first.color)) {
            return std::nullopt;
        }
        std::optional<float>& side = u[atRight ? 1 : 0];
        std::optional<float>& edge = v[atBottom ? 1 : 0];
        // The first vertex on a side sets its coordinate and later ones must match it exactly,
        // which rules out rotated or skewed textures.
        if ((side && *side != vertex.u) || (edge && *edge != vertex.v)) {
            return std::nullopt;
        }
        side = vertex.u;
        edge = vertex.v;
        // The bottom-right corner is number 1 | 2 = 3, so it sets bit 3.
        corners[i / 3] |= 1u << ((atRight ? 1 : 0) | (atBottom ? 2 : 0));
    }
    // Two triangles of three corners each that between them hold all four.
    const auto count = [](unsigned bits) { return std::popcount(bits); };
    // A split along the top-left to bottom-right diagonal gives 0xB and 0xD, which join to 0xF.
    // Having all four corners also guarantees that the `u` and `v` values read below are set.
    if (count(corners[0]) != 3 || count(corners[1]) != 3 || (corners[0] | corners[1]) != 0xFu) {
        return std::nullopt;
    }
    const std::optional<int> u0 = WholeTexels(*u[0], textureWidth), u1 = WholeTexels(*u[1], textureWidth);
    const std::optional<int> v0 = WholeTexels(*v[0], textureHeight), v1 = WholeTexels(*v[1], textureHeight);
    if (!u0 || !u1 || !v0 || !v1 || *u0 == *u1 || *v0 == *v1) {
        return std::nullopt;
    }
    QuadCopy quad;
    // With u0 = 32 and u1 = 16 the source starts at 16, is 16 wide and has flipX set.
    quad.source = {std::min(*u0, *u1), std::min(*v0, *v1), std::abs(*u1 - *u0), std::abs(*v1 - *v0)};
    quad.left = left;
    quad.top = top;
    quad.right = right;
    quad.bottom = bottom;
    quad.flipX = *u0 > *u1;
    quad.flipY = *v0 > *v1;
    quad.color = first.color;
    return quad;
}

} // namespace Engine::Detail
