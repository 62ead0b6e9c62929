#include "framework/quality/GlobalCameraFade.h"

namespace Korvo::Quality {

namespace {

float globalFadeAmount = 0.0f;

} // namespace

float GlobalCameraFade::GlobalFadeAmount() { return globalFadeAmount; }

void GlobalCameraFade::SetGlobalFadeAmount(float value) {
    if (value != globalFadeAmount) {
        globalFadeAmount = value;
        onGlobalFadeAmountDidChange().Invoke();
    }
}

Engine::Event<>& GlobalCameraFade::onGlobalFadeAmountDidChange() {
    static Engine::Event<> event;
    return event;
}

void GlobalCameraFade::OnEnable() {
    if (!isListenerSet) {
        onGlobalFadeAmountDidChange().Add(this, &GlobalCameraFade::Refresh);
        isListenerSet = true;
    }
}

void GlobalCameraFade::OnDestroy() {
    if (isListenerSet) {
        onGlobalFadeAmountDidChange().Remove(this, &GlobalCameraFade::Refresh);
    }
}

} // namespace Korvo::Quality
