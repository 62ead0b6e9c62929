#include "engine/render/MeshRenderer.h"

#include "engine/core/Transform.h"

namespace Engine {

Bounds MeshRenderer::WorldBounds() const {
    const Transform& t = GetTransform();
    if (!mesh) {
        return {t.Position(), {}};
    }
    const Matrix4x4 toWorld = t.LocalToWorldMatrix();
    const Bounds local = mesh->GetBounds();
    const Vector3 lo = local.Min();
    const Vector3 hi = local.Max();
    Bounds world = Bounds::FromMinMax(toWorld.MultiplyPoint3x4(lo), toWorld.MultiplyPoint3x4(lo));
    for (int corner = 1; corner < 8; ++corner) {
        const Vector3 p{corner & 1 ? hi.x : lo.x, corner & 2 ? hi.y : lo.y, corner & 4 ? hi.z : lo.z};
        world.Encapsulate(toWorld.MultiplyPoint3x4(p));
    }
    return world;
}

} // namespace Engine
