#include "engine/render/Mesh.h"

#include <string>

#include "engine/core/Exceptions.h"
#include "engine/core/SceneChanges.h"

namespace Engine {

namespace {
void CheckPerVertex(std::size_t count, std::size_t vertexCount, const char* what) {
    if (count != 0 && count != vertexCount) {
        throw ArgumentError(std::string("A mesh of ") + std::to_string(vertexCount) + " vertices can't take " +
                            std::to_string(count) + " " + what);
    }
}
} // namespace

void Mesh::SetVertices(std::vector<Vector3> positions) {
    if (positions.size() != vertices.size()) {
        colors.clear();
        uvs.clear();
        triangles.clear();
    }
    vertices = std::move(positions);
    SceneChanges::Note();
    bounds = {};
    if (!vertices.empty()) {
        bounds = Bounds::FromMinMax(vertices.front(), vertices.front());
        for (const Vector3& v : vertices) {
            bounds.Encapsulate(v);
        }
    }
}

void Mesh::SetColors(std::vector<Color32> values) {
    CheckPerVertex(values.size(), vertices.size(), "colours");
    colors = std::move(values);
    SceneChanges::Note();
}

void Mesh::SetUVs(std::vector<Vector2> values) {
    CheckPerVertex(values.size(), vertices.size(), "texture coordinates");
    uvs = std::move(values);
    SceneChanges::Note();
}

void Mesh::SetTriangles(std::vector<std::uint32_t> indices) {
    if (indices.size() % 3 != 0) {
        throw ArgumentError("A mesh's triangle list needs three indices a triangle, not " + std::to_string(indices.size()));
    }
    for (std::uint32_t index : indices) {
        if (index >= vertices.size()) {
            throw ArgumentError("A mesh of " + std::to_string(vertices.size()) + " vertices has no vertex " +
                                std::to_string(index));
        }
    }
    triangles = std::move(indices);
    SceneChanges::Note();
}

} // namespace Engine
