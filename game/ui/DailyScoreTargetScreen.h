#pragma once
// DailyScoreTargetScreen: the day's points against the three daily targets. After a second the
// bars fill from the day's total before this game to the total with it; each target this game
// passes changes the headline and the next target and plays the bar-complete sound. Finish
// leaves for the game selection; the leaderboard and achievements buttons open the game
// service's screens.

#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Image.h"
#include "framework/audio/SFXConfig.h"
#include "framework/language/LocalisationKey.h"
#include "framework/ui/KorvoButton.h"
#include "framework/ui/LabelHelper.h"
#include "game/ui/ZemloScreen.h"

namespace Zemlo::UI {

class DailyScoreTargetScreen : public ZemloScreen {
public:
    // The bars start filling this long (game time) after the state was entered.
    static constexpr float FillDelay = 1.0f;
    // The fill lasts FillSecondsForTopTarget × this game's share of the top target, at least
    // MinFillDuration.
    static constexpr float MinFillDuration = 2.0f;
    static constexpr float FillSecondsForTopTarget = 6.0f;

    // One fill per target, in target order, anchored from the start of its track to its share of it.
    std::vector<Engine::Ref<Engine::Image>> progressBarFills;
    Engine::Ref<Korvo::Audio::SFXConfig> scoreTickUpSFX;
    Engine::Ref<Korvo::UI::LabelHelper> titleLabel;
    // The headline for each number of targets reached (0, 1, 2).
    std::vector<Korvo::Language::LocalisationKey> titleLocKeys;
    Engine::Ref<Korvo::UI::LabelHelper> accumulatedScoreLabel;
    Engine::Ref<Korvo::UI::LabelHelper> targetScoreLabel;
    Engine::Ref<Korvo::UI::LabelHelper> hintLabel;
    std::vector<Korvo::Language::LocalisationKey> hintLocKeys;
    Engine::Ref<Korvo::Audio::SFXConfig> barCompleteSFX;
    Engine::Ref<Korvo::UI::KorvoButton> finishButton;
    Engine::Ref<Korvo::UI::KorvoButton> leaderboardButton;
    Engine::Ref<Korvo::UI::KorvoButton> achievementsButton;

    // The fill time for a game that scored `scoreThisGame`.
    static float FillDuration(std::int32_t scoreThisGame);

    float CurrentScore() const { return currentScore; }
    std::int32_t TitleIndex() const { return titleIndex; }
    // How full bar `index` is shown (0 to 1).
    float BarFill(std::size_t index) const;

    void FinishButtonPressed();
    void LeaderboardButtonPressed();
    void AchievementsButtonPressed();

protected:
    void Start() override;
    void OnDestroy() override;
    void OnScreenVisibilityStateDidChange(VisibilityState visibilityState) override;
    void OnScreenUpdate() override;

private:
    void ShowBars(float score);
    bool IsDailyTargetCurrent() const;
    void OnTargetLabelRefreshed(Korvo::UI::LabelHelper& label);

    float scoreAtLastSFX = 0.0f;
    std::int32_t dailyScore = 0;
    std::int32_t scoreThisGame = 0;
    float currentScore = 0.0f;
    std::int32_t titleIndex = 0;
    bool listening = false;
};

} // namespace Zemlo::UI
