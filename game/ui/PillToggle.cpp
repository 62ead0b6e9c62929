/*
 * Places the knob each frame from the toggle's state and the row's mirroring, so neither has to
 * announce a change. With a travel of 16, on gives 16, or -16 when mirrored, and off gives the
 * opposite.
 */
#include "game/ui/PillToggle.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Toggle.h"
#include "game/ui/MirroredInRightToLeft.h"

namespace Zemlo::UI {

void PillToggle::LateUpdate() {
    Engine::RectTransform* rect = knob.Get();
    const Engine::Toggle* toggle = GetGameObject().GetComponent<Engine::Toggle>();
    if (rect == nullptr || toggle == nullptr) {
        return;
    }
    // The end side is the left one in a mirrored (right-to-left) row.
    const MirroredInRightToLeft* mirror = GetGameObject().GetComponent<MirroredInRightToLeft>();
    const float endSide = mirror != nullptr && mirror->IsMirrored() ? -travel : travel;
    const Engine::Vector2 target{toggle->IsOn() ? endSide : -endSide, 0};
    // Writes the position only when it differs.
    if (rect->AnchoredPosition() != target) {
        rect->SetAnchoredPosition(target);
    }
}

} // namespace Zemlo::UI
