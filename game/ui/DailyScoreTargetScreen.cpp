/*
 * Animates the day's score across the target bars after a game. When the screen starts animating
 * in, the visibility handler stores the day's total and this game's score and draws the starting
 * bars; OnScreenUpdate then derives currentScore from the time since the last state change.
 * titleIndex holds the number of targets already announced, so passing one is noticed once. The
 * target label is completed in a refresh callback that reads currentScore, so that field has to be
 * set before the label is refreshed.
 */
#include "game/ui/DailyScoreTargetScreen.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/RectTransform.h"
#include "engine/render/TextLabel.h"
#include "framework/audio/SFXSystem.h"
#include "framework/core/GameStateSystem.h"
#include "framework/core/Systems.h"
#include "framework/platform/Achievements.h"
#include "framework/platform/PlatformSystem.h"
#include "framework/players/Player.h"
#include "framework/text/Formatting.h"
#include "framework/util/Easings.h"
#include "game/services/PrimarySaveGame.h"
#include "game/states/DailyScoreTargetState.h"
#include "game/states/InGameState.h"
#include "game/ui/ModeLeaderboard.h"
#include "game/ui/TextPlaceholder.h"

namespace Zemlo::UI {

using GameStates::DailyScoreTargetState;

namespace {

// A missing sound system or an unset sound is passed over in silence, so callers need no checks of
// their own.
void PlaySFX(Korvo::Audio::SFXConfig* sfx) {
    auto* system = Korvo::Systems::Get<Korvo::Audio::SFXSystem>();
    if (system != nullptr && sfx != nullptr) {
        system->PlayOneShot(sfx, 0.0f);
    }
}

} // namespace

// The time grows in proportion to the score: half the top target takes 6 × 0.5 = 3 seconds, while
// a third of it or less gets the 2-second minimum. The last entry of ScoreTargets is taken as the
// top one.
float DailyScoreTargetScreen::FillDuration(std::int32_t scoreThisGame) {
    const auto top = static_cast<float>(DailyScoreTargetState::ScoreTargets.back());
    return std::max(MinFillDuration, FillSecondsForTopTarget * static_cast<float>(scoreThisGame) / top);
}

void DailyScoreTargetScreen::Start() {
    if (Korvo::UI::KorvoButton* button = finishButton.Get()) {
        button->onClick.Add(this, &DailyScoreTargetScreen::FinishButtonPressed);
    }
    if (Korvo::UI::KorvoButton* button = leaderboardButton.Get()) {
        button->onClick.Add(this, &DailyScoreTargetScreen::LeaderboardButtonPressed);
    }
    if (Korvo::UI::KorvoButton* button = achievementsButton.Get()) {
        button->onClick.Add(this, &DailyScoreTargetScreen::AchievementsButtonPressed);
    }
}

void DailyScoreTargetScreen::OnDestroy() {
    Screen::OnDestroy();
    if (Korvo::UI::KorvoButton* button = finishButton.Get()) {
        button->onClick.Remove(this, &DailyScoreTargetScreen::FinishButtonPressed);
    }
    if (Korvo::UI::KorvoButton* button = leaderboardButton.Get()) {
        button->onClick.Remove(this, &DailyScoreTargetScreen::LeaderboardButtonPressed);
    }
    if (Korvo::UI::KorvoButton* button = achievementsButton.Get()) {
        button->onClick.Remove(this, &DailyScoreTargetScreen::AchievementsButtonPressed);
    }
    // A screen destroyed while still shown has not passed through NotVisible, so its refresh
    // handler is taken off here. The flag tells whether it was added.
    if (Korvo::UI::LabelHelper* label = targetScoreLabel.Get(); label != nullptr && listening) {
        label->onLabelDidRefresh.Remove(this, &DailyScoreTargetScreen::OnTargetLabelRefreshed);
    }
}

// Sets everything up on AnimatingIn and drops the label handler on NotVisible; the other
// visibility states change nothing here.
void DailyScoreTargetScreen::OnScreenVisibilityStateDidChange(VisibilityState visibilityState) {
    ZemloScreen::OnScreenVisibilityStateDidChange(visibilityState);
    Korvo::UI::LabelHelper* target = targetScoreLabel.Get();
    if (visibilityState == VisibilityState::NotVisible) {
        if (target != nullptr && listening) {
            target->onLabelDidRefresh.Remove(this, &DailyScoreTargetScreen::OnTargetLabelRefreshed);
        }
        listening = false;
        return;
    }
    Korvo::GameStateSystem* states = GetGameStateSystem();
    if (visibilityState != VisibilityState::AnimatingIn || states == nullptr) {
        return;
    }
    // With no hint keys the hint keeps its text, and no index is drawn from an empty list.
    if (Korvo::UI::LabelHelper* hint = hintLabel.Get(); hint != nullptr && !hintLocKeys.empty()) {
        hint->SetLocalisationKey(hintLocKeys[static_cast<std::size_t>(Engine::Random::RandomRange(0, static_cast<int>(hintLocKeys.size())))]);
    }
    // The flag keeps a second AnimatingIn without a NotVisible in between from adding the handler
    // twice.
    if (target != nullptr && !listening) {
        target->onLabelDidRefresh.Add(this, &DailyScoreTargetScreen::OnTargetLabelRefreshed);
        listening = true;
    }
    dailyScore = IsDailyTargetCurrent() ? states->GetState<DailyScoreTargetState>().GetCurrentDailyScore() : 0;
    scoreThisGame = states->GetState<GameStates::InGameState>().GetCurrentScoreIncludingBonuses();
    if (Korvo::UI::LabelHelper* accumulated = accumulatedScoreLabel.Get()) {
        // The {1} goes into the label's text literally; only this game's score is filled in here,
        // so 120 points give "{1} +120".
        accumulated->SetLabelOriginalText("{1} +" + Korvo::Text::Formatting::FormatNumber(scoreThisGame));
    }
    // The day's total already includes this game, so the bars start at the difference: a total of
    // 500 with 120 from this game starts at 380.
    currentScore = static_cast<float>(dailyScore - scoreThisGame);
    ShowBars(currentScore);
    // The targets passed earlier in the day count as reached from the start, so that only the
    // bars this game fills play the bar-complete sound.
    titleIndex = DailyScoreTargetState::NumOfTargetsReached(currentScore);
    // A count beyond the end of the key list leaves the headline as it is.
    if (Korvo::UI::LabelHelper* title = titleLabel.Get(); title != nullptr && static_cast<std::size_t>(titleIndex) < titleLocKeys.size()) {
        title->SetLocalisationKey(titleLocKeys[static_cast<std::size_t>(titleIndex)]);
    }
    // Refreshed only after currentScore is set, because OnTargetLabelRefreshed works out the next
    // target from it.
    if (target != nullptr) {
        target->Refresh();
    }
    scoreAtLastSFX = 0.0f;
}

void DailyScoreTargetScreen::OnScreenUpdate() {
    Korvo::GameStateSystem* states = GetGameStateSystem();
    if (states == nullptr) {
        return;
    }
    // Progress comes from the clock rather than from added frame times, so a slow frame cannot
    // stretch the fill. For a game worth half the top target, 2.5 seconds after the state change
    // gives (2.5 - 1) / 3 = 0.5. The clamp holds the start during the delay and the end
    // afterwards.
    const float t = std::clamp((states->TimeSinceLastStateChange() - FillDelay) / FillDuration(scoreThisGame), 0.0f, 1.0f);
    currentScore = Korvo::Easings::Interpolate(static_cast<float>(dailyScore - scoreThisGame), static_cast<float>(dailyScore), t,
                                               Korvo::Easings::Functions::SineEaseOut);
    ShowBars(currentScore);
    const auto& targets = DailyScoreTargetState::ScoreTargets;
    for (std::size_t i = 0; i < targets.size(); ++i) {
        const auto lo = static_cast<float>(i == 0 ? 0 : targets[i - 1]);
        const auto hi = static_cast<float>(targets[i]);
        // Ticks only strictly between two targets and once the score has moved more than a point
        // since the last tick. A score resting on a target, or above the top one, makes no tick.
        // Storing the score right after playing also stops a later pass of this loop from ticking
        // again in the same frame.
        if (currentScore > lo && currentScore < hi && std::abs(currentScore - scoreAtLastSFX) > 1.0f) {
            PlaySFX(scoreTickUpSFX.Get());
            scoreAtLastSFX = currentScore;
        }
    }
    const std::int32_t reached = DailyScoreTargetState::NumOfTargetsReached(currentScore);
    // Compares with the count last announced, so a frame that jumps over two targets changes the
    // headline once, to the later one, and plays the sound once.
    if (reached != titleIndex) {
        titleIndex = reached;
        if (Korvo::UI::LabelHelper* title = titleLabel.Get(); title != nullptr && static_cast<std::size_t>(reached) < titleLocKeys.size()) {
            title->SetLocalisationKey(titleLocKeys[static_cast<std::size_t>(reached)]);
        }
        if (Korvo::UI::LabelHelper* target = targetScoreLabel.Get()) {
            target->Refresh();
        }
        PlaySFX(barCompleteSFX.Get());
    }
}

// Stops at the shorter of the two lists, so a screen with fewer fills than targets, or the
// reverse, is handled, and unset fills are skipped.
void DailyScoreTargetScreen::ShowBars(float score) {
    for (std::size_t i = 0; i < progressBarFills.size() && i < DailyScoreTargetState::ScoreTargets.size(); ++i) {
        if (Engine::Image* fill = progressBarFills[i].Get()) {
            // The rounded fill is stretched over its share of the track rather than cut, and never
            // drawn narrower than it is tall, so that a small share still shows as a round cap.
            const float amount = DailyScoreTargetState::TargetFill(i, score);
            auto& rect = static_cast<Engine::RectTransform&>(fill->GetTransform());
            rect.SetAnchorMax({amount, rect.AnchorMax().y});
            if (const auto* track = dynamic_cast<const Engine::RectTransform*>(rect.Parent())) {
                const Engine::Rect trackRect = track->GetRect();
                // The anchors already give the fill its share of the track; this adds what is
                // missing up to the track's height. On a track 200 wide and 20 high, a share of
                // 0.05 spans 10 and gets 10 more, while a share of 0.5 spans 100 and gets none.
                const float extra = std::max(0.0f, trackRect.height - amount * trackRect.width);
                // With the pivot at the left edge the extra width grows to the right only, instead
                // of spreading past the start of the track.
                rect.SetPivot({0.0f, rect.Pivot().y});
                rect.SetSizeDelta({extra, rect.SizeDelta().y});
                rect.SetAnchoredPosition({0.0f, rect.AnchoredPosition().y});
            }
            // An empty bar has to be hidden, since the extra width would otherwise still draw a
            // full round cap at a share of zero.
            fill->SetEnabled(amount > 0.0f);
        }
    }
}

// Puts the next target in place of {2} after the label has refreshed. When the replacement returns
// nothing, the text is set back to what it was.
void DailyScoreTargetScreen::OnTargetLabelRefreshed(Korvo::UI::LabelHelper& label) {
    if (Engine::TextLabel* text = label.Label()) {
        const std::int32_t next = DailyScoreTargetState::NextTarget(DailyScoreTargetState::NumOfTargetsReached(currentScore));
        text->SetText(ReplaceTextPlaceholder(text->Text(), "{2}", Korvo::Text::Formatting::FormatNumber(next), text->RightToLeft()).value_or(text->Text()));
    }
}

// Reads the share back from the fill's anchor, so the extra width for the round cap is not
// counted: the 0.05 bar reports 0.05. A hidden, unset or out-of-range bar reports 0.
float DailyScoreTargetScreen::BarFill(std::size_t index) const {
    const Engine::Image* fill = index < progressBarFills.size() ? progressBarFills[index].Get() : nullptr;
    if (fill == nullptr || !fill->IsEnabled()) {
        return 0.0f;
    }
    return static_cast<const Engine::RectTransform&>(fill->GetTransform()).AnchorMax().x;
}

// Also false when there is no state system, which lets the button handlers use
// GetGameStateSystem() without a null check once this has returned true.
bool DailyScoreTargetScreen::IsDailyTargetCurrent() const {
    Korvo::GameStateSystem* states = GetGameStateSystem();
    return states != nullptr && dynamic_cast<DailyScoreTargetState*>(states->CurrentGameState()) != nullptr;
}

// A press counts only while the daily target state is current, so a second press after leaving it
// cannot quit again.
void DailyScoreTargetScreen::FinishButtonPressed() {
    if (IsScreenInputAllowed() && IsDailyTargetCurrent()) {
        GetGameStateSystem()->GetState<DailyScoreTargetState>().QuitToGameSelectState();
    }
}

void DailyScoreTargetScreen::LeaderboardButtonPressed() {
    if (!IsScreenInputAllowed() || !IsDailyTargetCurrent()) {
        return;
    }
    ShowActiveModeLeaderboard(*GetGameStateSystem());
}

// Opens nothing unless the platform offers achievements, there is a primary player, and they are
// available for that player's account.
void DailyScoreTargetScreen::AchievementsButtonPressed() {
    if (!IsScreenInputAllowed() || !IsDailyTargetCurrent()) {
        return;
    }
    auto* platform = Korvo::Systems::Get<Korvo::PlatformSystem>();
    const std::shared_ptr<Korvo::Players::Player> player = PrimarySaveGame::Player();
    if (platform != nullptr && platform->achievements && player &&
        platform->achievements->AreAchievementsAvailableForPlayer(player->platformAccountId)) {
        platform->achievements->ShowAchievementsUI();
    }
}

} // namespace Zemlo::UI
