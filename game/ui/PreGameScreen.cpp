/*
 * Fills the screen from the game mode active in InGameState each time it starts animating in, and
 * hands button presses to PreGameState. The high score takes two steps: ShowActiveGameMode stores
 * the number, then refreshes the label, whose refresh event writes the number into the text. That
 * way a later refresh of the label gets the same number again.
 */
#include "game/ui/PreGameScreen.h"

#include "engine/render/TextLabel.h"
#include "framework/core/GameStateSystem.h"
#include "framework/audio/MusicSystem.h"
#include "framework/core/Systems.h"
#include "game/quiz/GameMode.h"
#include "game/quiz/Regions.h"
#include "game/services/MissedQuestionHistory.h"
#include "game/services/PrimarySaveGame.h"
#include "game/services/ZemloSaveGame.h"
#include "game/states/InGameState.h"
#include "game/states/PreGameState.h"
#include "game/ui/NumberPlaceholder.h"

namespace Zemlo::UI {

void PreGameScreen::Start() {
    if (Korvo::UI::KorvoButton* play = playButton.Get()) {
        play->onClick.Add(this, &PreGameScreen::OnPlayPressed);
    }
    if (Korvo::UI::KorvoButton* review = reviewButton.Get()) {
        review->onClick.Add(this, &PreGameScreen::OnReviewPressed);
    }
    if (Korvo::UI::KorvoButton* back = backButton.Get()) {
        back->onClick.Add(this, &PreGameScreen::OnBackPressed);
    }
    if (Korvo::UI::LabelHelper* label = highScore.Get()) {
        label->onLabelDidRefresh.Add(this, &PreGameScreen::OnHighScoreRefreshed);
    }
}

void PreGameScreen::OnDestroy() {
    // Every subscription made in Start is removed below with the same object and method, so that
    // no button or label calls into a destroyed screen.
    Screen::OnDestroy();
    if (Korvo::UI::KorvoButton* play = playButton.Get()) {
        play->onClick.Remove(this, &PreGameScreen::OnPlayPressed);
    }
    if (Korvo::UI::KorvoButton* review = reviewButton.Get()) {
        review->onClick.Remove(this, &PreGameScreen::OnReviewPressed);
    }
    if (Korvo::UI::KorvoButton* back = backButton.Get()) {
        back->onClick.Remove(this, &PreGameScreen::OnBackPressed);
    }
    if (Korvo::UI::LabelHelper* label = highScore.Get()) {
        label->onLabelDidRefresh.Remove(this, &PreGameScreen::OnHighScoreRefreshed);
    }
}

void PreGameScreen::OnScreenVisibilityStateDidChange(VisibilityState visibilityState) {
    ZemloScreen::OnScreenVisibilityStateDidChange(visibilityState);
    // Runs at the start of the transition, so the mode's details are in place while the screen
    // comes in.
    if (visibilityState == VisibilityState::AnimatingIn) {
        ShowActiveGameMode();
    }
}

void PreGameScreen::ShowActiveGameMode() {
    Korvo::GameStateSystem* states = GetGameStateSystem();
    const GameMode* mode = states != nullptr ? states->GetState<GameStates::InGameState>().activeGameMode.get() : nullptr;
    // With no active mode the screen keeps whatever it showed before.
    if (mode == nullptr) {
        return;
    }
    // The practice toggle keeps its value across visits and modes.
    const std::string guid = mode->GUID().GUID;
    previousGameModeGUID = guid;
    if (GameHeader* header = gameHeader.Get()) {
        header->SetToGameMode(*mode);
    }
    // Any mode derived from Regions looks up the shared "regions" entry, others their own GUID. A
    // mode without a track makes no call, so the music is left as it is.
    const auto track = gameModeMusics.find(dynamic_cast<const GameModes::Regions*>(mode) != nullptr ? std::string("regions") : guid);
    if (track != gameModeMusics.end() && track->second) {
        if (auto* musicSystem = Korvo::Systems::Get<Korvo::Audio::MusicSystem>()) {
            musicSystem->Play(track->second.Get());
        }
    }
    if (Korvo::UI::KorvoButton* review = reviewButton.Get()) {
        review->GetGameObject().SetActive(!MissedQuestionHistory::KeptFor(guid).empty());
    }
    // Cleared first, so a mode with no saved entry shows 0 instead of the score of the mode shown
    // before it.
    shownHighScore = 0;
    if (const std::shared_ptr<ZemloSaveGame> saveGame = PrimarySaveGame::Get(); saveGame && saveGame->gameModeSavedData) {
        if (ZemloSaveGame::GameModeSavedData saved; saveGame->gameModeSavedData->TryGetValue(guid, saved)) {
            shownHighScore = saved.highScore;
        }
    }
    // Must come after shownHighScore is set, because the refresh runs OnHighScoreRefreshed, which
    // reads it.
    if (Korvo::UI::LabelHelper* label = highScore.Get()) {
        label->Refresh();
    }
}

void PreGameScreen::OnHighScoreRefreshed(Korvo::UI::LabelHelper& label) {
    if (Engine::TextLabel* text = label.Label()) {
        // The replacement works on the text the refresh has just produced, which holds the
        // placeholder again.
        text->SetText(ReplaceNumberPlaceholder(text->Text(), shownHighScore, text->RightToLeft()));
    }
}

void PreGameScreen::OnReviewPressed() {
    if (Korvo::GameStateSystem* states = GetGameStateSystem()) {
        states->GetState<GameStates::PreGameState>().ReviewKeptMistakes();
    }
}

void PreGameScreen::OnPlayPressed() {
    if (Korvo::GameStateSystem* states = GetGameStateSystem()) {
        const Engine::Toggle* toggle = practiceToggle.Get();
        // A screen without the toggle starts a normal game, as if practice were off.
        states->GetState<GameStates::PreGameState>().ProceedToNextState(toggle != nullptr && toggle->IsOn());
    }
}

void PreGameScreen::OnBackPressed() {
    if (Korvo::GameStateSystem* states = GetGameStateSystem()) {
        states->GetState<GameStates::PreGameState>().GoBackToPreviousState();
    }
}

} // namespace Zemlo::UI
