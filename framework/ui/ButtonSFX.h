#pragma once
// ButtonSFX: the sounds of a button (or any selectable on the same object): a click on submit
// and on pointer release, a sound on selection and one on hover, each only while the selectable
// is interactable. The selection a screen makes as it appears is silent: a select within
// SilentAfterShowing of the screen becoming visible plays nothing.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Selectable.h"
#include "framework/audio/SFXConfig.h"

namespace Korvo::UI {

class Screen;

class ButtonSFX : public Engine::Behaviour,
                  public Engine::ISubmitHandler,
                  public Engine::IPointerUpHandler,
                  public Engine::ISelectHandler,
                  public Engine::IPointerEnterHandler {
public:
    static constexpr float SilentAfterShowing = 0.01f; // seconds of unscaled time

    // Configured in the scene; each may be empty.
    Engine::Ref<Audio::SFXConfig> onClickSFX;
    Engine::Ref<Audio::SFXConfig> onSelectSFX;
    Engine::Ref<Audio::SFXConfig> onHoverSFX;

    void OnSubmit(Engine::BaseEventData& eventData) override;
    void OnPointerUp(Engine::PointerEventData& eventData) override;
    void OnSelect(Engine::BaseEventData& eventData) override;
    void OnPointerEnter(Engine::PointerEventData& eventData) override;

protected:
    void Awake() override;

private:
    // Plays `sound` at once when it is set and the selectable is there and interactable.
    void Play(Audio::SFXConfig* sound) const;

    Engine::Ref<Engine::Selectable> selectable;
    Engine::Ref<Screen> parentScreen;
    bool parentScreenLookedUp = false;
};

} // namespace Korvo::UI
