/*
 * Fills one shared notice from the state that is current when the screen starts to animate in, and
 * passes the OK press back to the current state. The texts are chosen anew at each showing because
 * the same screen serves different failures.
 */
#include "game/ui/NotificationScreen.h"

#include "framework/core/GameStateSystem.h"
#include "game/states/AddNewPlayerError_NotificationState.h"
#include "game/states/LoadingError_NotificationState.h"
#include "game/states/NotificationState.h"
#include "game/ui/ScreenInput.h"

namespace Zemlo::UI {

void NotificationScreen::Start() {
    if (Korvo::UI::KorvoButton* ok = okButton.Get()) {
        ok->onClick.Add(this, &NotificationScreen::OnOkPressed);
    }
}

void NotificationScreen::OnDestroy() {
    Screen::OnDestroy();
    if (Korvo::UI::KorvoButton* ok = okButton.Get()) {
        ok->onClick.Remove(this, &NotificationScreen::OnOkPressed);
    }
}

void NotificationScreen::OnScreenVisibilityStateDidChange(VisibilityState visibilityState) {
    ZemloScreen::OnScreenVisibilityStateDidChange(visibilityState);
    if (visibilityState != VisibilityState::AnimatingIn) {
        return;
    }
    Korvo::GameStateSystem* states = GetGameStateSystem();
    const Korvo::GameState* state = states != nullptr ? states->CurrentGameState() : nullptr;
    // With no state, or one of neither class below, these keys stay as constructed and still go to
    // the labels, replacing the previous notice's texts.
    NotificationLocalisationKeys keys;
    if (dynamic_cast<const GameStates::LoadingError_NotificationState*>(state) != nullptr) {
        keys = loadingErrorKeys;
    } else if (dynamic_cast<const GameStates::AddNewPlayerError_NotificationState*>(state) != nullptr) {
        keys = addNewPlayerErrorKeys;
    }
    if (Korvo::UI::LabelHelper* title = titleLabelHelper.Get()) {
        title->SetLocalisationKey(keys.titleKey);
    }
    if (Korvo::UI::LabelHelper* ok = okLabelHelper.Get()) {
        ok->SetLocalisationKey(keys.okKey);
    }
}

void NotificationScreen::OnOkPressed() {
    // The state is looked up at the press rather than remembered from the showing, and a null
    // result drops the press.
    if (auto* state = CurrentStateIfInputAllowed<GameStates::NotificationState>(*this)) {
        state->OnOk();
    }
}

} // namespace Zemlo::UI
