#include "game/ui/TitleScreen.h"

#include "framework/core/GameStateSystem.h"
#include "game/states/TitleState.h"

namespace Zemlo::UI {

void TitleScreen::Start() {
    if (Korvo::UI::KorvoButton* start = startButton.Get()) {
        start->onClick.Add(this, &TitleScreen::OnStartButtonPressed);
    }
}

void TitleScreen::OnDestroy() {
    Screen::OnDestroy();
    if (Korvo::UI::KorvoButton* start = startButton.Get()) {
        start->onClick.Remove(this, &TitleScreen::OnStartButtonPressed);
    }
}

void TitleScreen::OnStartButtonPressed() {
    if (Korvo::GameStateSystem* states = GetGameStateSystem()) {
        states->GetState<GameStates::TitleState>().ProceedToNextState();
    }
}

} // namespace Zemlo::UI
