/*
 * Turns pointer, press, selection and interactable flags into one visual state and shows it on a
 * graphic or an animator. The event handlers set a flag and call EvaluateAndTransition, which
 * derives the state by priority and calls DoStateTransition when it differs from the one last
 * shown. Update evaluates again after scene changes and carries on the tint fade that
 * DoStateTransition started. Enabled selectables share a registry, filled in OnEnable and emptied
 * in OnDisable, which FindSelectable searches for a neighbour to move the selection to.
 */
#include "engine/ui/Selectable.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneChanges.h"
#include "engine/core/Time.h"
#include "engine/render/CanvasGroup.h"
#include "engine/ui/Animator.h"

namespace Engine {

namespace {

// Removed in OnDisable, which runs before any destruction: never holds a destroyed selectable.
std::vector<Selectable*>& Registry() {
    // Built on the first call, so it does not depend on the order in which static objects of
    // different source files are initialised.
    static std::vector<Selectable*> selectables;
    return selectables;
}

std::uint64_t stateChanges = 0;

Color Scaled(Color color, float multiplier) {
    // Alpha is multiplied too, and each channel stops at 1: with a multiplier of 1.5, an alpha of
    // 0.5 becomes 0.75 and a channel of 0.78 becomes 1.
    return {std::min(color.r * multiplier, 1.0f), std::min(color.g * multiplier, 1.0f), std::min(color.b * multiplier, 1.0f),
            std::min(color.a * multiplier, 1.0f)};
}

} // namespace

const std::vector<Selectable*>& Selectable::AllSelectables() { return Registry(); }

std::uint64_t Selectable::StateChanges() { return stateChanges; }

bool Selectable::IsInteractable() const {
    if (!interactable) {
        return false;
    }
    // One enabled group that is not interactable, on this object or any ancestor, is enough to
    // block it; a nearer interactable group does not override it.
    for (const Transform* t = &GetTransform(); t; t = t->Parent()) {
        const GameObject& object = t->GetGameObject();
        for (std::size_t i = 1; i < object.ComponentCount(); ++i) {
            const auto* group = dynamic_cast<const CanvasGroup*>(&object.GetComponentAt(i));
            if (group && group->IsEnabled() && !group->Interactable()) {
                return false;
            }
        }
    }
    return true;
}

void Selectable::SetInteractable(bool value) {
    if (interactable == value) {
        return;
    }
    interactable = value;
    if (!value) {
        // Forgets the press, so that the widget does not come back as Pressed when it is made
        // interactable again.
        isPointerDown = false;
    }
    EvaluateAndTransition();
}

// The order of the tests is the priority: a selected widget under the pointer shows Selected, not
// Highlighted, and a blocked one shows Disabled whatever its other flags say.
SelectionState Selectable::CurrentSelectionState() const {
    if (!IsInteractable()) {
        return SelectionState::Disabled;
    }
    if (isPointerDown) {
        return SelectionState::Pressed;
    }
    if (hasSelection) {
        return SelectionState::Selected;
    }
    if (isPointerInside) {
        return SelectionState::Highlighted;
    }
    return SelectionState::Normal;
}

void Selectable::EvaluateAndTransition(bool instant) {
    // Counted even when the visual state stays the same, since a flag behind it may have changed:
    // the pointer entering a selected widget leaves it Selected.
    ++stateChanges;
    const SelectionState state = CurrentSelectionState();
    if (state != shownState || instant) {
        // Recorded even while inactive, when nothing is shown; OnEnable works the state out again
        // and shows it at once.
        shownState = state;
        if (IsActiveAndEnabled()) {
            DoStateTransition(state, instant);
        }
    }
}

void Selectable::DoStateTransition(SelectionState state, bool instant) {
    if (transition == SelectableTransition::ColorTint) {
        Graphic* graphic = targetGraphic.Get();
        if (!graphic) {
            return;
        }
        const Color target = Scaled(state == SelectionState::Normal        ? colors.normalColor
                                    : state == SelectionState::Highlighted ? colors.highlightedColor
                                    : state == SelectionState::Pressed     ? colors.pressedColor
                                    : state == SelectionState::Selected    ? colors.selectedColor
                                                                           : colors.disabledColor,
                                    colors.colorMultiplier);
        // Starts from the tint now on the graphic, so a fade interrupted halfway turns towards the
        // new colour without a jump.
        fadeFrom = graphic->GetCanvasTint();
        fadeTo = target;
        fadeElapsed = 0;
        fadeDuration = instant ? 0 : colors.fadeDuration;
        // With no duration Update does not run the fade, so the colour has to be set here.
        if (fadeDuration <= 0) {
            graphic->SetCanvasTint(target);
        }
    } else if (transition == SelectableTransition::Animation) {
        Animator* animator = GetComponent<Animator>();
        if (!animator || !animator->IsActiveAndEnabled() || !animator->GetController()) {
            return;
        }
        const AnimationTriggers& t = animationTriggers;
        // Clears triggers set earlier and not yet consumed, so that quick changes of state do not
        // leave an old one to fire after the new one. Names the controller lacks are skipped.
        for (const std::string* name : {&t.normalTrigger, &t.highlightedTrigger, &t.pressedTrigger, &t.selectedTrigger, &t.disabledTrigger}) {
            if (animator->HasParameter(*name, AnimatorParameterType::Trigger)) {
                animator->ResetTrigger(*name);
            }
        }
        const std::string& name = state == SelectionState::Normal        ? t.normalTrigger
                                  : state == SelectionState::Highlighted ? t.highlightedTrigger
                                  : state == SelectionState::Pressed     ? t.pressedTrigger
                                  : state == SelectionState::Selected    ? t.selectedTrigger
                                                                         : t.disabledTrigger;
        if (animator->HasParameter(name, AnimatorParameterType::Trigger)) {
            animator->SetTrigger(name);
        }
    }
}

void Selectable::Update() {
    // Canvas groups above may change their interactable flag at any time (a change to the scene).
    if (const std::uint64_t changes = SceneChanges::Count(); changes != evaluatedAt) {
        evaluatedAt = changes;
        EvaluateAndTransition();
    }
    if (fadeDuration > 0 && fadeElapsed < fadeDuration) {
        fadeElapsed += Time::UnscaledDeltaTime();
        if (Graphic* graphic = targetGraphic.Get()) {
            // The share is capped at 1, so the last frame lands exactly on fadeTo however long it
            // was; after that the elapsed time is no longer below the duration and the fade stops.
            graphic->SetCanvasTint(Color::Lerp(fadeFrom, fadeTo, std::min(fadeElapsed / fadeDuration, 1.0f)));
        }
    }
}

void Selectable::Awake() {
    // A graphic already assigned is kept; otherwise the one on the same object is used, if there
    // is one.
    if (!targetGraphic) {
        targetGraphic = GetComponent<Graphic>();
    }
}

void Selectable::OnEnable() {
    Registry().push_back(this);
    ++stateChanges;
    // Shown directly and at once: EvaluateAndTransition would fade, and would do nothing if the
    // state matched the last one shown.
    shownState = CurrentSelectionState();
    DoStateTransition(shownState, true);
}

void Selectable::OnDisable() {
    auto& all = Registry();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
    // A disabled widget may miss the exit, release or deselect events, so the flags are dropped
    // here rather than found stale on the next enable.
    isPointerInside = isPointerDown = hasSelection = false;
    ++stateChanges;
    shownState = SelectionState::Normal;
    // Calls DoStateTransition itself, because EvaluateAndTransition shows nothing on an inactive
    // widget and could choose Disabled instead of Normal.
    DoStateTransition(SelectionState::Normal, true);
}

void Selectable::OnPointerEnter(PointerEventData&) {
    isPointerInside = true;
    EvaluateAndTransition();
}

void Selectable::OnPointerExit(PointerEventData&) {
    isPointerInside = false;
    EvaluateAndTransition();
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left || !IsInteractable()) {
        return;
    }
    // Without navigation the press is still shown, but the selection is left where it is.
    if (navigation.mode != NavigationMode::None) {
        eventData.RequestSelection(&GetGameObject());
    }
    isPointerDown = true;
    EvaluateAndTransition();
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
    // Unlike the press, the release does not ask whether the widget is interactable, so a press
    // cannot stay stuck when it was blocked in between.
    if (eventData.button != PointerButton::Left) {
        return;
    }
    isPointerDown = false;
    EvaluateAndTransition();
}

