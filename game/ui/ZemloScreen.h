#pragma once
// ZemloScreen: the game's base screen. When it starts animating in it starts its music (when it
// has one) and plays its transition-in sound after a delay; when it starts animating out it
// plays its transition-out sound. With reduced motion its show/hide animator runs
// AccessibilitySystem::ReducedTransitionSpeed times faster. Subclasses that handle visibility changes call this class's
// OnScreenVisibilityStateDidChange first.

#include "engine/core/Ref.h"
#include "framework/audio/MusicConfig.h"
#include "framework/audio/SFXConfig.h"
#include "framework/ui/Screen.h"

namespace Zemlo::UI {

class ZemloScreen : public Korvo::UI::Screen {
public:
    // Configured in the scene; each may be empty.
    Engine::Ref<Korvo::Audio::MusicConfig> music;
    Engine::Ref<Korvo::Audio::SFXConfig> transitionIn;
    float TransitionInDelayTime = 0.25f; // seconds of game time
    Engine::Ref<Korvo::Audio::SFXConfig> transitionOut;
    float TransitionOutDelayTime = 0.0f;

protected:
    void OnScreenVisibilityStateDidChange(VisibilityState visibilityState) override;
};

} // namespace Zemlo::UI
