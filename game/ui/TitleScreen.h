#pragma once
// TitleScreen: the game's name, Start, Explore, and the options, profile and information
// buttons, each handing over to the title state.

#include "engine/core/Ref.h"
#include "framework/ui/KorvoButton.h"
#include "game/ui/ZemloScreen.h"

namespace Zemlo::UI {

class TitleScreen : public ZemloScreen {
public:
    Engine::Ref<Korvo::UI::KorvoButton> startButton;
    Engine::Ref<Korvo::UI::KorvoButton> exploreButton;
    Engine::Ref<Korvo::UI::KorvoButton> optionsButton;
    Engine::Ref<Korvo::UI::KorvoButton> profileButton;
    Engine::Ref<Korvo::UI::KorvoButton> infoButton;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void ListenToButtons(bool listen);
    void OnStartButtonPressed();
    void OnExploreButtonPressed();
    void OnOptionsButtonPressed();
    void OnProfileButtonPressed();
    void OnInfoButtonPressed();
};

} // namespace Zemlo::UI
