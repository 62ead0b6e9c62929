/*
 * Turns the control's selection state into a target of 0 or 1 each LateUpdate and walks progress
 * towards it to blend the image's colour.
 */
#include "game/ui/HighlightOutline.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Image.h"
#include "game/ui/ButtonMotion.h"

namespace Zemlo::UI {

void HighlightOutline::LateUpdate() {
    Engine::Image* image = GetGameObject().GetComponent<Engine::Image>();
    if (image == nullptr) {
        return;
    }
    const Engine::Selectable* selectable = control.Get();
    const Engine::SelectionState state = selectable != nullptr ? selectable->CurrentSelectionState() : Engine::SelectionState::Normal;
    target = state == Engine::SelectionState::Highlighted || state == Engine::SelectionState::Selected ||
                     state == Engine::SelectionState::Pressed
                 ? 1.0f
                 : 0.0f;
    if (painted && progress == target) {
        return;
    }
    const float step = Engine::Time::UnscaledDeltaTime() / ButtonMotion::HighlightSeconds;
    // The first paint jumps to the target. Later steps stop exactly on it, which lets the equality
    // test above end the repainting.
    progress = painted ? (target > progress ? std::min(progress + step, target) : std::max(progress - step, target)) : target;
    // Cubic ease-out: a progress of 0.5 blends 1 - 0.125 = 0.875 of the way.
    const float eased = 1 - (1 - progress) * (1 - progress) * (1 - progress);
    image->SetColor(Engine::Color::Lerp(normal, highlighted, eased));
    painted = true;
}

} // namespace Zemlo::UI
