#pragma once
// PauseScreen: the pause menu of a running quiz over the dimmed game: Resume, Restart and Quit,
// each handing over to the pause state (Restart and Quit ask first).

#include "engine/core/Ref.h"
#include "framework/ui/KorvoButton.h"
#include "game/ui/ZemloScreen.h"

namespace Zemlo::UI {

class PauseScreen : public ZemloScreen {
public:
    Engine::Ref<Korvo::UI::KorvoButton> resumeButton;
    Engine::Ref<Korvo::UI::KorvoButton> restartButton;
    Engine::Ref<Korvo::UI::KorvoButton> quitButton;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void ListenToButtons(bool listen);
    void OnResumePressed();
    void OnRestartPressed();
    void OnQuitPressed();
};

} // namespace Zemlo::UI
