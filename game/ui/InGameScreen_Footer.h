#pragma once
// InGameScreen_Footer: the strip along the bottom edge of a scored session: the lives, the
// streak multiplier, the score and the pause button (Escape pauses too). The score waits
// TimeBeforeScoreCountsUp after points are won, then counts up with a tick and a shake that
// settles as it arrives (no shake with reduced motion); the streak box flashes green after a
// right answer and red when a streak of two or more is lost; a lost life turns the lives box red
// and takes a heart a second later. It starts the mode's music.

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/input/InputAction.h"
#include "engine/input/InputActionMap.h"
#include "engine/render/Image.h"
#include "engine/ui/Animator.h"
#include "framework/audio/MusicConfig.h"
#include "framework/audio/SFXConfig.h"
#include "framework/ui/KorvoButton.h"
#include "framework/ui/LabelHelper.h"
#include "framework/ui/Screen.h"
#include "game/states/QuizState.h"
#include "game/ui/LivesIcon.h"

namespace GameStates {
class InGameState;
}

namespace Zemlo::UI {

class InGameScreen_Footer : public Korvo::UI::Screen {
public:
    static constexpr float TimeBeforeScoreCountsUp = 1.25f;
    static constexpr float ScoreDrainAnimSpeed = 4.0f;
    // After the delay runs out the streak box shows the outcome this much later.
    static constexpr float StreakRefreshDelay = 1.5f;
    static constexpr float LivesRefreshDelay = 1.0f;
    static constexpr Engine::Color ScoreCountingColour{1, 0.92156863f, 0.015686275f, 1};

    // Seconds left before the score starts counting up; the buttons' pop-up drains with it.
    static inline float ScoreRefreshDelayTime = 0;

    std::array<Engine::Ref<LivesIcon>, 3> lifeIcons;
    Engine::Ref<Engine::Image> livesBackground;
    Engine::Ref<Engine::Animator> livesPanelAnimator; // "isVisible"
    Engine::Ref<Engine::Image> streakBackground;
    Engine::Ref<Korvo::UI::LabelHelper> streakLabel;
    Engine::Ref<Engine::Image> scoreBackground;
    Engine::Ref<Korvo::UI::LabelHelper> scoreLabel;
    Engine::Ref<Korvo::UI::KorvoButton> pauseButton;
    Engine::Ref<Korvo::Audio::SFXConfig> scoreTickSFX;
    Engine::Ref<Korvo::Audio::SFXConfig> streakSFX;
    Engine::Ref<Korvo::Audio::SFXConfig> lifeLostSFX;
    // The music of each mode's identifier, and "regions" for every regional mode.
    std::map<std::string, Engine::Ref<Korvo::Audio::MusicConfig>> music;
    float scoreShakeAmount = 0.1f; // degrees
    float bgColourFadeSpeed = 2.0f;

    // The score as it counts, and the number shown.
    float DisplayedScore() const { return displayedScore; }
    std::int32_t ShownScore() const { return shownScore; }
    std::int32_t ShownMultiplier() const { return shownMultiplier; }

    // Plays the music for the in-game state's mode from `table`.
    static void PlayModeMusic(const std::map<std::string, Engine::Ref<Korvo::Audio::MusicConfig>>& table);

protected:
    void Start() override;
    void OnDestroy() override;
    void Update() override;
    void OnScreenVisibilityStateDidChange(VisibilityState visibilityState) override;
    bool GetIsCurrentlyForcedVisible() const override;

private:
    GameStates::InGameState* InGame() const;
    void Subscribe();
    void Unsubscribe();
    void OnScoreIncreased(std::int32_t points);
    void OnLifeLost();
    void OnQuizStateChanged(QuizState newState);
    void OnPausePressed();
    void RefreshScore();
    void RefreshStreak();
    void RefreshLives();
    void ShowScoreNumber(std::int32_t number);

    bool subscribed = false;
    float displayedScore = 0;
    std::int32_t shownScore = -1;
    std::int32_t lastTickScore = 0;
    std::int32_t shownMultiplier = 0;
    float streakDelay = -1; // seconds to the scheduled streak refresh; negative for none
    float livesDelay = -1;
    std::unique_ptr<Engine::InputActionMap> pauseKeys;
    Engine::InputAction* pauseKey = nullptr;
    Engine::EventToken pauseKeyToken;
};

} // namespace Zemlo::UI
