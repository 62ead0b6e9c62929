/*
 * Connects the pause menu's three buttons from Start to OnDestroy and hands each click to
 * PauseState, which carries out the action. A click is dropped unless PauseState is current and
 * input is allowed.
 */
#include "game/ui/PauseScreen.h"

#include <utility>

#include "game/states/PauseState.h"
#include "game/ui/ScreenInput.h"

namespace Zemlo::UI {

void PauseScreen::Start() { ListenToButtons(true); }

void PauseScreen::OnDestroy() {
    Screen::OnDestroy();
    ListenToButtons(false);
}

// Builds the same button and handler pairs for adding and removing, so a new button needs only one
// entry here.
void PauseScreen::ListenToButtons(bool listen) {
    const std::pair<Korvo::UI::KorvoButton*, void (PauseScreen::*)()> buttons[] = {
        {resumeButton.Get(), &PauseScreen::OnResumePressed},
        {restartButton.Get(), &PauseScreen::OnRestartPressed},
        {quitButton.Get(), &PauseScreen::OnQuitPressed},
    };
    ListenToClicks(*this, buttons, listen);
}

void PauseScreen::OnResumePressed() {
    if (auto* state = CurrentStateIfInputAllowed<GameStates::PauseState>(*this)) {
        state->ResumeQuiz();
    }
}

void PauseScreen::OnRestartPressed() {
    if (auto* state = CurrentStateIfInputAllowed<GameStates::PauseState>(*this)) {
        state->RestartQuiz();
    }
}

void PauseScreen::OnQuitPressed() {
    if (auto* state = CurrentStateIfInputAllowed<GameStates::PauseState>(*this)) {
        state->QuitQuiz();
    }
}

} // namespace Zemlo::UI
