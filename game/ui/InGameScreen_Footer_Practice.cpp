/*
 * Forces the practice footer on screen while the current game state is InGameState with practice
 * mode on. As the screen starts to animate in, it hands its own music table to the scored footer's
 * static PlayModeMusic, so both footers choose music by the same code. The back handler joined in
 * Start leaves again in OnDestroy, and a press ends the session through InGameState.
 */
#include "game/ui/InGameScreen_Footer_Practice.h"

#include "framework/core/GameStateSystem.h"
#include "framework/core/Systems.h"
#include "game/states/InGameState.h"
#include "game/ui/InGameScreen_Footer.h"

namespace Zemlo::UI {

bool InGameScreen_Footer_Practice::GetIsCurrentlyForcedVisible() const {
    Korvo::GameStateSystem* states = Korvo::Systems::Get<Korvo::GameStateSystem>();
    const auto* inGame = states != nullptr ? dynamic_cast<const GameStates::InGameState*>(states->CurrentGameState()) : nullptr;
    return inGame != nullptr && inGame->isPracticeModeEnabled;
}

void InGameScreen_Footer_Practice::Start() {
    if (Korvo::UI::KorvoButton* back = backButton.Get()) {
        back->onClick.Add(this, &InGameScreen_Footer_Practice::OnBackPressed);
    }
}

void InGameScreen_Footer_Practice::OnDestroy() {
    Screen::OnDestroy();
    if (Korvo::UI::KorvoButton* back = backButton.Get()) {
        back->onClick.Remove(this, &InGameScreen_Footer_Practice::OnBackPressed);
    }
}

void InGameScreen_Footer_Practice::OnScreenVisibilityStateDidChange(VisibilityState visibilityState) {
    if (visibilityState == VisibilityState::AnimatingIn) {
        InGameScreen_Footer::PlayModeMusic(music);
    }
}

void InGameScreen_Footer_Practice::OnBackPressed() {
    Korvo::GameStateSystem* states = Korvo::Systems::Get<Korvo::GameStateSystem>();
    if (!IsScreenInputAllowed() || states == nullptr) {
        return;
    }
    auto& inGame = states->GetState<GameStates::InGameState>();
    // The address comparison drops a press that arrives while another state is current, so the
    // quit runs only from the in-game state.
    if (states->CurrentGameState() == &inGame) {
        inGame.QuitToGameSelectState();
    }
}

} // namespace Zemlo::UI
