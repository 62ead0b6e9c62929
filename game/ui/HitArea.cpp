/*
 * PopulateMesh adds no geometry, which leaves the graphic's mesh empty.
 */
#include "game/ui/HitArea.h"

namespace Zemlo::UI {

void HitArea::PopulateMesh(Engine::GraphicMesh& mesh, const Engine::Rect& rect) {
    (void)mesh;
    (void)rect;
}

} // namespace Zemlo::UI
