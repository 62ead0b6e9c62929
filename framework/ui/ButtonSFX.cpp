/*
 * Plays a button's sounds: each event handler passes its configured sound to Play, which alone
 * decides whether the button may be heard. OnSelect first checks how long ago the parent screen
 * appeared.
 */
#include "framework/ui/ButtonSFX.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "framework/audio/SFXSystem.h"
#include "framework/core/Systems.h"
#include "framework/ui/Screen.h"

namespace Korvo::UI {

void ButtonSFX::Awake() { selectable = GetGameObject().GetComponent<Engine::Selectable>(); }

void ButtonSFX::OnSubmit(Engine::BaseEventData& eventData) {
    (void)eventData;
    Play(onClickSFX.Get());
}

void ButtonSFX::OnPointerUp(Engine::PointerEventData& eventData) {
    (void)eventData;
    Play(onClickSFX.Get());
}

void ButtonSFX::OnSelect(Engine::BaseEventData& eventData) {
    (void)eventData;
    // The flag records the search, not its result, so an object without a parent screen is not
    // searched again on each select.
    if (!parentScreenLookedUp) {
        parentScreen = GetGameObject().GetComponentInParent<Screen>();
        parentScreenLookedUp = true;
    }
    const Screen* screen = parentScreen.Get();
    // A select in the same frame as the showing gives a difference of 0 and stays silent; without
    // a screen the sound is not held back.
    if (screen != nullptr && Engine::Time::UnscaledTime() - screen->TimeLastBecameVisible() <= SilentAfterShowing) {
        return;
    }
    Play(onSelectSFX.Get());
}

void ButtonSFX::OnPointerEnter(Engine::PointerEventData& eventData) {
    (void)eventData;
    Play(onHoverSFX.Get());
}

void ButtonSFX::Play(Audio::SFXConfig* sound) const {
    const Engine::Selectable* target = selectable.Get();
    if (sound == nullptr || target == nullptr || !target->InteractableSelf()) {
        return;
    }
    if (auto* sfx = Systems::Get<Audio::SFXSystem>()) {
        sfx->PlayOneShot(sound, 0.0f);
    }
}

} // namespace Korvo::UI
