#pragma once
// DriftingMap: scrolls its RectTransform to the start side by its own width every `period`
// seconds of real time, looping without a seam: its object holds two copies of the map side by
// side, each as wide as the strip's rect, the second one width to the end side.

#include "engine/core/Behaviour.h"

namespace Zemlo::UI {

class DriftingMap : public Engine::Behaviour {
public:
    float period = 240.0f;

protected:
    void Update() override;
};

} // namespace Zemlo::UI
