/*
 * Shows the save game's privacy choices and the per-mode statistics, and writes toggle changes
 * straight back into the save game object. When the screen starts animating in, the toggles and
 * buttons are set first, then the history is loaded, and last the mode scroller is connected. From
 * there the scroller drives the progress panel: its label event names a page and ShowProgress
 * fills the rest. Two flags keep the toggle and scroller subscriptions from being added or removed
 * twice.
 */
#include "game/ui/ProfileScreen.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/TextLabel.h"
#include "engine/storage/PersistentStore.h"
#include "framework/language/Localisation.h"
#include "framework/text/Formatting.h"
#include "framework/core/Systems.h"
#include "framework/platform/Achievements.h"
#include "framework/platform/Analytics.h"
#include "framework/platform/Leaderboards.h"
#include "framework/platform/PlatformSystem.h"
#include "framework/players/Player.h"
#include "game/services/AdvertisingSystem.h"
#include "game/services/PrimarySaveGame.h"
#include "game/services/ZemloSaveGame.h"
#include "game/states/ProfileState.h"
#include "game/ui/NumberPlaceholder.h"
#include "game/ui/ScreenInput.h"

namespace Zemlo::UI {

namespace {

using Choice = ZemloSaveGame::DataCollectionChoice;

// A toggle is shown with the row that carries its label.
void ShowRow(Engine::Toggle* toggle, bool show) {
    if (toggle == nullptr) {
        return;
    }
    // Hiding the parent takes the label away along with the toggle; a toggle without a parent is
    // switched on or off by itself.
    Engine::Transform* row = toggle->GetTransform().Parent();
    (row != nullptr ? row->GetGameObject() : toggle->GetGameObject()).SetActive(show);
}

void Show(Korvo::UI::KorvoButton* button, bool show) {
    if (button != nullptr) {
        button->GetGameObject().SetActive(show);
    }
}

} // namespace

void ProfileScreen::Start() {
    ListenToButtons(true);
    // The accuracy label is listened to for the screen's whole life, unlike the toggles and the
    // scroller, which are connected only around a visit.
    if (Korvo::UI::LabelHelper* accuracy = accuracyValue.Get()) {
        accuracy->onLabelDidRefresh.Add(this, &ProfileScreen::OnAccuracyRefreshed);
    }
}

void ProfileScreen::OnDestroy() {
    Screen::OnDestroy();
    // Both flagged listeners may already be disconnected if the screen was hidden before; their
    // flags then turn these calls into no-ops.
    Listen(false);
    ListenToButtons(false);
    ListenToModeScroller(false);
    if (Korvo::UI::LabelHelper* accuracy = accuracyValue.Get()) {
        accuracy->onLabelDidRefresh.Remove(this, &ProfileScreen::OnAccuracyRefreshed);
    }
}

Engine::Selectable* ProfileScreen::GetFirstSelectedButton() const {
    // The list is built once, but the active and enabled state is tested on each call, so the
    // answer follows buttons and rows as they are shown or hidden. The order of the list is the
    // order of preference.
    if (selectablePreferenceList.empty()) {
        selectablePreferenceList = {isOverAgeToggle.Get(),    personalisedAdvertsToggle.Get(), dataCollectionToggle.Get(),
                                    achievementsButton.Get(), leaderboardsButton.Get(),        resetHighScoresButton.Get(),
                                    deleteCollectedDataButton.Get(), backButton.Get()};
    }
    for (const Engine::Ref<Engine::Selectable>& selectable : selectablePreferenceList) {
        if (selectable && selectable->IsActiveAndEnabled()) {
            return selectable.Get();
        }
    }
    return nullptr;
}

void ProfileScreen::ListenToButtons(bool listen) {
    // Pairs each button with its handler in one table, so connecting and disconnecting cannot
    // drift apart. A new button needs just one entry here.
    const std::pair<Korvo::UI::KorvoButton*, void (ProfileScreen::*)()> buttons[] = {
        {achievementsButton.Get(), &ProfileScreen::OnAchievementsPressed},
        {leaderboardsButton.Get(), &ProfileScreen::OnLeaderboardsPressed},
        {resetHighScoresButton.Get(), &ProfileScreen::OnResetHighScoresPressed},
        {deleteCollectedDataButton.Get(), &ProfileScreen::OnDeleteCollectedDataPressed},
        {backButton.Get(), &ProfileScreen::OnBackPressed},
        {previousModeButton.Get(), &ProfileScreen::OnPreviousModePressed},
        {nextModeButton.Get(), &ProfileScreen::OnNextModePressed},
    };
    ListenToClicks(*this, buttons, listen);
}

void ProfileScreen::OnScreenVisibilityStateDidChange(VisibilityState visibilityState) {
    ZemloScreen::OnScreenVisibilityStateDidChange(visibilityState);
    if (visibilityState == VisibilityState::AnimatingIn) {
        ShowFromSaveGame();
        // Loaded before the scroller is connected, since its label event leads to ShowProgress,
        // which reads the history. Without a current store the history is empty and each mode
        // counts as unplayed.
        history = Engine::PersistentStore::HasCurrent() ? GameHistory::Load(Engine::PersistentStore::Current()) : GameHistory{};
        if (Korvo::UI::KorvoScroller* scroller = modeScroller.Get()) {
            scroller->numOfContents = static_cast<int>(progressModes.size());
            // Reopens the panel on the page shown last, as shownProgressMode outlives the visit.
            scroller->startIndex = shownProgressMode;
        }
        ListenToModeScroller(true);
    } else if (visibilityState == VisibilityState::Visible) {
        RefreshInteractivity();
    } else if (visibilityState == VisibilityState::AnimatingOut) {
        // Toggle changes stop counting as soon as the screen starts to leave, while the scroller
        // stays connected until it is fully hidden.
        Listen(false);
    } else if (visibilityState == VisibilityState::NotVisible) {
        ListenToModeScroller(false);
    }
}

void ProfileScreen::ListenToModeScroller(bool listen) {
    Korvo::UI::KorvoScroller* scroller = modeScroller.Get();
    // The flag changes only when a scroller exists, so a call made without one does not record a
    // subscription that was not made.
    if (listen == isListeningToModeScroller || scroller == nullptr) {
        return;
    }
    isListeningToModeScroller = listen;
    if (listen) {
        scroller->onLabelNeedsUpdate.Add(this, &ProfileScreen::OnModeLabelNeedsUpdate);
    } else {
        scroller->onLabelNeedsUpdate.Remove(this, &ProfileScreen::OnModeLabelNeedsUpdate);
    }
}

void ProfileScreen::OnModeLabelNeedsUpdate(int index, Korvo::UI::LabelHelper* label) {
    // Guards the indexing below and in ShowProgress, which does no range check of its own. An
    // empty progressModes rejects every index.
    if (label == nullptr || index < 0 || index >= static_cast<int>(progressModes.size())) {
        return;
    }
    label->SetLocalisationKey(progressModes[static_cast<std::size_t>(index)].nameKey);
    // The scroller asking for a label is also the signal that the page changed, so the picture,
    // numbers and chart follow it from here.
    ShowProgress(index);
}

void ProfileScreen::ShowProgress(int index) {
    // Requires an index within progressModes. The value is kept so that the next visit starts on
    // this page.
    shownProgressMode = index;
    const ProgressMode& mode = progressModes[static_cast<std::size_t>(index)];
    // Without a validated save game these defaults are what the high score and games played show.
    GameModeSavedData statistics;
    if (const std::shared_ptr<ZemloSaveGame> saveGame = PrimarySaveGame::GetValidated(); saveGame && saveGame->gameModeSavedData) {
        saveGame->gameModeSavedData->TryGetValue(mode.guid, statistics);
    }
    const GameHistory::ModeHistory& played = history.Mode(mode.guid);
    if (Korvo::UI::LabelHelper* description = modeDescriptionLabel.Get()) {
        description->SetLocalisationKey(mode.descriptionKey);
    }
    if (Engine::Image* picture = modePicture.Get()) {
        picture->SetSprite(mode.picture);
    }
    if (Korvo::UI::LabelHelper* label = highScoreValue.Get()) {
        label->SetLabelOriginalText(Korvo::Text::Formatting::FormatNumber(statistics.highScore));
    }
    if (Korvo::UI::LabelHelper* label = gamesPlayedValue.Get()) {
        label->SetLabelOriginalText(Korvo::Text::Formatting::FormatNumber(statistics.numOfGamesPlayed));
    }
    if (Korvo::UI::LabelHelper* label = accuracyValue.Get()) {
        // Keeps the division below from dividing by zero; a mode with no questions asked shows a
        // dash instead of a percentage.
        if (played.questionsAsked > 0) {
            // Adding half the divisor rounds to the nearest whole percent: 2 right of 3 gives (200
            // + 1) / 3 = 67, and 1 of 3 gives 101 / 3 = 33. The value must be stored before the
            // key is set, because OnAccuracyRefreshed reads it when the label refreshes.
            shownAccuracy = (100 * played.rightAnswers + played.questionsAsked / 2) / played.questionsAsked;
            label->SetLocalisationKey("Format_Percent");
        } else {
            label->SetLabelOriginalText("\u2013");
        }
    }
    if (ScoreChart* chart = scoreChart.Get()) {
        std::vector<std::int32_t> scores;
        // The scores go to the chart in the order the history holds them; the reading direction is
        // passed separately instead of reversing the list.
        for (const PlayedGame& game : played.games) {
            scores.push_back(game.score);
        }
        using Korvo::Language::Localisation;
        chart->Show(scores, Localisation::IsLanguageRightToLeftReadingOrder(Localisation::CurrentSystemLanguage()));
    }
}

void ProfileScreen::OnAccuracyRefreshed(Korvo::UI::LabelHelper& label) {
    Engine::TextLabel* text = label.Label();
    // Only the localised percent format has a placeholder to fill; text shown with localisation
    // off is left alone.
    if (text != nullptr && label.settings.performLocalisation) {
        text->SetText(ReplaceNumberPlaceholder(text->Text(), shownAccuracy, text->RightToLeft()));
    }
}

void ProfileScreen::ShowFromSaveGame() {
    // Disconnects the toggles while their values are loaded, so that showing a saved choice is not
    // taken for the player making one. They are connected again at the end.
    Listen(false);
    auto* platform = Korvo::Systems::Get<Korvo::PlatformSystem>();
    const std::shared_ptr<Korvo::Players::Player> player = PrimarySaveGame::Player();
    const std::shared_ptr<ZemloSaveGame> saveGame = PrimarySaveGame::Get();
    const Korvo::Achievements* achievements = platform != nullptr ? platform->achievements.get() : nullptr;
    const Korvo::Leaderboards* leaderboards = platform != nullptr ? platform->leaderboards.get() : nullptr;
    const Korvo::Analytics* analytics = platform != nullptr ? platform->analytics.get() : nullptr;
    // The null tests come first in the chain, as the later conditions dereference both the service
    // and the player. A missing platform or player hides the button.
    Show(achievementsButton.Get(), achievements != nullptr && player && achievements->IsAchievementsUISupported() &&
                                       achievements->AreAchievementsAvailableForPlayer(player->platformAccountId));
    Show(leaderboardsButton.Get(), leaderboards != nullptr && player && leaderboards->IsLeaderboardsUISupported() &&
                                       leaderboards->AreLeaderboardsAvailableForPlayer(player->platformAccountId));
    ShowRow(isOverAgeToggle.Get(), false);
    const bool isAnalyticsSupported = analytics != nullptr && analytics->IsAnalyticsSupported();
    ShowRow(dataCollectionToggle.Get(), isAnalyticsSupported);
    // isAnalyticsSupported is true only with a non-null analytics, so the dereference after it is
    // covered.
    Show(deleteCollectedDataButton.Get(), isAnalyticsSupported && analytics->IsDeletingCollectedUserDataSupported());

    // No save game counts as under age, and so does any age value other than SixteenOrAbove.
    const bool over = saveGame && saveGame->userAge == ZemloSaveGame::UserAge::SixteenOrAbove;
    if (Engine::Toggle* toggle = isOverAgeToggle.Get()) {
        toggle->SetIsOnWithoutNotify(over);
    }
    const auto* advertising = Korvo::Systems::Get<AdvertisingSystem>();
    ShowRow(personalisedAdvertsToggle.Get(), advertising != nullptr && advertising->AreAdvertsAllowed());
    if (Engine::Toggle* toggle = personalisedAdvertsToggle.Get()) {
        // Reading saveGame here relies on over being true only when there is a save game. A saved
        // consent is shown as on only together with the age band.
        toggle->SetIsOnWithoutNotify(over && saveGame->personalisedAdsChoice == Choice::ConsentGiven);
    }
    if (Engine::Toggle* toggle = dataCollectionToggle.Get()) {
        toggle->SetIsOnWithoutNotify(over && saveGame->dataCollectionChoice == Choice::ConsentGiven);
    }
    Listen(true);
    RefreshInteractivity();
}

void ProfileScreen::Listen(bool listen) {
    // Makes repeated calls harmless: ShowFromSaveGame, the transition out and OnDestroy may each
    // ask for a state that already holds.
    if (listen == isListening) {
        return;
    }
    isListening = listen;
    const std::pair<Engine::Toggle*, void (ProfileScreen::*)(bool)> toggles[] = {
        {isOverAgeToggle.Get(), &ProfileScreen::OnIsOverAgeToggleChanged},
        {personalisedAdvertsToggle.Get(), &ProfileScreen::OnPersonalisedAdvertsToggleChanged},
        {dataCollectionToggle.Get(), &ProfileScreen::OnDataCollectionToggleChanged},
    };
    ListenToValueChanges(*this, toggles, listen);
}

void ProfileScreen::RefreshInteractivity() {
    const Engine::Toggle* overAge = isOverAgeToggle.Get();
    // A missing over-age toggle counts as off, which locks both consent toggles.
    const bool over = overAge != nullptr && overAge->IsOn();
    for (Engine::Toggle* toggle : {personalisedAdvertsToggle.Get(), dataCollectionToggle.Get()}) {
        if (toggle == nullptr) {
            continue;
        }
        toggle->SetInteractable(over);
        if (!over) {
            // Set without notifying, so the consent handlers do not run and the saved choices are
            // not touched from here.
            toggle->SetIsOnWithoutNotify(false);
        }
    }
}

void ProfileScreen::OnIsOverAgeToggleChanged(bool isOn) {
    const std::shared_ptr<ZemloSaveGame> saveGame = PrimarySaveGame::Get();
    if (CurrentStateIfInputAllowed<GameStates::ProfileState>(*this) == nullptr || !saveGame) {
        // The toggle has already flipped when this runs, so a refused change is undone by setting
        // the opposite value. Doing it without notifying keeps the handler from being called
        // again.
        isOverAgeToggle->SetIsOnWithoutNotify(!isOn);
        return;
    }
    saveGame->userAge = isOn ? ZemloSaveGame::UserAge::SixteenOrAbove : ZemloSaveGame::UserAge::UnderSixteen;
    // The consent toggles depend on the value just changed, so they are unlocked or switched off
    // straight away.
    RefreshInteractivity();
}

void ProfileScreen::OnPersonalisedAdvertsToggleChanged(bool isOn) {
    const std::shared_ptr<ZemloSaveGame> saveGame = PrimarySaveGame::Get();
    if (CurrentStateIfInputAllowed<GameStates::ProfileState>(*this) == nullptr || !saveGame) {
        // Puts the toggle back when input is not allowed, the profile state is not current or
        // there is no save game, so it does not show a choice that was not stored.
        personalisedAdvertsToggle->SetIsOnWithoutNotify(!isOn);
        return;
    }
    saveGame->personalisedAdsChoice = isOn ? Choice::ConsentGiven : Choice::ConsentNotGiven;
}

void ProfileScreen::OnDataCollectionToggleChanged(bool isOn) {
    const std::shared_ptr<ZemloSaveGame> saveGame = PrimarySaveGame::Get();
    if (CurrentStateIfInputAllowed<GameStates::ProfileState>(*this) == nullptr || !saveGame) {
        // Same undo as for personalised adverts: the toggle and the stored choice change together
        // or not at all.
        dataCollectionToggle->SetIsOnWithoutNotify(!isOn);
        return;
    }
    saveGame->dataCollectionChoice = isOn ? Choice::ConsentGiven : Choice::ConsentNotGiven;
}

void ProfileScreen::OnAchievementsPressed() {
    // The lookup gives null when the press must be ignored, so the state is both the permission
    // and the object that carries out the action.
    if (auto* state = CurrentStateIfInputAllowed<GameStates::ProfileState>(*this)) {
        state->ShowAchievementsUI();
    }
}

void ProfileScreen::OnLeaderboardsPressed() {
    auto* state = CurrentStateIfInputAllowed<GameStates::ProfileState>(*this);
    auto* platform = Korvo::Systems::Get<Korvo::PlatformSystem>();
    const std::shared_ptr<Korvo::Players::Player> player = PrimarySaveGame::Player();
    // Availability is asked again at the press, because the button's visibility was decided when
    // the screen came in and the player's access may have changed since.
    if (state != nullptr && platform != nullptr && platform->leaderboards && player &&
        platform->leaderboards->AreLeaderboardsAvailableForPlayer(player->platformAccountId)) {
        state->ShowLeaderboardsUI();
    }
}

void ProfileScreen::OnResetHighScoresPressed() {
    if (auto* state = CurrentStateIfInputAllowed<GameStates::ProfileState>(*this)) {
        state->ResetHighScores();
    }
}

void ProfileScreen::OnDeleteCollectedDataPressed() {
    if (auto* state = CurrentStateIfInputAllowed<GameStates::ProfileState>(*this)) {
        state->DeleteCollectedData();
    }
}

void ProfileScreen::OnPreviousModePressed() {
    // Paging asks for no profile state, as it changes nothing but the display. The new page is
    // filled through OnModeLabelNeedsUpdate, not here.
    if (Korvo::UI::KorvoScroller* scroller = modeScroller.Get()) {
        scroller->DoScrollLeft();
    }
}

void ProfileScreen::OnNextModePressed() {
    if (Korvo::UI::KorvoScroller* scroller = modeScroller.Get()) {
        scroller->DoScrollRight();
    }
}

void ProfileScreen::OnBackPressed() {
    if (auto* state = CurrentStateIfInputAllowed<GameStates::ProfileState>(*this)) {
        // Leaving goes through the state and not the screen, which disconnects its toggles later,
        // when its own transition out begins.
        state->GoBackToPreviousState();
    }
}

} // namespace Zemlo::UI
