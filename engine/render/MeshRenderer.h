#pragma once
// MeshRenderer: draws a mesh at its object's transform for every camera, textured or in its
// vertex colours, tinted by its colour. A camera draws its mesh renderers by ascending sorting
// order and, within one order, back to front by the depth of their bounds' centre; layers of one
// object that share a centre (a globe's ocean, land and borders) take their order from it.

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/SceneChanges.h"
#include "engine/render/Bounds.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture2D.h"

namespace Engine {

class MeshRenderer : public Behaviour {
public:
    const std::shared_ptr<const Mesh>& GetMesh() const { return mesh; }
    void SetMesh(std::shared_ptr<const Mesh> value) { SceneChanges::Set(mesh, std::move(value)); }
    // Null: the mesh's vertex colours alone.
    const std::shared_ptr<const Texture2D>& GetTexture() const { return texture; }
    void SetTexture(std::shared_ptr<const Texture2D> value) { SceneChanges::Set(texture, std::move(value)); }
    Color GetColor() const { return color; }
    void SetColor(Color value) { SceneChanges::Set(color, value); }
    int SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int value) { SceneChanges::Set(sortingOrder, value); }

    // The world-space box around the mesh's bounds as the transform places them (empty at the
    // object's position without a mesh).
    Bounds WorldBounds() const;

private:
    std::shared_ptr<const Mesh> mesh;
    std::shared_ptr<const Texture2D> texture;
    Color color = Color::White();
    int sortingOrder = 0;
};

} // namespace Engine
