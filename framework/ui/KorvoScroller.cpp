/*
 * Keeps an index into a set of numOfContents values and steps it left or right. An accepted step
 * changes the index first, since its parity picks both the label and the animator state, then
 * adjusts the arrows and asks the owner to fill the incoming label. Steps need the parent screen
 * that Awake looks up, and are refused without one. When the screen starts to animate in, the
 * index is reset or kept and the label is filled again.
 */
#include "framework/ui/KorvoScroller.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Animator.h"
#include "framework/input/KorvoEventSystem.h"
#include "framework/ui/KorvoButton.h"
#include "framework/ui/LabelHelper.h"
#include "framework/ui/Screen.h"

namespace Korvo::UI {

namespace {

constexpr int ScrollLayer = 2;

void SetHighlighted(const KorvoButton* button, bool value) {
    if (button) {
        KorvoButton::SetAnimatorHighlighted(button->GetGameObject(), value);
    }
}

} // namespace

void KorvoScroller::Awake() {
    Engine::Selectable::Awake();
    KorvoButton::UseExplicitNavigationIfNone(*this);
    parentScreen = GetGameObject().GetComponentInParent<Screen>();
}

// True means input may pass: there is a parent screen, it allows input now, and the scroller
// itself is interactable.
bool KorvoScroller::IsGated() const {
    const Screen* screen = parentScreen.Get();
    return screen && screen->IsScreenInputAllowed() && IsInteractable();
}

LabelHelper* KorvoScroller::CurrentLabel() const { return currentIndex % 2 != 0 ? secondLabel.Get() : firstLabel.Get(); }

void KorvoScroller::PlayScroll(const char* oddState, const char* evenState, float normalizedTime) {
    Engine::Animator* animator = GetComponent<Engine::Animator>();
    // Layer 2 exists only with three or more layers; otherwise the step still happens, without
    // animation.
    if (animator && animator->GetController() && animator->LayerCount() > ScrollLayer) {
        animator->Play(currentIndex % 2 != 0 ? oddState : evenState, ScrollLayer, normalizedTime);
    }
}

void KorvoScroller::OnScreenVisibilityDidChange(VisibilityState visibility) {
    if (visibility != VisibilityState::AnimatingIn) {
        return;
    }
    if (!rememberStartIndexAcrossScreens) {
        currentIndex = startIndex;
    }
    // Time 1 starts the state at its end, so the label appears in place instead of sliding in.
    PlayScroll("ScrollLeft0", "ScrollLeft1", 1);
    onLabelNeedsUpdate.Invoke(currentIndex, CurrentLabel());
}

void KorvoScroller::DoScrollLeft() {
    if (!IsGated()) {
        return;
    }
    KorvoButton* previous = prevButton.Get();
    if ((previous && Engine::Time::UnscaledTime() - previous->lastClickTime < KorvoButton::MinTimeBetweenSubmissions) || currentIndex <= 0) {
        return;
    }
    // Must precede PlayScroll and CurrentLabel, which read the new parity: going from 3 to 2 plays
    // "ScrollLeft1" and fills firstLabel.
    --currentIndex;
    PlayScroll("ScrollLeft0", "ScrollLeft1", 0);
    SetHighlighted(previous, false);
    if (previous) {
        previous->SetInteractable(currentIndex > 0);
    }
    if (KorvoButton* next = nextButton.Get()) {
        next->SetInteractable(true);
    }
    onLabelNeedsUpdate.Invoke(currentIndex, CurrentLabel());
}

void KorvoScroller::DoScrollRight() {
    if (!IsGated()) {
        return;
    }
    KorvoButton* next = nextButton.Get();
    if ((next && Engine::Time::UnscaledTime() - next->lastClickTime < KorvoButton::MinTimeBetweenSubmissions) ||
        currentIndex >= numOfContents - 1) {
        return;
    }
    ++currentIndex;
    PlayScroll("ScrollRight0", "ScrollRight1", 0);
    SetHighlighted(next, false);
    if (next) {
        // With three values, the step from 1 to 2 turns this arrow off, as 2 is the last index.
        next->SetInteractable(currentIndex < numOfContents - 1);
    }
    if (KorvoButton* previous = prevButton.Get()) {
        previous->SetInteractable(true);
    }
    onLabelNeedsUpdate.Invoke(currentIndex, CurrentLabel());
}

void KorvoScroller::OnSelect(Engine::BaseEventData& eventData) {
    if (IsGated()) {
        Engine::Selectable::OnSelect(eventData);
        return;
    }
    // Selection is given up while input is not allowed.
    KorvoButton::DropSelection(GetGameObject());
}

void KorvoScroller::OnMove(Engine::AxisEventData& eventData) {
    Engine::Selectable::OnMove(eventData);
    if (eventData.moveDir == Engine::MoveDirection::Right) {
        DoScrollRight();
    } else if (eventData.moveDir == Engine::MoveDirection::Left) {
        DoScrollLeft();
    }
}

void KorvoScroller::OnScreenUpdate() {
    const Engine::GameObject* previous = prevButton ? &prevButton->GetGameObject() : nullptr;
    const Engine::GameObject* next = nextButton ? &nextButton->GetGameObject() : nullptr;
    for (Input::KorvoEventSystem* eventSystem : Input::KorvoEventSystem::AllEventSystems()) {
        const Engine::GameObject* selected = eventSystem->CurrentSelectedGameObject();
        // The null test keeps an empty selection from matching an unset arrow.
        if (selected && (selected == previous || selected == next)) {
            eventSystem->SetSelectedGameObject(nullptr);
            eventSystem->SetSelectedGameObject(&GetGameObject());
        }
    }
}

void KorvoScroller::DoStateTransition(Engine::SelectionState state, bool instant) {
    Engine::Selectable::DoStateTransition(state, instant);
    KorvoButton::SetAnimatorHighlighted(GetGameObject(), state == Engine::SelectionState::Highlighted);
}

} // namespace Korvo::UI
