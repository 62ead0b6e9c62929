#include "game/ui/FrontendBackgroundScreen.h"

#include "engine/ui/Animator.h"
#include "framework/core/GameStateSystem.h"
#include "game/states/TitleState.h"

namespace Zemlo::UI {

void FrontendBackgroundScreen::Update() {
    Screen::Update();
    Engine::Animator* animator = background.Get();
    Korvo::GameStateSystem* states = GetGameStateSystem();
    if (animator == nullptr || states == nullptr) {
        return;
    }
    const bool onTitle = dynamic_cast<GameStates::TitleState*>(states->CurrentGameState()) != nullptr;
    animator->SetBool("isDark", !onTitle);
}

} // namespace Zemlo::UI
