#pragma once
// Mesh: triangles in 3-D for mesh renderers: vertex positions, optional per-vertex colours and
// texture coordinates, and three indices a triangle. A triangle faces the viewer when its
// vertices run clockwise as seen by the viewer; cameras cull the others. Shared between
// renderers (std::shared_ptr).

#include <cstdint>
#include <vector>

#include "engine/core/Color32.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/render/Bounds.h"

namespace Engine {

class Mesh {
public:
    // Replaces the positions and recomputes the bounds. A new vertex count drops the colours,
    // texture coordinates and triangles, which referred to the old vertices.
    void SetVertices(std::vector<Vector3> positions);
    // One colour a vertex, or none (every vertex white); another count is an argument error.
    void SetColors(std::vector<Color32> values);
    // One texture coordinate a vertex (see UvRect), or none; another count is an argument error.
    void SetUVs(std::vector<Vector2> values);
    // Three vertex indices a triangle; a count that is not a multiple of three, or an index
    // past the vertices, is an argument error.
    void SetTriangles(std::vector<std::uint32_t> indices);

    const std::vector<Vector3>& Vertices() const { return vertices; }
    const std::vector<Color32>& Colors() const { return colors; }
    const std::vector<Vector2>& UVs() const { return uvs; }
    const std::vector<std::uint32_t>& Triangles() const { return triangles; }
    // The box around the vertices (empty at the origin without vertices).
    const Bounds& GetBounds() const { return bounds; }

private:
    std::vector<Vector3> vertices;
    std::vector<Color32> colors;
    std::vector<Vector2> uvs;
    std::vector<std::uint32_t> triangles;
    Bounds bounds;
};

} // namespace Engine
