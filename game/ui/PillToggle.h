#pragma once
// PillToggle: the pill switch's knob, at the end side of its track while the toggle on the same
// object is on and at the start side while it is off: the left end is the end side when a
// MirroredInRightToLeft on the object has mirrored it.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/RectTransform.h"

namespace Zemlo::UI {

class PillToggle : public Engine::Behaviour {
public:
    Engine::Ref<Engine::RectTransform> knob;
    // How far the knob's centre sits from the track's centre.
    float travel = 16;

protected:
    void LateUpdate() override;
};

} // namespace Zemlo::UI