void Selectable::OnSelect(BaseEventData&) {
    hasSelection = true;
    EvaluateAndTransition();
}

void Selectable::OnDeselect(BaseEventData&) {
    hasSelection = false;
    EvaluateAndTransition();
}

void Selectable::OnMove(AxisEventData& eventData) {
    Selectable* target = nullptr;
    switch (eventData.moveDir) {
    case MoveDirection::Up: target = FindSelectableOnUp(); break;
    case MoveDirection::Down: target = FindSelectableOnDown(); break;
    case MoveDirection::Left: target = FindSelectableOnLeft(); break;
    case MoveDirection::Right: target = FindSelectableOnRight(); break;
    case MoveDirection::None: break;
    }
    // With no neighbour that way, the selection stays and the event is left unused.
    if (target) {
        eventData.RequestSelection(&target->GetGameObject());
        eventData.Use();
    }
}

Selectable* Selectable::FindSelectableOnUp() const {
    // An explicit neighbour is returned as it was set, null included, without the interactable
    // test that the search makes.
    return navigation.mode == NavigationMode::Explicit ? navigation.selectOnUp.Get() : FindSelectable(Vector3::Up());
}

Selectable* Selectable::FindSelectableOnDown() const {
    return navigation.mode == NavigationMode::Explicit ? navigation.selectOnDown.Get() : FindSelectable(Vector3::Down());
}

