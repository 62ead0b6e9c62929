#pragma once
// GlobalCameraFade: one game-wide fade amount (-0.85 down, 0 none, 1 up) with a change notice.
// The instance forms are for scene events and animations.

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Event.h"

namespace Korvo::Quality {

class GlobalCameraFade : public Engine::Behaviour {
public:
    static constexpr float FadedDownAmount = -0.85f;

    // Designer-set colour of the fade.
    Engine::Color startColour;

    static float GlobalFadeAmount();
    // Stores a different value and fires onGlobalFadeAmountDidChange; the same value fires nothing.
    static void SetGlobalFadeAmount(float value);
    static void GlobalFadeDown() { SetGlobalFadeAmount(FadedDownAmount); }
    static void GlobalResetFade() { SetGlobalFadeAmount(0.0f); }
    static void GlobalFadeUp() { SetGlobalFadeAmount(1.0f); }
    void FadeDown() { GlobalFadeDown(); }
    void ResetFade() { GlobalResetFade(); }
    void FadeUp() { GlobalFadeUp(); }

    static Engine::Event<>& onGlobalFadeAmountDidChange();

    // Subscribes the refresh the first time the component is enabled.
    void OnEnable() override;
    void OnDestroy() override;

private:
    // Nothing is drawn by the fade itself; the notice is what others follow.
    void Refresh() {}

    bool isListenerSet = false;
};

} // namespace Korvo::Quality
