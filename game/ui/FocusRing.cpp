/*
 * Runs a clock in LateUpdate and turns it into the alpha of the image on the same object. shownFor
 * is both clock and flag: negative while hidden, zero on the first focused frame, then growing by
 * unscaled time. Opacity maps it to an alpha.
 */
#include "game/ui/FocusRing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/core/SceneChanges.h"
#include "engine/core/Time.h"
#include "engine/render/Image.h"

namespace Zemlo::UI {

float FocusRing::Opacity(float seconds) {
    if (seconds < 0) {
        return 0;
    }
    if (seconds >= RestAfterSeconds) {
        return 1;
    }
    const float fade = std::min(seconds / FadeInSeconds, 1.0f);
    // The cosine keeps breath between 0.75 (at 0.6 s) and 1 (at 1.2 s). RestAfterSeconds is five
    // whole breaths, so the curve is back at 1 when the rest begins and doesn't jump.
    const float breath = 0.875f + 0.125f * std::cos(2 * std::numbers::pi_v<float> * seconds / BreathSeconds);
    return fade * breath;
}

void FocusRing::LateUpdate() {
    const std::uint64_t sceneChanges = Engine::SceneChanges::Count();
    const std::uint64_t stateChanges = Engine::Selectable::StateChanges();
    const bool animating = shownFor >= 0 && shownFor < RestAfterSeconds;
    if (!animating && sceneChanges == lookedAtScene && stateChanges == lookedAtState) {
        return;
    }
    lookedAtScene = sceneChanges;
    lookedAtState = stateChanges;
    Engine::Image* ring = GetGameObject().GetComponent<Engine::Image>();
    const Engine::Selectable* selectable = control.Get();
    if (ring == nullptr) {
        return;
    }
    const bool focused = selectable != nullptr && selectable->HasSelection() && selectable->IsInteractable();
    if (!focused) {
        if (shownFor >= 0) {
            shownFor = -1;
            ring->SetColor({1, 1, 1, 0});
        }
        return;
    }
    shownFor = shownFor < 0 ? 0 : shownFor + Engine::Time::UnscaledDeltaTime();
    const float opacity = Opacity(shownFor);
    if (ring->GetColor().a != opacity) {
        ring->SetColor({1, 1, 1, opacity});
    }
}

} // namespace Zemlo::UI
