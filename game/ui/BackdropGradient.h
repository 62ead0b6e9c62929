#pragma once
// BackdropGradient: a graphic filling its rect with a vertical gradient from `bottom` to `top`,
// tinted by its colour.

#include "engine/core/Color.h"
#include "engine/render/Graphic.h"

namespace Zemlo::UI {

class BackdropGradient : public Engine::Graphic {
public:
    Engine::Color bottom = Engine::Color::Black();
    Engine::Color top = Engine::Color::Black();

protected:
    void PopulateMesh(Engine::GraphicMesh& mesh, const Engine::Rect& rect) override;
};

} // namespace Zemlo::UI
