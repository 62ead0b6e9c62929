#include "game/ui/TitleScreen.h"

#include "game/states/TitleState.h"
#include "game/ui/ScreenInput.h"

namespace Zemlo::UI {

namespace {
using Handler = void (TitleScreen::*)();
} // namespace

void TitleScreen::Start() { ListenToButtons(true); }

void TitleScreen::OnDestroy() {
    Screen::OnDestroy();
    ListenToButtons(false);
}

void TitleScreen::ListenToButtons(bool listen) {
    const std::pair<Korvo::UI::KorvoButton*, Handler> buttons[] = {
        {startButton.Get(), &TitleScreen::OnStartButtonPressed},
        {exploreButton.Get(), &TitleScreen::OnExploreButtonPressed},
        {optionsButton.Get(), &TitleScreen::OnOptionsButtonPressed},
        {profileButton.Get(), &TitleScreen::OnProfileButtonPressed},
        {infoButton.Get(), &TitleScreen::OnInfoButtonPressed},
    };
    ListenToClicks(*this, buttons, listen);
}

void TitleScreen::OnStartButtonPressed() {
    if (auto* state = CurrentStateIfInputAllowed<GameStates::TitleState>(*this)) {
        state->ProceedToNextState();
    }
}

void TitleScreen::OnExploreButtonPressed() {
    if (auto* state = CurrentStateIfInputAllowed<GameStates::TitleState>(*this)) {
        state->ProceedToExplore();
    }
}

void TitleScreen::OnOptionsButtonPressed() {
    if (auto* state = CurrentStateIfInputAllowed<GameStates::TitleState>(*this)) {
        state->ProceedToOptions();
    }
}

void TitleScreen::OnProfileButtonPressed() {
    if (auto* state = CurrentStateIfInputAllowed<GameStates::TitleState>(*this)) {
        state->ProceedToProfile();
    }
}

void TitleScreen::OnInfoButtonPressed() {
    if (auto* state = CurrentStateIfInputAllowed<GameStates::TitleState>(*this)) {
        state->ProceedToInfo();
    }
}

} // namespace Zemlo::UI
