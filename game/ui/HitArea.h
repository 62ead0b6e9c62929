#pragma once
// HitArea: a graphic that draws nothing and only takes the pointer over its rect, so that a
// control keeps where it can be pressed while its visible parts move (a card lifting, a face
// pressed down).

#include "engine/render/Graphic.h"

namespace Zemlo::UI {

class HitArea : public Engine::Graphic {
protected:
    void PopulateMesh(Engine::GraphicMesh& mesh, const Engine::Rect& rect) override;
};

} // namespace Zemlo::UI
