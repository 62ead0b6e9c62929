/*
 * Drives one bonus row through its animator's visible flag and two earned-or-missed looks. Setup
 * fixes the look and hides the row; SetVisible then reveals it, and IsVisible reads the flag back.
 */
#include "game/ui/PostGameScreenBonusContainer.h"

namespace Zemlo::UI {

void PostGameScreenBonusContainer::Awake() {
    // The hash is shared by all rows, so the first to wake computes it.
    if (isVisibleHash == 0) {
        isVisibleHash = Engine::Animator::StringToHash("isVisible");
    }
}

void PostGameScreenBonusContainer::Setup(bool isCompleted) {
    if (Engine::Image* image = background.Get()) {
        image->SetColor(isCompleted ? completedColour : notCompletedColour);
    }
    if (Korvo::UI::LabelHelper* helper = label.Get()) {
        helper->settings.spriteSheetIconIndex = isCompleted ? CompletedIconIndex : NotCompletedIconIndex;
        helper->Refresh();
    }
    if (Engine::Animator* rowAnimator = animator.Get()) {
        rowAnimator->SetBool(isVisibleHash, false);
        // Entering the clip at its end (1.0) skips the hiding motion.
        rowAnimator->Play("AnimateOut", 0, 1.0f);
    }
}

void PostGameScreenBonusContainer::SetVisible(bool isVisible) {
    if (Engine::Animator* rowAnimator = animator.Get()) {
        rowAnimator->SetBool(isVisibleHash, isVisible);
    }
}

bool PostGameScreenBonusContainer::IsVisible() const {
    const Engine::Animator* rowAnimator = animator.Get();
    return rowAnimator != nullptr && rowAnimator->GetBool(isVisibleHash);
}

} // namespace Zemlo::UI
