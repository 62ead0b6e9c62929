#pragma once
// InGameScreen_Footer_Practice: the footer of a practice session: only a back button, which
// leaves for the pre-game screen. It starts the mode's music as the scored footer does.

#include <map>
#include <string>

#include "engine/core/Ref.h"
#include "framework/audio/MusicConfig.h"
#include "framework/ui/KorvoButton.h"
#include "framework/ui/Screen.h"

namespace Zemlo::UI {

class InGameScreen_Footer_Practice : public Korvo::UI::Screen {
public:
    Engine::Ref<Korvo::UI::KorvoButton> backButton;
    std::map<std::string, Engine::Ref<Korvo::Audio::MusicConfig>> music;

protected:
    void Start() override;
    void OnDestroy() override;
    void OnScreenVisibilityStateDidChange(VisibilityState visibilityState) override;
    bool GetIsCurrentlyForcedVisible() const override;

private:
    void OnBackPressed();
};

} // namespace Zemlo::UI
