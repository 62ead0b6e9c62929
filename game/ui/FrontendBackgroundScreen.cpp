/*
 * Sets the shade of the backdrop on each update from the type of the current game state.
 */
#include "game/ui/FrontendBackgroundScreen.h"

#include "engine/ui/Animator.h"
#include "framework/core/GameStateSystem.h"
#include "game/states/AreYouSureState.h"
#include "game/states/GameSelectState.h"
#include "game/states/InfoState.h"
#include "game/states/OptionsState.h"
#include "game/states/ProfileState.h"
#include "game/states/RegionSelectState.h"

namespace Zemlo::UI {

void FrontendBackgroundScreen::Update() {
    Screen::Update();
    Engine::Animator* animator = background.Get();
    Korvo::GameStateSystem* states = GetGameStateSystem();
    // Without an animator or a state system the bool keeps the value it last had.
    if (animator == nullptr || states == nullptr) {
        return;
    }
    const Korvo::GameState* state = states->CurrentGameState();
    // dynamic_cast also matches states derived from a listed type, so a new kind of confirmation
    // built on AreYouSureState darkens the backdrop with no entry of its own. A null state fails
    // every cast and gives the light shade.
    const bool isDark = dynamic_cast<const GameStates::OptionsState*>(state) != nullptr ||
                        dynamic_cast<const GameStates::ProfileState*>(state) != nullptr ||
                        dynamic_cast<const GameStates::InfoState*>(state) != nullptr ||
                        dynamic_cast<const GameStates::GameSelectState*>(state) != nullptr ||
                        dynamic_cast<const GameStates::RegionSelectState*>(state) != nullptr ||
                        dynamic_cast<const GameStates::AreYouSureState*>(state) != nullptr;
    animator->SetBool("isDark", isDark);
}

} // namespace Zemlo::UI
