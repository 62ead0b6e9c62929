#pragma once
// PostGameScreen: the session's results. The score counts up to the quiz's score, then the four
// bonus rows are revealed one by one (fast answers, five in a row, completion, no lives lost),
// each with the gained or missed sound and its points added to the count; once the last has
// settled, Continue and the leaderboard button appear. The high score rises with the count once
// it passes the old one. A session that scored shows confetti and plays the intro sound. With
// Continue comes "Review" when questions were missed; coming back from the review, the results
// show finished at once, without the count, the sounds or the confetti.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Animator.h"
#include "engine/ui/ParticleSystem.h"
#include "framework/audio/SFXConfig.h"
#include "framework/language/LocalisationKey.h"
#include "framework/ui/KorvoButton.h"
#include "framework/ui/LabelHelper.h"
#include "game/ui/ZemloScreen.h"
#include "game/ui/PostGameScreenBonusContainer.h"

namespace GameStates {
class PostGameState;
}

namespace Zemlo::UI {

class PostGameScreen : public ZemloScreen {
public:
    enum class DisplayState : std::int32_t {
        InitialCountUp = 0,
        FastAnswersBonus = 1,
        FiveInARowBonus = 2,
        CompletionBonus = 3,
        NoLivesLostBonus = 4,
        Finished = 5,
    };

    // A bonus step starts only this long (game time) after the previous one, once the count has
    // caught up, and then after the count has rested for SettleTime.
    static constexpr float MinStepDuration = 1.25f;
    static constexpr float SettleTime = 0.5f;
    // The intro sound follows the transition-in sound by this long.
    static constexpr float IntroSFXDelay = 0.5f;
    // The one burst of confetti that replaces the falling shower with reduced motion.
    static constexpr int ReducedConfettiCount = 24;
    // The count moves this fraction of the remaining way (eased) per second.
    static constexpr float CountUpRate = 2.0f;

    Engine::Ref<Korvo::UI::LabelHelper> wellDoneLabel;
    std::vector<Korvo::Language::LocalisationKey> didScoreTitleKeys;
    std::vector<Korvo::Language::LocalisationKey> didntScoreTitleKeys;
    Engine::Ref<Korvo::UI::LabelHelper> currentScoreLabel;
    Engine::Ref<Korvo::UI::LabelHelper> highScoreLabel;
    Engine::Ref<Engine::ParticleSystem> bgParticles;
    Engine::Ref<Korvo::Audio::SFXConfig> introSFX;
    Engine::Ref<Korvo::Audio::SFXConfig> scoreTickUpSFX;
    Engine::Ref<Korvo::Audio::SFXConfig> bonusGainedSFX;
    Engine::Ref<Korvo::Audio::SFXConfig> bonusMissedSFX;
    Engine::Ref<PostGameScreenBonusContainer> fastAnswersBonusContainer;
    Engine::Ref<PostGameScreenBonusContainer> fiveInARowBonusContainer;
    Engine::Ref<PostGameScreenBonusContainer> completionBonusContainer;
    Engine::Ref<PostGameScreenBonusContainer> noLivesLostBonusContainer;
    // Holds Continue, the leaderboard button and the review button.
    Engine::Ref<Engine::Animator> buttonContainer;
    Engine::Ref<Korvo::UI::KorvoButton> continueButton;
    Engine::Ref<Korvo::UI::KorvoButton> leaderboardButton;
    // Shown only when the game has missed questions.
    Engine::Ref<Korvo::UI::KorvoButton> reviewButton;

    DisplayState GetDisplayState() const { return displayState; }
    std::int32_t TargetScore() const { return targetScore; }
    float CurrentScore() const { return currentScore; }

    // Acts only when input is allowed, the reveal has finished and the post-game state is current.
    void ContinueButtonPressed();
    // Opens the game service's screen of this mode's leaderboard, under the same conditions.
    void LeaderboardButtonPressed();
    // Opens the review of the missed questions, under the same conditions.
    void ReviewButtonPressed();

protected:
    void Start() override;
    void OnDestroy() override;
    void OnScreenVisibilityStateDidChange(VisibilityState visibilityState) override;
    void OnScreenUpdate() override;

private:
    // The results as they stand once the reveal has finished.
    void ShowFinished();
    void UpdateDisplayState();
    void ChangeDisplayState(DisplayState state);
    void RevealBonus(PostGameScreenBonusContainer* container, bool earned, std::int32_t newTargetScore);
    void UpdateCount();
    void ShowScore(std::int32_t shown);
    bool IsPostGameCurrent() const;
    void ListenToLabels(bool listen);
    void OnHighScoreLabelRefreshed(Korvo::UI::LabelHelper& label);
    void OnBonusLabelRefreshed(Korvo::UI::LabelHelper& label);
    PostGameScreenBonusContainer* Container(DisplayState state) const;
    std::int32_t BonusPoints(DisplayState state) const;

    std::int32_t targetScore = 0;
    float currentScore = 0.0f;
    GameStates::PostGameState* postGameState = nullptr;
    float scoreAtLastSFX = 0.0f;
    DisplayState displayState = DisplayState::InitialCountUp;
    float timeOfLastDisplayStateChange = 0.0f;
    float accumDelay = 0.0f;
    bool listening = false;
};

} // namespace Zemlo::UI
