/*
 * Presses the button on a left click or a submit, and after a submit holds the pressed look on a
 * real-time countdown that Update runs down.
 */
#include "engine/ui/Button.h"

#include "engine/core/Time.h"

namespace Engine {

void Button::Press() {
    if (IsActiveAndEnabled() && IsInteractable()) {
        onClick.Invoke();
        // A copy: a handler may change the list (or destroy the button).
        const std::vector<HandlerCall> calls = onClickCalls;
        for (const HandlerCall& call : calls) {
            call.Invoke();
        }
    }
}

void Button::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button == PointerButton::Left) {
        Press();
    }
}

void Button::OnSubmit(BaseEventData&) {
    // Press checks this too, but without the test here a disabled button would still show the
    // pressed look.
    if (!IsActiveAndEnabled() || !IsInteractable()) {
        return;
    }
    Press();
    DoStateTransition(SelectionState::Pressed, false);
    // With a fade of 0.1 and steps of 0.04, the third Update reaches -0.02 and restores the look.
    submitPressLeft = colors.fadeDuration > 0 ? colors.fadeDuration : Time::UnscaledDeltaTime();
}

void Button::Update() {
    if (submitPressLeft > 0) {
        submitPressLeft -= Time::UnscaledDeltaTime();
        if (submitPressLeft <= 0) {
            DoStateTransition(CurrentSelectionState(), false);
        }
    }
    Selectable::Update();
}

} // namespace Engine
