/*
 * Runs the age question on a scroller whose index is itself the age. Start connects the arrows,
 * the label callback and Confirm, and OnDestroy disconnects them. Scrolling reaches RefreshConfirm
 * through the label callback, which keeps Confirm in step with the index, and a press hands the
 * game state only whether the limit is reached, not the age.
 */
#include "game/ui/NeutralUserAgeRequestScreen.h"

#include <string>

#include "framework/core/GameStateSystem.h"
#include "framework/ui/LabelHelper.h"
#include "game/states/NeutralUserAgeRequestState.h"

namespace Zemlo::UI {

void NeutralUserAgeRequestScreen::Awake() {
    Screen::Awake();
    if (Korvo::UI::KorvoScroller* scroller = ageScroller.Get()) {
        // Index 0 doubles as the unanswered state, so starting there makes the player scroll
        // before confirming.
        scroller->startIndex = 0;
        scroller->numOfContents = NumOfAges;
        // A remembered index would bring back an earlier visit's age as if it had just been
        // chosen.
        scroller->rememberStartIndexAcrossScreens = false;
    }
}

void NeutralUserAgeRequestScreen::Start() {
    if (Korvo::UI::KorvoScroller* scroller = ageScroller.Get()) {
        scroller->onLabelNeedsUpdate.Add(this, &NeutralUserAgeRequestScreen::OnAgeLabelNeedsUpdate);
        if (Korvo::UI::KorvoButton* previous = scroller->prevButton.Get()) {
            previous->onClick.Add(this, &NeutralUserAgeRequestScreen::OnPreviousPressed);
        }
        if (Korvo::UI::KorvoButton* next = scroller->nextButton.Get()) {
            next->onClick.Add(this, &NeutralUserAgeRequestScreen::OnNextPressed);
        }
    }
    if (Korvo::UI::KorvoButton* confirm = confirmButton.Get()) {
        confirm->onClick.Add(this, &NeutralUserAgeRequestScreen::OnConfirmButtonPressed);
    }
}

void NeutralUserAgeRequestScreen::OnDestroy() {
    Screen::OnDestroy();
    if (Korvo::UI::KorvoScroller* scroller = ageScroller.Get()) {
        // Removal repeats the object and method pairs given in Start, and each control is looked
        // up again because it may already be gone.
        scroller->onLabelNeedsUpdate.Remove(this, &NeutralUserAgeRequestScreen::OnAgeLabelNeedsUpdate);
        if (Korvo::UI::KorvoButton* previous = scroller->prevButton.Get()) {
            previous->onClick.Remove(this, &NeutralUserAgeRequestScreen::OnPreviousPressed);
        }
        if (Korvo::UI::KorvoButton* next = scroller->nextButton.Get()) {
            next->onClick.Remove(this, &NeutralUserAgeRequestScreen::OnNextPressed);
        }
    }
    if (Korvo::UI::KorvoButton* confirm = confirmButton.Get()) {
        confirm->onClick.Remove(this, &NeutralUserAgeRequestScreen::OnConfirmButtonPressed);
    }
}

void NeutralUserAgeRequestScreen::OnAgeLabelNeedsUpdate(int index, Korvo::UI::LabelHelper* label) {
    if (label != nullptr) {
        label->SetLabelOriginalText(std::to_string(index));
    }
    // This runs even without a label, since Confirm depends on the scroller's index and not on the
    // text.
    RefreshConfirm();
}

void NeutralUserAgeRequestScreen::OnScreenVisibilityStateDidChange(VisibilityState visibilityState) {
    ZemloScreen::OnScreenVisibilityStateDidChange(visibilityState);
    // Showing gave the buttons back the flags they had when the screen last left.
    if (visibilityState == VisibilityState::Visible) {
        RefreshConfirm();
    }
}

void NeutralUserAgeRequestScreen::RefreshConfirm() {
    // No age is not an answer: Confirm looks and acts disabled until one is chosen.
    Korvo::UI::KorvoButton* confirm = confirmButton.Get();
    const Korvo::UI::KorvoScroller* scroller = ageScroller.Get();
    // Before the screen is fully visible the button is left alone, because showing would overwrite
    // the flag; the change to Visible then calls this again.
    if (confirm != nullptr && scroller != nullptr && GetVisibilityState() == VisibilityState::Visible) {
        confirm->SetInteractable(scroller->CurrentIndex() != 0);
    }
}

void NeutralUserAgeRequestScreen::OnPreviousPressed() {
    if (Korvo::UI::KorvoScroller* scroller = ageScroller.Get()) {
        scroller->DoScrollLeft();
    }
}

void NeutralUserAgeRequestScreen::OnNextPressed() {
    if (Korvo::UI::KorvoScroller* scroller = ageScroller.Get()) {
        scroller->DoScrollRight();
    }
}

void NeutralUserAgeRequestScreen::OnConfirmButtonPressed() {
    const Korvo::UI::KorvoScroller* scroller = ageScroller.Get();
    Korvo::GameStateSystem* states = GetGameStateSystem();
    // The button's disabled look is not the only guard: this method is public, so input
    // permission, a chosen age and the current state are all checked before answering.
    if (scroller == nullptr || states == nullptr || !IsScreenInputAllowed() || scroller->CurrentIndex() == 0 ||
        dynamic_cast<GameStates::NeutralUserAgeRequestState*>(states->CurrentGameState()) == nullptr) {
        return;
    }
    // Age 15 passes false and 16 passes true.
    states->GetState<GameStates::NeutralUserAgeRequestState>().ProceedToNextState(scroller->CurrentIndex() >= FirstAgeOverTheLimit);
}

} // namespace Zemlo::UI