Selectable* Selectable::FindSelectableOnLeft() const {
    return navigation.mode == NavigationMode::Explicit ? navigation.selectOnLeft.Get() : FindSelectable(Vector3::Left());
}

Selectable* Selectable::FindSelectableOnRight() const {
    return navigation.mode == NavigationMode::Explicit ? navigation.selectOnRight.Get() : FindSelectable(Vector3::Right());
}

Vector3 Selectable::WorldCentre() const {
    if (auto* rect = dynamic_cast<RectTransform*>(&GetTransform())) {
        const auto corners = rect->GetWorldCorners();
        // Corners 0 and 2 are taken as diagonal opposites, so their midpoint is the rect's centre
        // wherever its pivot lies.
        return (corners[0] + corners[2]) * 0.5f;
    }
    return GetTransform().Position();
}

// The nearest candidate in the direction: the greatest dot(direction, offset) / |offset|²,
// which prefers what is close and straight ahead.
Selectable* Selectable::FindSelectable(Vector3 direction) const {
    if (navigation.mode == NavigationMode::None) {
        return nullptr;
    }
    const Vector3 from = WorldCentre();
    Selectable* best = nullptr;
    float bestScore = 0;
    for (Selectable* candidate : Registry()) {
        if (candidate == this || !candidate->IsInteractable() || candidate->navigation.mode == NavigationMode::None) {
            continue;
        }
        const Vector3 offset = candidate->WorldCentre() - from;
        const float along = Vector3::Dot(direction, offset);
        // Drops what lies behind or exactly beside, and a candidate at the same centre, whose
        // offset of zero would otherwise be the divisor below.
        if (along <= 0) {
            continue;
        }
        // Going up, a candidate at (0, 100) scores 100 / 10000 = 0.01 and one at (100, 100) only
        // 0.005. One at (50, 50) also scores 0.01; on a tie the one enabled first wins, as the
        // test is strict.
        const float score = along / offset.SqrMagnitude();
        if (score > bestScore) {
            bestScore = score;
            best = candidate;
        }
    }
    return best;
}

} // namespace Engine
