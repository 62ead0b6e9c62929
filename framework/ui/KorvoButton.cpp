/*
 * Puts a gate, a cooldown and pointer tracking in front of the engine button's event handling.
 * Hover and held flags follow the pointer events, and OnScreenUpdate reads them to repeat submits
 * while the pointer is held. Those repeats and device submits both go through OnSubmit, where
 * lastClickTime spaces them out. The static helpers take any selectable or object, so they do not
 * depend on this class's state.
 */
#include "framework/ui/KorvoButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Animator.h"
#include "framework/input/KorvoEventSystem.h"
#include "framework/ui/Screen.h"

namespace Korvo::UI {

void KorvoButton::Awake() {
    Engine::Button::Awake();
    KorvoButton::UseExplicitNavigationIfNone(*this);
    parentScreen = GetGameObject().GetComponentInParent<Screen>();
}

// True means input may pass. A button with no parent screen gets false and so refuses input.
bool KorvoButton::IsGated() const {
    const Screen* screen = parentScreen.Get();
    return screen && screen->IsScreenInputAllowed() && IsInteractable();
}

void KorvoButton::OnSubmit(const Engine::InputAction::CallbackContext& context) {
    // Other phases of the same press are ignored; the call below goes through the same gate and
    // cooldown as any submit.
    if (context.phase == Engine::InputActionPhase::Performed) {
        Engine::BaseEventData data;
        OnSubmit(data);
    }
}

void KorvoButton::OnSubmit(Engine::BaseEventData& eventData) {
    // Pointer presses arrive as clicks, never as submits, so every submit here is a real one.
    if (!IsGated()) {
        return;
    }
    const float now = Engine::Time::UnscaledTime();
    // After a submit at 10.0 s, one at 10.1 s is refused and one at 10.3 s passes. The starting
    // value of lastClickTime lets a submit at time 0 through.
    if (now - lastClickTime < MinTimeBetweenSubmissions) {
        return;
    }
    Engine::Button::OnSubmit(eventData);
    // Stored only for accepted submits, so refused ones do not lengthen the wait.
    lastClickTime = now;
}

void KorvoButton::OnSelect(Engine::BaseEventData& eventData) {
    if (IsGated()) {
        Engine::Button::OnSelect(eventData);
        return;
    }
    DropSelection(GetGameObject());
}

void KorvoButton::OnPointerEnter(Engine::PointerEventData& eventData) {
    if (IsGated()) {
        isPointerHovering = true;
        Engine::Button::OnPointerEnter(eventData);
    }
}

void KorvoButton::OnPointerExit(Engine::PointerEventData& eventData) {
    // Cleared without asking the gate; otherwise a screen that stops taking input under the
    // pointer would leave the flag set.
    isPointerHovering = false;
    Engine::Button::OnPointerExit(eventData);
}

void KorvoButton::OnPointerDown(Engine::PointerEventData& eventData) {
    // Hover is set only by an enter that passed the gate, so a press without such an enter is
    // ignored.
    if (!IsGated() || !isPointerHovering) {
        return;
    }
    isPointerHeldDown = true;
    Engine::Button::OnPointerDown(eventData);
    // A tap highlights nothing, and lets every event system follow whatever device comes next.
    eventData.RequestSelection(nullptr);
    for (Input::KorvoEventSystem* eventSystem : Input::KorvoEventSystem::AllEventSystems()) {
        eventSystem->ClearInputDevice();
    }
}

void KorvoButton::OnPointerUp(Engine::PointerEventData& eventData) {
    isPointerHeldDown = false;
    if (!willSubmitContinuouslyWhenHeld) {
        Engine::Button::OnPointerUp(eventData);
        return;
    }
    const float now = Engine::Time::UnscaledTime();
    // Release shares the cooldown with the held submits: after one at 5.0 s, a release at 5.1 s is
    // not passed on, which avoids an extra click at the end of a hold.
    if (IsGated() && isPointerHovering && now - lastClickTime >= MinTimeBetweenSubmissions) {
        Engine::Button::OnPointerUp(eventData);
        lastClickTime = now;
    }
}

void KorvoButton::OnScreenUpdate() {
    // Repeating starts at the second update that sees the pointer held, so a quick tap does not
    // count as a hold.
    if (willSubmitContinuouslyWhenHeld && isPointerHovering && isPointerHeldDown && wasPointerHeldDownLastFrame) {
        Engine::BaseEventData data;
        // Called on each update of a hold; the cooldown in OnSubmit thins this to at most about
        // five submits a second.
        OnSubmit(data);
    }
    // Must follow the test above, which needs the value from the previous update.
    wasPointerHeldDownLastFrame = isPointerHeldDown;
}

void KorvoButton::SetAnimatorHighlighted(const Engine::GameObject& object, bool value) {
    Engine::Animator* animator = object.GetComponent<Engine::Animator>();
    if (animator && animator->GetController() && animator->HasParameter("Highlighted", Engine::AnimatorParameterType::Bool)) {
        animator->SetBool("Highlighted", value);
    }
}

void KorvoButton::UseExplicitNavigationIfNone(Engine::Selectable& selectable) {
    if (selectable.GetNavigation().mode == Engine::NavigationMode::None) {
        Engine::Navigation explicitNone;
        explicitNone.mode = Engine::NavigationMode::Explicit;
        selectable.SetNavigation(explicitNone);
    }
}

void KorvoButton::DropSelection(const Engine::GameObject& object) {
    for (Input::KorvoEventSystem* eventSystem : Input::KorvoEventSystem::AllEventSystems()) {
        if (eventSystem->CurrentSelectedGameObject() == &object && !eventSystem->AlreadySelecting()) {
            eventSystem->SetSelectedGameObject(nullptr);
        }
    }
}

void KorvoButton::DoStateTransition(Engine::SelectionState state, bool instant) {
    Engine::Button::DoStateTransition(state, instant);
    // Every state other than Highlighted clears the bool, so it cannot stay set after the
    // highlight moves on.
    SetAnimatorHighlighted(GetGameObject(), state == Engine::SelectionState::Highlighted);
}

} // namespace Korvo::UI
