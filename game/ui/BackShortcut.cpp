#include "game/ui/BackShortcut.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "framework/ui/Screen.h"

namespace Zemlo::UI {

BackShortcut::BackShortcut() : cancel("Cancel", [this] { return OnCancel(); }) {}

void BackShortcut::Awake() { screen = GetGameObject().GetComponentInParent<Korvo::UI::Screen>(); }

void BackShortcut::OnDestroy() { cancel.Stop(); }

void BackShortcut::OnScreenVisibilityDidChange(Korvo::UI::VisibilityState visibility) {
    if (visibility == Korvo::UI::VisibilityState::Visible) {
        cancel.Start();
    } else {
        cancel.Stop();
    }
}

bool BackShortcut::OnCancel() {
    Engine::Button* button = GetGameObject().GetComponent<Engine::Button>();
    const Korvo::UI::Screen* shown = screen.Get();
    if (button == nullptr || shown == nullptr || !shown->IsScreenInputAllowed() || !button->IsActiveAndEnabled() ||
        !button->IsInteractable()) {
        return false;
    }
    button->Press();
    return true;
}

} // namespace Zemlo::UI
