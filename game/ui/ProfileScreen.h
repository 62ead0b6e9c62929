#pragma once
// ProfileScreen: the privacy toggles, the game service's achievements and leaderboards, and the
// reset of high scores and of collected data, with Back. The over-age toggle stays hidden: it
// holds the age band and lets the two consent toggles be switched on only at 16 and above. The
// toggles change the save game in memory; the profile state's Back writes it.
//
// Beside them, the progress panel pages through the game modes (progressModes, with the mode
// scroller): each one's high score and games played from the save game, its accuracy and its
// last scores (the chart) from the GameHistory store entry, read each time the screen shows.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Toggle.h"
#include "framework/ui/KorvoButton.h"
#include "framework/ui/KorvoScroller.h"
#include "framework/ui/LabelHelper.h"
#include "game/services/GameHistory.h"
#include "game/ui/ScoreChart.h"
#include "game/ui/ZemloScreen.h"

namespace Zemlo::UI {

class ProfileScreen : public ZemloScreen {
public:
    Engine::Ref<Engine::Toggle> isOverAgeToggle;
    Engine::Ref<Engine::Toggle> personalisedAdvertsToggle;
    Engine::Ref<Engine::Toggle> dataCollectionToggle;
    Engine::Ref<Korvo::UI::KorvoButton> achievementsButton;
    Engine::Ref<Korvo::UI::KorvoButton> leaderboardsButton;
    Engine::Ref<Korvo::UI::KorvoButton> resetHighScoresButton;
    Engine::Ref<Korvo::UI::KorvoButton> deleteCollectedDataButton;
    Engine::Ref<Korvo::UI::KorvoButton> backButton;

    // A page of the progress panel: the mode's GUID, the keys of its name and description, and
    // its picture (the mode's icon, or the flag of a region's country).
    struct ProgressMode {
        std::string guid;
        std::string nameKey;
        std::string descriptionKey;
        std::shared_ptr<const Engine::Sprite> picture;
    };
    std::vector<ProgressMode> progressModes;
    Engine::Ref<Korvo::UI::KorvoScroller> modeScroller;
    Engine::Ref<Engine::Image> modePicture;
    Engine::Ref<Korvo::UI::KorvoButton> previousModeButton;
    Engine::Ref<Korvo::UI::KorvoButton> nextModeButton;
    Engine::Ref<Korvo::UI::LabelHelper> modeDescriptionLabel;
    Engine::Ref<Korvo::UI::LabelHelper> highScoreValue;
    Engine::Ref<Korvo::UI::LabelHelper> gamesPlayedValue;
    Engine::Ref<Korvo::UI::LabelHelper> accuracyValue;
    Engine::Ref<ScoreChart> scoreChart;

    // The position in progressModes of the mode on display.
    int ShownProgressMode() const { return shownProgressMode; }

    // The first of the toggles, the four buttons and Back that is active and enabled; null when
    // all are hidden.
    Engine::Selectable* GetFirstSelectedButton() const override;

protected:
    void Start() override;
    void OnDestroy() override;
    void OnScreenVisibilityStateDidChange(VisibilityState visibilityState) override;

private:
    void ShowFromSaveGame();
    void ListenToButtons(bool listen);
    // The three toggles' changes.
    void Listen(bool listen);
    // The consent toggles follow the over-age toggle: interactable only while it is on, off
    // while it is off.
    void RefreshInteractivity();

    void OnIsOverAgeToggleChanged(bool isOn);
    void OnPersonalisedAdvertsToggleChanged(bool isOn);
    void OnDataCollectionToggleChanged(bool isOn);
    void OnAchievementsPressed();
    void OnLeaderboardsPressed();
    void OnResetHighScoresPressed();
    void OnDeleteCollectedDataPressed();
    void OnBackPressed();
    void OnPreviousModePressed();
    void OnNextModePressed();

    void ListenToModeScroller(bool listen);
    void OnModeLabelNeedsUpdate(int index, Korvo::UI::LabelHelper* label);
    void ShowProgress(int index);
    // Puts the accuracy on display into its label's "%i".
    void OnAccuracyRefreshed(Korvo::UI::LabelHelper& label);

    // Built on first use, in the order of the first highlight.
    mutable std::vector<Engine::Ref<Engine::Selectable>> selectablePreferenceList;
    bool isListening = false;
    bool isListeningToModeScroller = false;
    GameHistory history;
    int shownProgressMode = 0;
    std::int64_t shownAccuracy = 0;
};

} // namespace Zemlo::UI
