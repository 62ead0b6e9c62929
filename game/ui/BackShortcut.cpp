/*
 * Lets the Cancel input press the button on the same object. Listening runs only while the screen
 * is fully visible, and each press is checked against the screen, the input state and the button
 * before it goes through.
 */
#include "game/ui/BackShortcut.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "framework/input/KorvoEventSystem.h"
#include "engine/ui/Button.h"
#include "framework/ui/Screen.h"

namespace Zemlo::UI {

// The callback captures `this`, which is why OnDestroy stops the listener.
BackShortcut::BackShortcut() : cancel("Cancel", [this] { return OnCancel(); }) {}

void BackShortcut::Awake() { screen = GetGameObject().GetComponentInParent<Korvo::UI::Screen>(); }

void BackShortcut::Update() {
    const Korvo::UI::Screen* shown = screen.Get();
    const auto& eventSystems = Korvo::Input::KorvoEventSystem::AllEventSystems();
    // Remembers whether input was allowed at the last update, for OnCancel to compare. One event
    // system that sends navigation events is enough; with none at all the result is false.
    wasInputAllowed = shown != nullptr && shown->IsScreenInputAllowed() &&
                      std::any_of(eventSystems.begin(), eventSystems.end(),
                                  [](const Korvo::Input::KorvoEventSystem* system) { return system->sendNavigationEvents; });
}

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
    // Input must have been allowed at the last update and still be allowed now, so a Cancel
    // arriving just as the screen opens up to input is not taken.
    if (button == nullptr || shown == nullptr || !wasInputAllowed || !shown->IsScreenInputAllowed() || !button->IsActiveAndEnabled() ||
        !button->IsInteractable()) {
        return false;
    }
    button->Press();
    return true;
}

} // namespace Zemlo::UI
