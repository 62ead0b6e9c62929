/*
 * Keeps the backdrop in step with the game state and the quiz's phase. When the screen animates in
 * it picks the picture, subscribes to both kinds of change and applies the current state by hand;
 * when it animates out it unsubscribes. Both handlers clear the animator's tints before setting
 * the one that applies, so tints don't pile up.
 */
#include "game/ui/InGameScreen_Backgrounds.h"

#include "framework/core/GameStateSystem.h"
#include "framework/core/Systems.h"
#include "game/quiz/Regions.h"
#include "game/states/AreYouSureState.h"
#include "game/states/DailyScoreTargetState.h"
#include "game/states/InGameState.h"
#include "game/states/LoadingToBackendState.h"
#include "game/states/PauseState.h"
#include "game/states/PostGameState.h"
#include "game/states/PreGameState.h"
#include "game/states/RegionSelectState.h"
#include "game/states/ReviewState.h"

namespace Zemlo::UI {

// Decided afresh from the current state's type on each call, with nothing remembered. Without the
// state system the screen isn't forced to show.
bool InGameScreen_Backgrounds::GetIsCurrentlyForcedVisible() const {
    Korvo::GameStateSystem* states = Korvo::Systems::Get<Korvo::GameStateSystem>();
    if (states == nullptr) {
        return false;
    }
    const Korvo::GameState* state = states->CurrentGameState();
    const bool loading = dynamic_cast<const GameStates::LoadingToBackendState*>(state) != nullptr ||
                         dynamic_cast<const GameStates::PreGameState*>(state) != nullptr;
    // Asks the registered in-game state rather than the current one, because the mode matters
    // while a loading state is current too.
    if (states->GetState<GameStates::InGameState>().IsGlobeMode()) {
        return loading;
    }
    return loading || dynamic_cast<const GameStates::InGameState*>(state) != nullptr ||
           dynamic_cast<const GameStates::PauseState*>(state) != nullptr ||
           dynamic_cast<const GameStates::AreYouSureState*>(state) != nullptr ||
           dynamic_cast<const GameStates::PostGameState*>(state) != nullptr ||
           dynamic_cast<const GameStates::DailyScoreTargetState*>(state) != nullptr ||
           dynamic_cast<const GameStates::ReviewState*>(state) != nullptr;
}

void InGameScreen_Backgrounds::OnDestroy() {
    Screen::OnDestroy();
    // Covers a screen destroyed while still showing, which would otherwise leave its handlers
    // registered.
    Unsubscribe();
}

void InGameScreen_Backgrounds::OnScreenVisibilityStateDidChange(VisibilityState visibilityState) {
    if (visibilityState == VisibilityState::AnimatingIn) {
        ChoosePicture();
        Subscribe();
        if (Korvo::GameStateSystem* states = GetGameStateSystem()) {
            // The subscription reports only later changes, so the state already current is applied
            // here.
            OnGameStateDidChange(states->CurrentGameState());
        }
    } else if (visibilityState == VisibilityState::AnimatingOut) {
        Unsubscribe();
    }
}

// The key is the mode's identifier, with the regional modes sharing one entry. With no active
// mode, region selection also takes the regional picture and other states the front end's.
void InGameScreen_Backgrounds::ChoosePicture() {
    Engine::Image* image = picture.Get();
    Korvo::GameStateSystem* states = Korvo::Systems::Get<Korvo::GameStateSystem>();
    if (image == nullptr || states == nullptr) {
        return;
    }
    const GameMode* mode = states->GetState<GameStates::InGameState>().activeGameMode.get();
    std::string key;
    if (mode == nullptr) {
        key = dynamic_cast<const GameStates::RegionSelectState*>(states->CurrentGameState()) != nullptr ? "regions" : "frontend";
    } else {
        key = dynamic_cast<const GameModes::Regions*>(mode) != nullptr ? "regions" : mode->GUID().GUID;
    }
    // A key without a picture switches the image off, so neither the previous mode's picture nor
    // an empty image is left showing.
    const auto found = pictures.find(key);
    image->SetSprite(found != pictures.end() ? found->second : nullptr);
    image->SetEnabled(found != pictures.end());
}

void InGameScreen_Backgrounds::Subscribe() {
    Korvo::GameStateSystem* states = Korvo::Systems::Get<Korvo::GameStateSystem>();
    // The flag keeps a second animation in from adding the handlers twice, which would make each
    // change arrive twice.
    if (subscribed || states == nullptr) {
        return;
    }
    states->GetState<GameStates::InGameState>().onQuizStateChanged.Add(this, &InGameScreen_Backgrounds::OnQuizStateChanged);
    states->onGameStateDidChange.Add(this, &InGameScreen_Backgrounds::OnGameStateDidChange);
    subscribed = true;
}

void InGameScreen_Backgrounds::Unsubscribe() {
    Korvo::GameStateSystem* states = Korvo::Systems::Get<Korvo::GameStateSystem>();
    if (!subscribed || states == nullptr) {
        return;
    }
    states->GetState<GameStates::InGameState>().onQuizStateChanged.Remove(this, &InGameScreen_Backgrounds::OnQuizStateChanged);
    states->onGameStateDidChange.Remove(this, &InGameScreen_Backgrounds::OnGameStateDidChange);
    subscribed = false;
}

void InGameScreen_Backgrounds::ClearTints() {
    if (Engine::Animator* animator = background.Get()) {
        // These animator flags hold their value until told otherwise, so the old ones must be
        // lowered before a new one is raised.
        for (const char* tint : {"isDark", "isQuestionFocus", "IsCorrectAnswer", "IsWrongAnswer"}) {
            animator->SetBool(tint, false);
        }
    }
}

void InGameScreen_Backgrounds::OnGameStateDidChange(Korvo::GameState* state) {
    ClearTints();
    // Only the results and review states darken the backdrop here; during play, OnQuizStateChanged
    // sets the tint.
    const bool dark = dynamic_cast<const GameStates::PostGameState*>(state) != nullptr ||
                      dynamic_cast<const GameStates::DailyScoreTargetState*>(state) != nullptr ||
                      dynamic_cast<const GameStates::ReviewState*>(state) != nullptr;
    if (Engine::Animator* animator = background.Get()) {
        animator->SetBool("isDark", dark);
    }
    if (Engine::Animator* animator = progressIcon.Get()) {
        // Written on each state change, so the spinner goes away by itself when the loading state
        // is left.
        animator->SetBool("isVisible", dynamic_cast<const GameStates::LoadingToBackendState*>(state) != nullptr);
    }
}

void InGameScreen_Backgrounds::OnQuizStateChanged(QuizState newState) {
    Korvo::GameStateSystem* states = Korvo::Systems::Get<Korvo::GameStateSystem>();
    Engine::Animator* animator = background.Get();
    if (states == nullptr || animator == nullptr) {
        return;
    }
    auto& inGame = states->GetState<GameStates::InGameState>();
    // Skips a change that the in-game state doesn't confirm as its current phase, so a late notice
    // can't put an outdated tint over a newer one.
    if (!inGame.IsCurrentQuizState(newState)) {
        return;
    }
    ClearTints();
    switch (newState) {
    case QuizState::ShowingQuestion:
    // Showing and waiting share one tint, so the focus carries on unbroken from the first phase to
    // the second.
    case QuizState::WaitingForUserResponse:
        animator->SetBool("isQuestionFocus", true);
        break;
    case QuizState::ShowingAnswer:
        animator->SetBool(inGame.WasLastQuestionAnsweredCorrectly() ? "IsCorrectAnswer" : "IsWrongAnswer", true);
        break;
    case QuizState::GameOver:
        // The same flag that OnGameStateDidChange raises for the results, so the shade is already
        // up when they arrive.
        animator->SetBool("isDark", true);
        break;
    default:
        break;
    }
}

} // namespace Zemlo::UI
