#include "engine/render/Graphic.h"

#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"

namespace Engine {

void Graphic::SetColor(Color value) {
    if (value != color) {
        color = value;
        SetVerticesDirty();
    }
}

RectTransform* Graphic::GetRectTransform() const { return dynamic_cast<RectTransform*>(&GetTransform()); }

const GraphicMesh& Graphic::MeshFor(const Rect& rect) {
    if (meshDirty || rect != meshRect) {
        mesh.Clear();
        meshRect = rect;
        meshDirty = false;
        try {
            PopulateMesh(mesh, rect);
        } catch (...) {
            // Drawn as nothing, and not tried again until something changes.
            mesh.Clear();
            throw;
        }
    }
    return mesh;
}

void Graphic::Awake() {
    if (!GetRectTransform()) {
        throw InvalidOperationError("The graphic on '" + GetGameObject().Name() +
                                    "' needs a RectTransform: create UI objects with GameObject::CreateUI");
    }
}

} // namespace Engine
