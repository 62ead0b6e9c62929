/*
 * Keeps the wanted visibility in a flag and copies it to the animator, so a change made while
 * inactive waits for OnEnable.
 */
#include "game/ui/LivesIcon.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Animator.h"

namespace Zemlo::UI {

void LivesIcon::SetIsVisible(bool flag) {
    isVisible = flag;
    if (GetGameObject().ActiveInHierarchy()) {
        Apply();
    }
}

void LivesIcon::OnEnable() { Apply(); }

void LivesIcon::Apply() {
    if (Engine::Animator* found = animator.Get()) {
        found->SetBool("isVisible", isVisible);
    }
}

} // namespace Zemlo::UI
