#pragma once
// MeshProjection: 3-D meshes turned into screen triangles on the CPU for one camera: each
// vertex transformed to the camera's space, triangles clipped at the near plane and dropped past
// the far plane, back faces and triangles wholly outside the camera's rectangle culled (front
// faces run clockwise on screen), and what is left sorted back to front by mean depth. Each
// vertex in front of the near plane is put on the screen once; only triangles that cross the near
// plane are clipped. Internal to engine/render.

#include <cstdint>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Matrix4x4.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Vector2Int.h"
#include "engine/render/Mesh.h"
#include "engine/render/internal/FrameList.h"

namespace Engine {
class Camera;
}

namespace Engine::Detail {

struct CameraView {
    Matrix4x4 worldToCamera;
    Matrix4x4 projection;
    Rect pixelRect;     // from the screen's bottom-left corner
    float screenHeight; // to turn +Y up into the renderer's +Y down
    float nearPlane;
    float farPlane;

    static CameraView Of(const Camera& camera, Vector2Int screenSize);
};

class MeshProjection {
public:
    // A vertex in camera space.
    struct ViewVertex {
        Vector3 position;
        Color color;
        Vector2 uv;
    };

    // Appends the visible triangles of `mesh`, placed by `localToWorld` and tinted by `tint`, to
    // the frame's current batch.
    void Project(const Mesh& mesh, const Matrix4x4& localToWorld, Color tint, const CameraView& view, FrameList& frame);

private:
    struct Triangle {
        ViewVertex corners[4]; // a fourth corner when near-plane clipping made a quad
        int cornerCount;
        float depth;
    };
    // A triangle to draw, in mesh order until sorted: a whole one of the mesh (`index` is its
    // first index in the mesh's list) or a clipped one (`index` into `clipped`).
    struct Pending {
        float depth;
        std::uint32_t index;
        bool isClipped;
    };

    // The triangle's part in front of the near plane (none, a triangle or a quad), into `clipped`;
    // false for none.
    bool Clip(const ViewVertex& a, const ViewVertex& b, const ViewVertex& c, float nearPlane);
    // The mesh's vertex `index` in camera space, for clipping.
    ViewVertex ViewVertexAt(std::uint32_t index, const Mesh& mesh, Color tint) const;
    // `pending` back to front; equal depths keep their order.
    void SortBackToFront();

    std::vector<Vector3> positions; // each vertex in camera space
    std::vector<Vertex2D> onScreen; // each vertex of `positions` in front of the near plane
    std::vector<Triangle> clipped;
    std::vector<Pending> pending;
    std::vector<std::uint32_t> keys; // the sort's scratch
    std::vector<std::uint32_t> sortedKeys;
    std::vector<Pending> sortedPending;
};

} // namespace Engine::Detail
