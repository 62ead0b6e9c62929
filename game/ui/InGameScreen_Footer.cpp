/*
 * Draws the running score, streak multiplier and lives of a round, and offers pausing by button or
 * Escape. Quiz events mostly start short delays or tint a panel; Update then runs the delays down,
 * counts the score up and fades the tints back to white, reading totals from Quiz rather than
 * summing event values. Events are held only from the screen animating in until it animates out or
 * is destroyed, and Update does nothing outside that span. The numbers last shown are kept so that
 * labels and sounds react to changes, and they survive a trip through the pause menu.
 */
#include "game/ui/InGameScreen_Footer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "framework/audio/MusicSystem.h"
#include "framework/audio/SFXSystem.h"
#include "framework/core/GameStateSystem.h"
#include "framework/core/Systems.h"
#include "framework/text/Formatting.h"
#include "framework/util/Easings.h"
#include "game/quiz/Quiz.h"
#include "game/quiz/Regions.h"
#include "game/services/AccessibilitySystem.h"
#include "game/states/InGameState.h"
#include "game/states/PauseState.h"

namespace Zemlo::UI {

namespace {

// Keeps the multiplication sign and the number on one line.
constexpr const char* NBSP = "\u00A0";
constexpr Engine::Color Green{0, 1, 0, 1};
constexpr Engine::Color Red{1, 0, 0, 1};
constexpr Engine::Color White{1, 1, 1, 1};

void PlaySound(Korvo::Audio::SFXConfig* sound) {
    auto* sfx = Korvo::Systems::Get<Korvo::Audio::SFXSystem>();
    if (sfx != nullptr && sound != nullptr) {
        sfx->PlayOneShot(sound, 0);
    }
}

void FadeToWhite(Engine::Image* image, float t) {
    if (image == nullptr) {
        return;
    }
    const Engine::Color c = image->GetColor();
    if (c.r == 1 && c.g == 1 && c.b == 1 && c.a == 1) {
        return;
    }
    image->SetColor({c.r + (1 - c.r) * t, c.g + (1 - c.g) * t, c.b + (1 - c.b) * t, c.a + (1 - c.a) * t});
}

} // namespace

void InGameScreen_Footer::PlayModeMusic(const std::map<std::string, Engine::Ref<Korvo::Audio::MusicConfig>>& table) {
    auto* states = Korvo::Systems::Get<Korvo::GameStateSystem>();
    auto* musicSystem = Korvo::Systems::Get<Korvo::Audio::MusicSystem>();
    const GameMode* mode = states != nullptr ? states->GetState<GameStates::InGameState>().activeGameMode.get() : nullptr;
    if (mode == nullptr || musicSystem == nullptr) {
        return;
    }
    // All modes derived from Regions share one table entry; any other mode is looked up by its own
    // GUID. Without an entry, or with an empty one, the music is left as it is.
    const std::string key = dynamic_cast<const GameModes::Regions*>(mode) != nullptr ? "regions" : mode->GUID().GUID;
    const auto found = table.find(key);
    if (found != table.end() && found->second.Get() != nullptr) {
        musicSystem->Play(found->second.Get());
    }
}

GameStates::InGameState* InGameScreen_Footer::InGame() const {
    Korvo::GameStateSystem* states = Korvo::Systems::Get<Korvo::GameStateSystem>();
    return states != nullptr ? &states->GetState<GameStates::InGameState>() : nullptr;
}

// False in practice mode and whenever another state, such as the pause menu, is the current one.
bool InGameScreen_Footer::GetIsCurrentlyForcedVisible() const {
    Korvo::GameStateSystem* states = Korvo::Systems::Get<Korvo::GameStateSystem>();
    const auto* inGame = states != nullptr ? dynamic_cast<const GameStates::InGameState*>(states->CurrentGameState()) : nullptr;
    return inGame != nullptr && !inGame->isPracticeModeEnabled;
}

void InGameScreen_Footer::Start() {
    if (Korvo::UI::KorvoButton* pause = pauseButton.Get()) {
        pause->onClick.Add(this, &InGameScreen_Footer::OnPausePressed);
    }
    // The map is enabled only in Subscribe, so Escape does nothing before the screen shows.
    // pauseKey points into the map and must not be used after pauseKeys is gone.
    pauseKeys = std::make_unique<Engine::InputActionMap>("PauseKeys");
    pauseKey = &pauseKeys->AddAction("Pause", Engine::InputActionType::Button);
    pauseKey->AddBinding("<Keyboard>/escape");
}

void InGameScreen_Footer::OnDestroy() {
    Screen::OnDestroy();
    // The handlers hold a raw pointer to this screen, so they have to go before it does, even if
    // it never animated out.
    Unsubscribe();
    if (Korvo::UI::KorvoButton* pause = pauseButton.Get()) {
        pause->onClick.Remove(this, &InGameScreen_Footer::OnPausePressed);
    }
}

void InGameScreen_Footer::OnScreenVisibilityStateDidChange(VisibilityState visibilityState) {
    if (visibilityState == VisibilityState::AnimatingIn) {
        Subscribe();
        ScoreRefreshDelayTime = 0;
        // A negative delay means nothing is pending; zero or more is still running down in Update.
        streakDelay = -1;
        livesDelay = -1;
        Korvo::GameStateSystem* states = Korvo::Systems::Get<Korvo::GameStateSystem>();
        // Coming back from the pause menu keeps the count where it stood. Any other entry starts
        // from 0, with -1 and 0 as shown values that a normal score or multiplier doesn't match,
        // so the labels are written afresh.
        if (states == nullptr || dynamic_cast<GameStates::PauseState*>(states->PreviousGameState()) == nullptr) {
            displayedScore = 0;
            shownScore = -1;
            lastTickScore = 0;
            shownMultiplier = 0;
        }
        RefreshLives();
        RefreshStreak();
        ShowScoreNumber(std::min(Quiz::GetCurrentScore(), static_cast<std::int32_t>(std::ceil(displayedScore))));
        PlayModeMusic(music);
    } else if (visibilityState == VisibilityState::AnimatingOut) {
        Unsubscribe();
    }
}

void InGameScreen_Footer::Subscribe() {
    // The flag keeps a repeated call from adding the handlers twice, and lets Unsubscribe run
    // again from OnDestroy without harm.
    if (subscribed) {
        return;
    }
    Quiz::OnScoreIncreased.Add(this, &InGameScreen_Footer::OnScoreIncreased);
    Quiz::OnLifeLost.Add(this, &InGameScreen_Footer::OnLifeLost);
    if (GameStates::InGameState* inGame = InGame()) {
        inGame->onQuizStateChanged.Add(this, &InGameScreen_Footer::OnQuizStateChanged);
    }
    if (pauseKeys) {
        pauseKeys->Enable();
        pauseKeyToken = pauseKey->performed.Add([this](const Engine::InputAction::CallbackContext&) { OnPausePressed(); });
    }
    subscribed = true;
}

void InGameScreen_Footer::Unsubscribe() {
    if (!subscribed) {
        return;
    }
    Quiz::OnScoreIncreased.Remove(this, &InGameScreen_Footer::OnScoreIncreased);
    Quiz::OnLifeLost.Remove(this, &InGameScreen_Footer::OnLifeLost);
    if (GameStates::InGameState* inGame = InGame()) {
        inGame->onQuizStateChanged.Remove(this, &InGameScreen_Footer::OnQuizStateChanged);
    }
    if (pauseKeys) {
        pauseKey->performed.Remove(pauseKeyToken);
        pauseKeys->Disable();
    }
    subscribed = false;
}

// The amount isn't needed, as RefreshScore reads the total. Points arriving during a count hold it
// again for the full delay.
void InGameScreen_Footer::OnScoreIncreased(std::int32_t) { ScoreRefreshDelayTime = TimeBeforeScoreCountsUp; }

void InGameScreen_Footer::OnLifeLost() {
    if (Engine::Image* background = livesBackground.Get()) {
        background->SetColor(Red);
    }
    // The streak changes at once, while the icon goes only after the delay, when RefreshLives
    // runs.
    RefreshStreak();
    livesDelay = LivesRefreshDelay;
}

void InGameScreen_Footer::OnQuizStateChanged(QuizState newState) {
    GameStates::InGameState* inGame = InGame();
    Korvo::GameStateSystem* states = Korvo::Systems::Get<Korvo::GameStateSystem>();
    // Skips a phase that is no longer the latest, which happens when another handler has already
    // moved the state on.
    if (inGame == nullptr || states == nullptr || states->CurrentGameState() != inGame || !inGame->IsCurrentQuizState(newState)) {
        return;
    }
    if (Engine::Animator* animator = livesPanelAnimator.Get()) {
        // Every phase other than a wrong answer's reveal hides the panel again.
        animator->SetBool("isVisible", newState == QuizState::ShowingAnswer && !inGame->WasLastQuestionAnsweredCorrectly());
    }
}

void InGameScreen_Footer::OnPausePressed() {
    GameStates::InGameState* inGame = InGame();
    Korvo::GameStateSystem* states = Korvo::Systems::Get<Korvo::GameStateSystem>();
    // Button and key both end here, so both obey the same limits: pausing works only while a
    // question waits for its answer and its timer is running.
    if (!IsScreenInputAllowed() || inGame == nullptr || states == nullptr || states->CurrentGameState() != inGame ||
        inGame->GetQuizState() != QuizState::WaitingForUserResponse || Quiz::IsTimerPaused()) {
        return;
    }
    inGame->ShowPauseMenu();
}

void InGameScreen_Footer::ShowScoreNumber(std::int32_t number) {
    shownScore = number;
    if (Korvo::UI::LabelHelper* label = scoreLabel.Get()) {
        label->SetLabelOriginalText(Korvo::Text::Formatting::FormatNumber(number));
    }
}

void InGameScreen_Footer::RefreshScore() {
    const float dt = Engine::Time::DeltaTime();
    if (ScoreRefreshDelayTime > 0) {
        ScoreRefreshDelayTime -= dt;
        if (ScoreRefreshDelayTime <= 0) {
            if (Engine::Image* background = scoreBackground.Get()) {
                background->SetColor(ScoreCountingColour);
            }
            // The streak's delay starts when the score begins to count, so the two changes are
            // seen one after the other.
            streakDelay = StreakRefreshDelay;
        }
        return;
    }
    const auto score = static_cast<float>(Quiz::GetCurrentScore());
    const float before = displayedScore;
    displayedScore = Korvo::Easings::Interpolate(displayedScore, score, dt * ScoreDrainAnimSpeed, Korvo::Easings::Functions::SineEaseOut);
    // Easing alone would only creep towards the total, so the last fraction is skipped: at 99.2 of
    // 100 the ceiling is already 100 and the count ends. A total below the shown value is taken
    // over at once.
    if (std::ceil(displayedScore) >= score) {
        displayedScore = score;
    }
    // The total as a float can round up once it passes 24 bits (16777219 becomes 16777220), so the
    // integer score caps the number.
    const auto number = std::min(Quiz::GetCurrentScore(), static_cast<std::int32_t>(std::ceil(displayedScore)));
    Engine::RectTransform* shaken = scoreBackground.Get() != nullptr ? scoreBackground->GetRectTransform() : nullptr;
    if (displayedScore != before) {
        if (number != shownScore) {
            ShowScoreNumber(number);
        }
        // Ticks only when at least two points from the last tick: after one at 10, 11 is silent
        // and 12 sounds.
        if (std::abs(number - lastTickScore) > 1) {
            lastTickScore = number;
            PlaySound(scoreTickSFX.Get());
        }
        if (shaken != nullptr && score > 0 && displayedScore > 0 && !AccessibilitySystem::ReducesMotion()) {
            // The shake dies down as the count nears its end: at 25 of 100 it reaches 0.75 of
            // scoreShakeAmount, at 100 none.
            const float angle = Engine::Random::Range(-scoreShakeAmount, scoreShakeAmount) * (1 - displayedScore / score);
            shaken->SetLocalRotation(Engine::Quaternion::Euler({0, 0, angle}));
        }
    } else if (shaken != nullptr) {
        // The first frame without a change puts the panel upright.
        shaken->SetLocalRotation(Engine::Quaternion::Identity());
    }
}

void InGameScreen_Footer::RefreshStreak() {
    GameStates::InGameState* inGame = InGame();
    const bool answeredRight = inGame != nullptr && inGame->WasLastQuestionAnsweredCorrectly();
    if (Engine::Image* background = streakBackground.Get(); background != nullptr) {
        // Must run before shownMultiplier is updated, because red depends on the old value: losing
        // a streak shown as 3 turns the panel red, while a miss at 1 leaves it white.
        background->SetColor(answeredRight ? Green : (shownMultiplier >= 2 ? Red : White));
    }
    const std::int32_t multiplier = Quiz::GetCurrentStreak() + 1;
    if (multiplier != shownMultiplier) {
        shownMultiplier = multiplier;
        if (Korvo::UI::LabelHelper* label = streakLabel.Get()) {
            label->SetLabelOriginalText(std::string("\u00D7") + NBSP + std::to_string(multiplier));
        }
        // A streak falling back to 1 changes the label silently.
        if (multiplier > 1) {
            PlaySound(streakSFX.Get());
        }
    }
}

void InGameScreen_Footer::RefreshLives() {
    const std::int32_t lives = Quiz::GetNumOfLivesRemaining();
    for (int i = 0; i < static_cast<int>(lifeIcons.size()); ++i) {
        LivesIcon* icon = lifeIcons[i].Get();
        if (icon == nullptr) {
            continue;
        }
        const bool visible = i < lives;
        // The sound belongs to an icon going from shown to hidden, so refreshing with unchanged
        // lives stays quiet.
        if (icon->GetIsVisible() && !visible) {
            PlaySound(lifeLostSFX.Get());
        }
        icon->SetIsVisible(visible);
    }
}

void InGameScreen_Footer::Update() {
    Screen::Update();
    if (!subscribed) {
        return;
    }
    const float dt = Engine::Time::DeltaTime();
    // Runs before the streak's delay is stepped, since it may start that delay in this same frame.
    RefreshScore();
    if (streakDelay >= 0) {
        streakDelay -= dt;
        if (streakDelay < 0) {
            RefreshStreak();
        }
    }
    if (livesDelay >= 0) {
        livesDelay -= dt;
        if (livesDelay < 0) {
            RefreshLives();
        }
    }
    // Clamped so that a long frame lands on white instead of overshooting it.
    const float fade = std::clamp(dt * bgColourFadeSpeed, 0.0f, 1.0f);
    FadeToWhite(livesBackground.Get(), fade);
    FadeToWhite(streakBackground.Get(), fade);
    FadeToWhite(scoreBackground.Get(), fade);
}

} // namespace Zemlo::UI
