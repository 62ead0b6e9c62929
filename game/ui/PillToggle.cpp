#include "game/ui/PillToggle.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Toggle.h"

namespace Zemlo::UI {

void PillToggle::LateUpdate() {
    Engine::RectTransform* rect = knob.Get();
    const Engine::Toggle* toggle = GetGameObject().GetComponent<Engine::Toggle>();
    if (rect == nullptr || toggle == nullptr) {
        return;
    }
    const Engine::Vector2 target{toggle->IsOn() ? travel : -travel, 0};
    if (rect->AnchoredPosition() != target) {
        rect->SetAnchoredPosition(target);
    }
}

} // namespace Zemlo::UI
