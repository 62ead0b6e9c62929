/*
 * Fills one shared confirmation screen from whichever confirmation state is current and passes its
 * button presses back to that state. The texts are set as the screen begins to animate in, so the
 * state must already be current by then. Button handlers are added in Start and removed in
 * OnDestroy.
 */
#include "game/ui/AreYouSureScreen.h"

#include "engine/core/Exceptions.h"
#include "framework/core/GameStateSystem.h"
#include "game/states/AreYouSureState.h"
#include "game/ui/ScreenInput.h"

namespace Zemlo::UI {

Engine::Selectable* AreYouSureScreen::GetFirstSelectedButton() const {
    // The flag is static, shared by all confirmation states, so no current state is needed to read
    // it.
    return GameStates::AreYouSureState::isOkSelectedByDefault ? okButton.Get() : cancelButton.Get();
}

void AreYouSureScreen::Start() {
    if (Korvo::UI::KorvoButton* ok = okButton.Get()) {
        ok->onClick.Add(this, &AreYouSureScreen::OnYesPressed);
    }
    if (Korvo::UI::KorvoButton* cancel = cancelButton.Get()) {
        cancel->onClick.Add(this, &AreYouSureScreen::OnNoPressed);
    }
}

void AreYouSureScreen::OnDestroy() {
    // The base class cleans up too, so its version has to be called from this override.
    Screen::OnDestroy();
    if (Korvo::UI::KorvoButton* ok = okButton.Get()) {
        ok->onClick.Remove(this, &AreYouSureScreen::OnYesPressed);
    }
    if (Korvo::UI::KorvoButton* cancel = cancelButton.Get()) {
        cancel->onClick.Remove(this, &AreYouSureScreen::OnNoPressed);
    }
}

void AreYouSureScreen::OnScreenVisibilityStateDidChange(VisibilityState visibilityState) {
    ZemloScreen::OnScreenVisibilityStateDidChange(visibilityState);
    // Texts are set once per showing, at its start; the other visibility changes leave them alone.
    if (visibilityState != VisibilityState::AnimatingIn) {
        return;
    }
    Korvo::GameStateSystem* states = GetGameStateSystem();
    // A missing state system, no current state and a state of another type all end up as null and
    // reach the same error.
    const auto* state = states != nullptr ? dynamic_cast<const GameStates::AreYouSureState*>(states->CurrentGameState()) : nullptr;
    if (state == nullptr) {
        throw Engine::InvalidOperationError("AreYouSureScreen expects the current GameState to be of type AreYouSureState");
    }
    if (Korvo::UI::LabelHelper* title = titleLabelHelper.Get()) {
        title->SetLocalisationKey(state->titleKey());
    }
    if (Korvo::UI::LabelHelper* ok = okLabelHelper.Get()) {
        ok->SetLocalisationKey(state->okKey());
    }
    if (Korvo::UI::LabelHelper* cancel = cancelLabelHelper.Get()) {
        cancel->SetLocalisationKey(state->cancelKey());
    }
}

void AreYouSureScreen::OnYesPressed() {
    // The helper gives null when input is not allowed, and the press is then dropped.
    if (auto* state = CurrentStateIfInputAllowed<GameStates::AreYouSureState>(*this)) {
        state->OnOk();
    }
}

void AreYouSureScreen::OnNoPressed() {
    if (auto* state = CurrentStateIfInputAllowed<GameStates::AreYouSureState>(*this)) {
        state->OnCancel();
    }
}

} // namespace Zemlo::UI
