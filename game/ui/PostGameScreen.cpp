/*
 * Plays the results sequence: the quiz score counts up from zero, four bonuses are revealed in
 * turn, and then the buttons appear. Each frame OnScreenUpdate first advances displayState and
 * then moves currentScore towards targetScore. ChangeDisplayState raises the target at each bonus,
 * and the next step waits for the count to catch up, so the two methods pace each other. Label
 * refresh handlers put the numbers into the localised texts. Coming back from the review skips
 * straight to the end, and the buttons do nothing before the Finished state.
 */
#include "game/ui/PostGameScreen.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/TextLabel.h"
#include "framework/audio/SFXSystem.h"
#include "framework/core/GameStateSystem.h"
#include "framework/core/Systems.h"
#include "framework/platform/PlatformSystem.h"
#include "framework/players/Player.h"
#include "framework/text/Formatting.h"
#include "game/services/AccessibilitySystem.h"
#include "framework/util/Easings.h"
#include "game/services/PrimarySaveGame.h"
#include "game/states/InGameState.h"
#include "game/states/PostGameState.h"
#include "game/states/ReviewState.h"
#include "game/ui/ModeLeaderboard.h"
#include "game/ui/TextPlaceholder.h"

namespace Zemlo::UI {

namespace {

// A missing sound system or an unassigned sound simply means silence, so callers pass their
// references unchecked.
void PlaySFX(Korvo::Audio::SFXConfig* sfx, float delay = 0.0f) {
    auto* system = Korvo::Systems::Get<Korvo::Audio::SFXSystem>();
    if (system != nullptr && sfx != nullptr) {
        system->PlayOneShot(sfx, delay);
    }
}

Korvo::Language::LocalisationKey RandomKey(const std::vector<Korvo::Language::LocalisationKey>& keys) {
    if (keys.empty()) {
        return {};
    }
    // The upper bound is the key count, which relies on RandomRange leaving it out: three keys
    // give index 0, 1 or 2.
    return keys[static_cast<std::size_t>(Engine::Random::RandomRange(0, static_cast<int>(keys.size())))];
}

// The score text: the label's icon, a no-break space, the number grouped in the current culture.
std::string ScoreText(std::int32_t score) { return "{1}\u00A0" + Korvo::Text::Formatting::FormatNumber(score); }

} // namespace

// Button handlers last as long as the screen; the label handlers are connected separately each
// time it is shown.
void PostGameScreen::Start() {
    if (Korvo::UI::KorvoButton* button = continueButton.Get()) {
        button->onClick.Add(this, &PostGameScreen::ContinueButtonPressed);
    }
    if (Korvo::UI::KorvoButton* button = leaderboardButton.Get()) {
        button->onClick.Add(this, &PostGameScreen::LeaderboardButtonPressed);
    }
    if (Korvo::UI::KorvoButton* button = reviewButton.Get()) {
        button->onClick.Add(this, &PostGameScreen::ReviewButtonPressed);
    }
}

void PostGameScreen::OnDestroy() {
    Screen::OnDestroy();
    // Needed when the screen is destroyed while visible; after a normal exit the labels are
    // already disconnected and this does nothing.
    ListenToLabels(false);
    if (Korvo::UI::KorvoButton* button = continueButton.Get()) {
        button->onClick.Remove(this, &PostGameScreen::ContinueButtonPressed);
    }
    if (Korvo::UI::KorvoButton* button = leaderboardButton.Get()) {
        button->onClick.Remove(this, &PostGameScreen::LeaderboardButtonPressed);
    }
    if (Korvo::UI::KorvoButton* button = reviewButton.Get()) {
        button->onClick.Remove(this, &PostGameScreen::ReviewButtonPressed);
    }
}

void PostGameScreen::OnScreenVisibilityStateDidChange(VisibilityState visibilityState) {
    ZemloScreen::OnScreenVisibilityStateDidChange(visibilityState);
    Korvo::GameStateSystem* states = GetGameStateSystem();
    if (visibilityState == VisibilityState::AnimatingIn && states != nullptr) {
        if (postGameState == nullptr) {
            // Looked up once and kept; OnHighScoreLabelRefreshed reads the previous high score
            // through it.
            postGameState = &states->GetState<GameStates::PostGameState>();
        }
        const GameStates::InGameState& inGame = states->GetState<GameStates::InGameState>();
        displayState = DisplayState::InitialCountUp;
        timeOfLastDisplayStateChange = Engine::Time::GameTime();
        accumDelay = 0.0f;
        // Starts without the bonuses, which ChangeDisplayState adds one at a time.
        targetScore = inGame.GetCurrentScoreExcludingBonuses();
        if (Korvo::UI::LabelHelper* title = wellDoneLabel.Get()) {
            title->SetLocalisationKey(RandomKey(targetScore > 0 ? didScoreTitleKeys : didntScoreTitleKeys));
        }
        currentScore = 0.0f;
        scoreAtLastSFX = 0.0f;
        ShowScore(0);
        // Must come before the refresh below, or the high score text would keep its unfilled
        // placeholder.
        ListenToLabels(true);
        if (Korvo::UI::LabelHelper* highScore = highScoreLabel.Get()) {
            highScore->Refresh();
        }
        // Tells each row in advance whether its bonus was earned. Completion goes by the quiz's
        // flag, the other three by whether they award more than zero points.
        const std::pair<PostGameScreenBonusContainer*, bool> rows[] = {
            {fastAnswersBonusContainer.Get(), inGame.FastAnswersBonusPointsToAward() > 0},
            {fiveInARowBonusContainer.Get(), inGame.FiveInARowBonusPointsToAward() > 0},
            {completionBonusContainer.Get(), inGame.didCompleteAllQuestions},
            {noLivesLostBonusContainer.Get(), inGame.NoLivesLostBonusPointsToAward() > 0},
        };
        for (const auto& [row, earned] : rows) {
            if (row != nullptr) {
                row->Setup(earned);
            }
        }
        if (Engine::Animator* buttons = buttonContainer.Get()) {
            buttons->SetBool("isVisible", false);
            // Starting the clip at its end hides the buttons at once, with no visible exit
            // animation.
            buttons->Play("AnimateOut", 0, 1.0f);
        }
        if (Korvo::UI::KorvoButton* review = reviewButton.Get()) {
            // Review is offered only if at least one question was missed.
            review->GetGameObject().SetActive(!inGame.missedQuestions.empty());
        }
        // The quiz was already counted up before the review, so the final result is shown
        // directly, without confetti or intro sound. This has to follow the resets above, since
        // ShowFinished overwrites the state and scores they set.
        if (dynamic_cast<const GameStates::ReviewState*>(states->PreviousGameState()) != nullptr) {
            ShowFinished();
        } else if (targetScore > 0) {
            if (Engine::ParticleSystem* particles = bgParticles.Get()) {
                if (AccessibilitySystem::ReducesMotion()) {
                    // With reduced motion a single small burst replaces the running effect, and
                    // particles left from an earlier showing are cleared first.
                    particles->Clear();
                    particles->Emit(ReducedConfettiCount);
                } else {
                    // Runs the effect 30 seconds ahead from a restart, so the confetti is already
                    // spread out when the screen appears.
                    particles->Simulate(30.0f, true, true);
                }
            }
            // Waits out the transition before the sound starts.
            PlaySFX(introSFX.Get(), TransitionInDelayTime + IntroSFXDelay);
        }
    } else if (visibilityState == VisibilityState::NotVisible) {
        ListenToLabels(false);
        if (Engine::ParticleSystem* particles = bgParticles.Get()) {
            particles->Stop(true, false);
        }
    }
}

// Jumps to the end of the sequence. It uses the game state system without a check, so the caller
// must have made sure that there is one.
void PostGameScreen::ShowFinished() {
    const GameStates::InGameState& inGame = GetGameStateSystem()->GetState<GameStates::InGameState>();
    targetScore = inGame.GetCurrentScoreIncludingBonuses();
    // With the count equal to its target, UpdateCount has nothing left to do.
    currentScore = static_cast<float>(targetScore);
    ShowScore(targetScore);
    if (Korvo::UI::LabelHelper* highScore = highScoreLabel.Get()) {
        highScore->Refresh();
    }
    for (const auto& row : {fastAnswersBonusContainer, fiveInARowBonusContainer, completionBonusContainer, noLivesLostBonusContainer}) {
        if (PostGameScreenBonusContainer* container = row.Get()) {
            container->SetVisible(true);
        }
    }
    displayState = DisplayState::Finished;
    if (Engine::Animator* buttons = buttonContainer.Get()) {
        buttons->SetBool("isVisible", true);
    }
}

// The state goes first so that a target raised in this frame starts counting in the same frame; a
// count that ends in this frame is noticed in the next one.
void PostGameScreen::OnScreenUpdate() {
    UpdateDisplayState();
    UpdateCount();
}

void PostGameScreen::UpdateDisplayState() {
    // Rounded up as in UpdateCount, so both agree on when the target is reached: 99.2 already
    // counts as 100.
    const auto shown = static_cast<std::int32_t>(std::ceil(currentScore));
    if (displayState == DisplayState::InitialCountUp) {
        // No waiting time applies here. A score of zero is at its target from the start, so the
        // first bonus follows on the first update.
        if (shown >= targetScore) {
            ChangeDisplayState(DisplayState::FastAnswersBonus);
        }
    } else if (displayState != DisplayState::Finished) {
        // A bonus step lasts at least MinStepDuration and until the count has caught up. Only then
        // does the settling time start to add up, which leaves a short rest on the finished
        // number.
        if (Engine::Time::GameTime() - timeOfLastDisplayStateChange > MinStepDuration && shown >= targetScore) {
            accumDelay += Engine::Time::DeltaTime();
            if (accumDelay >= SettleTime) {
                accumDelay = 0.0f;
                // Moves on by adding one, so DisplayState must list the steps in their order of
                // appearance, with Finished right after the last bonus.
                ChangeDisplayState(static_cast<DisplayState>(static_cast<std::int32_t>(displayState) + 1));
            }
        }
    }
}

// Enters a step, restarts its clock and, for a bonus, sets the running total to count to. With a
// quiz score of 100 and bonuses of 20, 10, 50 and 30, the targets are 120, 130, 180 and 210. A new
// bonus must be added to the sums of the steps after it as well.
void PostGameScreen::ChangeDisplayState(DisplayState state) {
    displayState = state;
    timeOfLastDisplayStateChange = Engine::Time::GameTime();
    Korvo::GameStateSystem* states = GetGameStateSystem();
    if (states == nullptr) {
        return;
    }
    const GameStates::InGameState& inGame = states->GetState<GameStates::InGameState>();
    const std::int32_t quizScore = inGame.GetCurrentScoreExcludingBonuses();
    const std::int32_t fast = inGame.FastAnswersBonusPointsToAward();
    const std::int32_t five = inGame.FiveInARowBonusPointsToAward();
    const std::int32_t completion = inGame.CompletionBonusPointsToAward();
    const std::int32_t noLivesLost = inGame.NoLivesLostBonusPointsToAward();
    switch (state) {
    case DisplayState::FastAnswersBonus:
        RevealBonus(fastAnswersBonusContainer.Get(), fast > 0, quizScore + fast);
        break;
    case DisplayState::FiveInARowBonus:
        RevealBonus(fiveInARowBonusContainer.Get(), five > 0, quizScore + fast + five);
        break;
    case DisplayState::CompletionBonus:
        RevealBonus(completionBonusContainer.Get(), inGame.didCompleteAllQuestions, quizScore + fast + five + completion);
        break;
    case DisplayState::NoLivesLostBonus:
        RevealBonus(noLivesLostBonusContainer.Get(), noLivesLost > 0, quizScore + fast + five + completion + noLivesLost);
        break;
    case DisplayState::Finished:
        if (Engine::Animator* buttons = buttonContainer.Get()) {
            buttons->SetBool("isVisible", true);
        }
        break;
    case DisplayState::InitialCountUp:
        break;
    }
}

// A missed bonus is revealed too, with its own sound. If the new target equals the old one, the
// count stays still and only the step's timing applies.
void PostGameScreen::RevealBonus(PostGameScreenBonusContainer* container, bool earned, std::int32_t newTargetScore) {
    PlaySFX(earned ? bonusGainedSFX.Get() : bonusMissedSFX.Get());
    if (container != nullptr) {
        container->SetVisible(true);
    }
    targetScore = newTargetScore;
}

// Moves the shown score part of the way to the target, by an eased share that depends on the frame
// time.
void PostGameScreen::UpdateCount() {
    if (static_cast<std::int32_t>(std::ceil(currentScore)) >= targetScore) {
        return;
    }
    currentScore = Korvo::Easings::Interpolate(currentScore, static_cast<float>(targetScore), CountUpRate * Engine::Time::DeltaTime(),
                                               Korvo::Easings::Functions::SineEaseOut);
    auto shown = static_cast<std::int32_t>(std::ceil(currentScore));
    // Corrects an overshoot: with a target of 100, a count of 100.3 would round up to 101, so both
    // values are set back to 100.
    if (shown > targetScore) {
        shown = targetScore;
        currentScore = static_cast<float>(targetScore);
    }
    ShowScore(shown);
    if (Korvo::UI::LabelHelper* highScore = highScoreLabel.Get()) {
        highScore->Refresh();
    }
    // The tick sounds only after the count has moved by more than one point since the last tick. A
    // jump of 50 points in one frame gives a single tick.
    if (std::abs(currentScore - scoreAtLastSFX) > 1.0f) {
        PlaySFX(scoreTickUpSFX.Get());
        scoreAtLastSFX = currentScore;
    }
}

void PostGameScreen::ShowScore(std::int32_t shown) {
    if (Korvo::UI::LabelHelper* label = currentScoreLabel.Get()) {
        label->SetLabelOriginalText(ScoreText(shown));
    }
}

bool PostGameScreen::IsPostGameCurrent() const {
    Korvo::GameStateSystem* states = GetGameStateSystem();
    // The cast of a null current state is null as well, so having no state counts as not being in
    // the post-game state.
    return states != nullptr && dynamic_cast<GameStates::PostGameState*>(states->CurrentGameState()) != nullptr;
}

void PostGameScreen::ContinueButtonPressed() {
    // Presses during the count are dropped. IsPostGameCurrent also proves that the game state
    // system exists, which is why the line below uses it unchecked; the other two button handlers
    // rely on the same test.
    if (!IsScreenInputAllowed() || displayState != DisplayState::Finished || !IsPostGameCurrent()) {
        return;
    }
    GetGameStateSystem()->GetState<GameStates::PostGameState>().ProceedToNextState();
}

void PostGameScreen::LeaderboardButtonPressed() {
    if (!IsScreenInputAllowed() || displayState != DisplayState::Finished || !IsPostGameCurrent()) {
        return;
    }
    ShowActiveModeLeaderboard(*GetGameStateSystem());
}

void PostGameScreen::ReviewButtonPressed() {
    if (!IsScreenInputAllowed() || displayState != DisplayState::Finished || !IsPostGameCurrent()) {
        return;
    }
    GetGameStateSystem()->GetState<GameStates::PostGameState>().ShowReview();
}

void PostGameScreen::ListenToLabels(bool listen) {
    // Ignores a repeated request, so showing the screen again or destroying it after it was hidden
    // neither doubles a handler nor removes one twice.
    if (listen == listening) {
        return;
    }
    listening = listen;
    if (Korvo::UI::LabelHelper* label = highScoreLabel.Get()) {
        if (listen) {
            label->onLabelDidRefresh.Add(this, &PostGameScreen::OnHighScoreLabelRefreshed);
        } else {
            label->onLabelDidRefresh.Remove(this, &PostGameScreen::OnHighScoreLabelRefreshed);
        }
    }
    for (const auto& row : {fastAnswersBonusContainer, fiveInARowBonusContainer, completionBonusContainer, noLivesLostBonusContainer}) {
        Korvo::UI::LabelHelper* label = row.Get() != nullptr ? row->label.Get() : nullptr;
        if (label == nullptr) {
            continue;
        }
        if (listen) {
            label->onLabelDidRefresh.Add(this, &PostGameScreen::OnBonusLabelRefreshed);
        } else {
            label->onLabelDidRefresh.Remove(this, &PostGameScreen::OnBonusLabelRefreshed);
        }
    }
}

// Shows the larger of the previous high score and the running count. With a previous best of 80, a
// count of 50 shows 80 and a count of 95 shows 95, so a new record climbs along with the score.
void PostGameScreen::OnHighScoreLabelRefreshed(Korvo::UI::LabelHelper& label) {
    Engine::TextLabel* text = label.Label();
    if (text == nullptr || GetVisibilityState() == VisibilityState::NotVisible || postGameState == nullptr) {
        return;
    }
    const auto shown = static_cast<std::int64_t>(std::ceil(currentScore));
    const std::int64_t highScore = std::max<std::int64_t>(postGameState->previousHighScore, shown);
    // If the replacement returns no text, the label keeps what it has.
    text->SetText(ReplaceTextPlaceholder(text->Text(), "%i", Korvo::Text::Formatting::FormatNumber(highScore), text->RightToLeft()).value_or(text->Text()));
}

// One handler serves all four bonus labels and finds its step by comparing the label's address
// with the one in each row.
void PostGameScreen::OnBonusLabelRefreshed(Korvo::UI::LabelHelper& label) {
    Engine::TextLabel* text = label.Label();
    if (text == nullptr) {
        return;
    }
    for (const DisplayState step : {DisplayState::FastAnswersBonus, DisplayState::FiveInARowBonus, DisplayState::CompletionBonus,
                                    DisplayState::NoLivesLostBonus}) {
        const PostGameScreenBonusContainer* row = Container(step);
        if (row != nullptr && row->label.Get() == &label) {
            text->SetText(ReplaceTextPlaceholder(text->Text(), "{2}", Korvo::Text::Formatting::FormatNumber(BonusPoints(step)),
                                             text->RightToLeft()).value_or(text->Text()));
            return;
        }
    }
}

// Gives null for the two states without a row, the initial count and Finished, and also for a row
// that is not assigned.
PostGameScreenBonusContainer* PostGameScreen::Container(DisplayState state) const {
    switch (state) {
    case DisplayState::FastAnswersBonus:
        return fastAnswersBonusContainer.Get();
    case DisplayState::FiveInARowBonus:
        return fiveInARowBonusContainer.Get();
    case DisplayState::CompletionBonus:
        return completionBonusContainer.Get();
    case DisplayState::NoLivesLostBonus:
        return noLivesLostBonusContainer.Get();
    default:
        return nullptr;
    }
}

// Zero covers both a missing game state system and a state that has no bonus.
std::int32_t PostGameScreen::BonusPoints(DisplayState state) const {
    Korvo::GameStateSystem* states = GetGameStateSystem();
    if (states == nullptr) {
        return 0;
    }
    const GameStates::InGameState& inGame = states->GetState<GameStates::InGameState>();
    switch (state) {
    case DisplayState::FastAnswersBonus:
        return inGame.FastAnswersBonusPointsToAward();
    case DisplayState::FiveInARowBonus:
        return inGame.FiveInARowBonusPointsToAward();
    case DisplayState::CompletionBonus:
        return inGame.CompletionBonusPointsToAward();
    case DisplayState::NoLivesLostBonus:
        return inGame.NoLivesLostBonusPointsToAward();
    default:
        return 0;
    }
}

} // namespace Zemlo::UI
