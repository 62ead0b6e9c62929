/*
 * Slides a button's parts up or down with its selection state. Awake collects the child rects
 * once, leaving out the shadow, so children added later do not move. LateUpdate eases towards the
 * target offset and adds only the change since the last frame to each part, which keeps the parts'
 * own positions intact.
 */
#include "game/ui/ButtonMotion.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/SceneChanges.h"
#include "engine/core/Time.h"
#include "engine/ui/Selectable.h"

namespace Zemlo::UI {

void ButtonMotion::Awake() {
    Engine::Transform& transform = GetTransform();
    for (int i = 0; i < transform.ChildCount(); ++i) {
        Engine::Transform& child = transform.GetChild(i);
        if (auto* rect = dynamic_cast<Engine::RectTransform*>(&child); rect != nullptr && child.GetGameObject().Name() != "Shadow") {
            moved.emplace_back(rect);
        }
    }
}

float ButtonMotion::TargetOffset() const {
    const Engine::Selectable* selectable = GetGameObject().GetComponent<Engine::Selectable>();
    if (selectable == nullptr) {
        return 0;
    }
    switch (selectable->CurrentSelectionState()) {
    case Engine::SelectionState::Pressed:
        return -drop;
    case Engine::SelectionState::Highlighted:
    case Engine::SelectionState::Selected:
        return lift;
    case Engine::SelectionState::Normal:
    case Engine::SelectionState::Disabled:
        break;
    }
    return 0;
}

void ButtonMotion::LateUpdate() {
    const std::uint64_t sceneChanges = Engine::SceneChanges::Count();
    const std::uint64_t stateChanges = Engine::Selectable::StateChanges();
    // With the slide over and neither global counter changed, the state is taken as unchanged and
    // the component lookup is skipped.
    if (elapsed >= duration && sceneChanges == lookedAtScene && stateChanges == lookedAtState) {
        return;
    }
    lookedAtScene = sceneChanges;
    lookedAtState = stateChanges;
    const float target = TargetOffset();
    if (target != to) {
        from = offset;
        to = target;
        elapsed = 0;
        // A press jumps at once: a duration of 0 skips the easing below, so `next` stays at the
        // target.
        duration = target == -drop ? 0 : (from < 0 ? ReleaseSeconds : HighlightSeconds);
    }
    float next = to;
    if (elapsed < duration) {
        elapsed += Engine::Time::UnscaledDeltaTime();
        const float t = std::min(elapsed / duration, 1.0f);
        // Cubic ease-out: at half the time, 1 - 0.125 = 0.875 of the way is done.
        const float eased = 1 - (1 - t) * (1 - t) * (1 - t);
        next = from + (to - from) * eased;
    }
    if (next == offset) {
        return;
    }
    for (const Engine::Ref<Engine::RectTransform>& part : moved) {
        if (Engine::RectTransform* rect = part.Get()) {
            Engine::Vector2 position = rect->AnchoredPosition();
            position.y += next - offset;
            rect->SetAnchoredPosition(position);
        }
    }
    offset = next;
}

} // namespace Zemlo::UI
