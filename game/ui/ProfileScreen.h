#pragma once
// ProfileScreen: the privacy toggles, the game service's achievements and leaderboards, and the
// reset of high scores and of collected data, with Back. The over-age toggle stays hidden: it
// holds the age band and lets the two consent toggles be switched on only at 16 and above. The
// toggles change the save game in memory; the profile state's Back writes it.

#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Toggle.h"
#include "framework/ui/KorvoButton.h"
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

    // Built on first use, in the order of the first highlight.
    mutable std::vector<Engine::Ref<Engine::Selectable>> selectablePreferenceList;
    bool isListening = false;
};

} // namespace Zemlo::UI
