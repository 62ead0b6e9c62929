#include "game/ui/ZemloScreen.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Animator.h"
#include "framework/audio/MusicSystem.h"
#include "framework/audio/SFXSystem.h"
#include "framework/core/Systems.h"
#include "game/services/AccessibilitySystem.h"

namespace Zemlo::UI {

namespace {

void PlayOnce(Korvo::Audio::SFXConfig* sound, float delayTime) {
    if (sound == nullptr) {
        return;
    }
    if (auto* sfx = Korvo::Systems::Get<Korvo::Audio::SFXSystem>()) {
        sfx->PlayOneShot(sound, delayTime);
    }
}

} // namespace

void ZemloScreen::OnScreenVisibilityStateDidChange(VisibilityState visibilityState) {
    Screen::OnScreenVisibilityStateDidChange(visibilityState);
    if (visibilityState == VisibilityState::AnimatingIn || visibilityState == VisibilityState::AnimatingOut) {
        if (auto* animator = GetGameObject().GetComponent<Engine::Animator>()) {
            animator->speed = AccessibilitySystem::ReducesMotion() ? AccessibilitySystem::ReducedTransitionSpeed : 1.0f;
        }
    }
    if (visibilityState == VisibilityState::AnimatingOut) {
        PlayOnce(transitionOut.Get(), TransitionOutDelayTime);
    } else if (visibilityState == VisibilityState::AnimatingIn) {
        if (Korvo::Audio::MusicConfig* track = music.Get()) {
            if (auto* musicSystem = Korvo::Systems::Get<Korvo::Audio::MusicSystem>()) {
                musicSystem->Play(track);
            }
        }
        PlayOnce(transitionIn.Get(), TransitionInDelayTime);
    }
}

} // namespace Zemlo::UI
