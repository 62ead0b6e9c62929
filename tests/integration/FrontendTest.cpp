// The front end on the game's real start-up path (RealGame): the shipped content, a fresh store,
// headless screens for the pointer's hit tests.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/input/HeadlessInput.h"
#include "engine/ui/Animator.h"
#include "framework/core/GameStateSystem.h"
#include "framework/core/Systems.h"
#include "framework/input/InputScript.h"
#include "framework/ui/InputScriptPlayer.h"
#include "framework/ui/Screen.h"
#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/TextLabel.h"
#include "framework/language/Localisation.h"
#include "game/quiz/GameMode.h"
#include "game/services/PrimarySaveGame.h"
#include "game/services/ZemloSaveGame.h"
#include "game/states/GameSelectState.h"
#include "game/states/InGameState.h"
#include "game/states/NeutralUserAgeRequestState.h"
#include "game/states/PreGameState.h"
#include "game/states/RegionSelectState.h"
#include "game/ui/GameSelectScreen.h"
#include "game/ui/NeutralUserAgeRequestScreen.h"
#include "game/ui/PreGameScreen.h"
#include "game/states/TitleState.h"
#include "game/ui/FrontendBackgroundScreen.h"
#include "game/ui/TitleScreen.h"
#include "engine/text/ReversedText.h"
#include "framework/audio/MusicSystem.h"
#include "framework/audio/SFXSystem.h"
#include "framework/platform/Achievements.h"
#include "framework/platform/Leaderboards.h"
#include "framework/platform/PlatformServices.h"
#include "framework/platform/PlatformSystem.h"
#include "framework/players/Player.h"
#include "game/states/InfoState.h"
#include "game/states/OptionsState.h"
#include "game/states/ProfileState.h"
#include "game/states/ResetHighScores_AreYouSureState.h"
#include "game/ui/InfoScreen.h"
#include "framework/platform/Display.h"
#include "framework/platform/Hardware.h"
#include "framework/input/KorvoEventSystem.h"
#include "game/states/DataCollectionRequest_AreYouSureState.h"
#include "game/states/LoadingError_NotificationState.h"
#include "game/states/PauseQuit_AreYouSureState.h"
#include "game/states/PauseRestart_AreYouSureState.h"
#include "game/states/PauseState.h"
#include "game/ui/AreYouSureScreen.h"
#include "game/ui/NotificationScreen.h"
#include "game/ui/PauseScreen.h"
#include "game/ui/OptionsScreen.h"
#include "game/ui/ProfileScreen.h"
#include "game/ui/ButtonMotion.h"
#include "game/ui/FocusRing.h"
#include "game/ui/LayoutKit.h"
#include "game/ui/MirroredInRightToLeft.h"
#include "game/services/AccessibilitySystem.h"
#include "framework/language/LanguageNames.h"
#include "services/gameservice/LocalGameService.h"
#include "tests/support/RealGame.h"

namespace {

using Korvo::Systems;
using Korvo::UI::VisibilityState;

// The controls whose focus ring shows on the screens not hidden, by name.
std::vector<std::string> ControlsWithRingShown() {
    std::vector<std::string> names;
    for (Korvo::UI::Screen* screen : Korvo::UI::Screen::GetAllScreens()) {
        if (screen->GetVisibilityState() == VisibilityState::NotVisible) {
            continue;
        }
        for (Zemlo::UI::FocusRing* ring : screen->GetGameObject().GetComponentsInChildren<Zemlo::UI::FocusRing>()) {
            const Engine::Image* image = ring->GetGameObject().GetComponent<Engine::Image>();
            if (ring->IsShown() && image != nullptr && image->GetColor().a > 0 && ring->control) {
                names.push_back(ring->control->GetGameObject().Name());
            }
        }
    }
    return names;
}

class FrontendTest : public ::testing::Test {
protected:
    // Quits and starts again on the same store, as a player who closes the game and opens it.
    void Restart() {
        game.Restart();
        input = &game.Input();
        states = &RealGame::States();
    }

    void Step(int count = 1) { game.Step(count); }

    // Runs until the title screen has finished animating in.
    Zemlo::UI::TitleScreen& ShowTitle() { return ShowScreen<Zemlo::UI::TitleScreen>(); }

    // Waits for a shown screen (the backdrop aside) with a control called `name`, directly below
    // it or among its cards (names repeat across screens: each has a back button), taps the
    // middle of its rect on screen and lets the press land.
    void TapOnShown(const std::string& name) {
        Engine::Transform* found = nullptr;
        for (int frame = 0; frame < 120 && found == nullptr; ++frame) {
            Step();
            for (Korvo::UI::Screen* screen : Korvo::UI::Screen::GetAllScreens()) {
                if (screen->GetVisibilityState() != VisibilityState::Visible || dynamic_cast<Zemlo::UI::FrontendBackgroundScreen*>(screen)) {
                    continue;
                }
                Engine::Transform& root = screen->GetTransform();
                found = root.Find(name) != nullptr ? root.Find(name) : root.Find("Cards/" + name);
                if (found != nullptr) {
                    break;
                }
            }
        }
        ASSERT_NE(found, nullptr) << name;
        Step(); // the frame after a screen arrives lets its canvas group take input
        game.Screens().Tap(*found);
    }

    // Runs until the screen shown in the current state has finished animating in.
    template <class ScreenType>
    ScreenType& ShowScreen() { return game.ShowScreen<ScreenType>(120); }

    const GameMode* ActiveGameMode() { return states->GetState<GameStates::InGameState>().activeGameMode.get(); }

    RealGame game{"zemlo-frontend"};
    Engine::HeadlessInput* input = &game.Input();
    Korvo::GameStateSystem* states = &RealGame::States();
};

TEST_F(FrontendTest, AFirstStartOnAnEmptyStoreShowsTheTitleOverTheLightBackdrop) {
    Zemlo::UI::TitleScreen& title = ShowTitle();
    ASSERT_EQ(states->CurrentGameState(), &states->GetState<GameStates::TitleState>());
    auto* background = HeadlessScreens::Find<Zemlo::UI::FrontendBackgroundScreen>();
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->GetVisibilityState(), VisibilityState::Visible);
    ASSERT_NE(background->background.Get(), nullptr);
    EXPECT_FALSE(background->background->GetBool("isDark"));
    for (Korvo::UI::KorvoButton* button :
         {title.startButton.Get(), title.optionsButton.Get(), title.profileButton.Get(), title.infoButton.Get()}) {
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(button->IsInteractable()) << button->GetGameObject().Name();
    }
}

// Start, pressed by a tap on it, by Enter on a keyboard or by a controller's south button,
// leaves the title for the age question.
TEST_F(FrontendTest, StartLeavesTheTitleByTapKeyboardOrController) {
    // One fresh game per case would repeat the fixture; the cases run in turn, back on the title.
    for (const char* device : {"tap", "keyboard", "gamepad"}) {
        SCOPED_TRACE(device);
        ShowTitle();
        ASSERT_EQ(states->CurrentGameState(), &states->GetState<GameStates::TitleState>());
        if (std::string(device) == "tap") {
            const Engine::InputDevicePtr touch = input->AddTouchscreen();
            input->Tap(touch, {640, 720 * 0.42f});
        } else if (std::string(device) == "keyboard") {
            const Engine::InputDevicePtr keyboard = input->AddKeyboard();
            Step(2);
            input->Click(keyboard, "return");
        } else {
            const Engine::InputDevicePtr pad = input->AddGamepad(Engine::ControllerFamily::XInput);
            Step(2);
            input->Click(pad, "buttonSouth");
        }
        Step(3);
        // The desktop profile has analytics, so the age, never answered on an empty store, comes first.
        EXPECT_EQ(states->CurrentGameState(), &states->GetState<GameStates::NeutralUserAgeRequestState>());
        states->ChangeState<GameStates::TitleState>();
    }
}

// The cards and back buttons of the selections and the pre-game screen, tapped in turn. The
// regions card leads on without making a mode; Back from a regional pre-game returns to the
// region selection, from any other to the game selection.
TEST_F(FrontendTest, CardsAndBackButtonsWalkTheSelectionsAndThePreGameScreen) {
    ShowTitle();
    states->ChangeState<GameStates::GameSelectState>();
    struct Press {
        const char* tap;
        const char* reaches;   // the state's type name
        const char* activeGUID; // the mode chosen; empty for none
    };
    const Press presses[] = {
        {"Card.regions", "RegionSelectState", ""},
        {"Card.regionsuk", "PreGameState", "regionsuk"},
        {"BackButton", "RegionSelectState", "regionsuk"},
        {"Card.regionsswitzerland", "PreGameState", "regionsswitzerland"},
        {"BackButton", "RegionSelectState", "regionsswitzerland"},
        {"BackButton", "GameSelectState", ""},
        {"Card.flags", "PreGameState", "flags"},
        {"BackButton", "GameSelectState", ""},
        {"Card.globe", "PreGameState", "globe"},
    };
    auto stateIs = [&](const std::string& name) -> Korvo::GameState* {
        if (name == "RegionSelectState") return &states->GetState<GameStates::RegionSelectState>();
        if (name == "PreGameState") return &states->GetState<GameStates::PreGameState>();
        return &states->GetState<GameStates::GameSelectState>();
    };
    for (const Press& step : presses) {
        SCOPED_TRACE(step.tap);
        TapOnShown(step.tap);
        EXPECT_EQ(states->CurrentGameState(), stateIs(step.reaches)) << step.reaches;
        const GameMode* mode = ActiveGameMode();
        EXPECT_EQ(mode != nullptr ? mode->GUID().GUID : std::string(), step.activeGUID);
    }
    // The pre-game screen keeps the identifier of the mode it showed, not the mode; its mode
    // header shows that mode's icon, name and description.
    auto& preGame = ShowScreen<Zemlo::UI::PreGameScreen>();
    EXPECT_EQ(preGame.PreviousGameModeGUID(), "globe");
    const Zemlo::UI::GameHeader& header = *preGame.gameHeader;
    EXPECT_EQ(header.titleLabel->Label()->Text(), Korvo::Language::Localisation::GetLocalisedString(ActiveGameMode()->Name()).value_or("?"));
    EXPECT_EQ(header.infoLabel->Label()->Text(),
              Korvo::Language::Localisation::GetLocalisedString(ActiveGameMode()->Description()).value_or("?"));
    EXPECT_EQ(header.icon->GetSprite(), header.icons.at("globe"));
}

// The high score stands in its language's text, grouped as the language groups digits, in
// reading order on screen: the label stores right-to-left text reversed, so Arabic keeps the
// grouped number reversed too.
TEST_F(FrontendTest, ThePreGameHighScoreReadsRightInLeftToRightAndRightToLeftLanguages) {
    ShowTitle();
    const std::shared_ptr<ZemloSaveGame> saveGame = PrimarySaveGame::GetValidated();
    ASSERT_TRUE(saveGame && saveGame->gameModeSavedData);
    ZemloSaveGame::GameModeSavedData flags;
    saveGame->gameModeSavedData->TryGetValue("flags", flags);
    flags.highScore = 1234567;
    saveGame->gameModeSavedData->Set("flags", flags);
    struct Case {
        Korvo::Language::Language language;
        const char* expected;
    };
    const Case cases[] = {
        {Korvo::Language::Language::EnglishGB, "High score: 1,234,567"},
        {Korvo::Language::Language::German, "Highscore: 1.234.567"},
        {Korvo::Language::Language::Russian, "Рекорд: 1\u00A0234\u00A0567"},
        {Korvo::Language::Language::Japanese, "ハイスコア: 1,234,567"},
        {Korvo::Language::Language::Hindi, "सर्वोच्च स्कोर: 12,34,567"},
    };
    for (const Case& c : cases) {
        Korvo::Language::Localisation::GetOverridenCurrentSystemLanguage = [language = c.language] { return language; };
        states->ChangeState<GameStates::GameSelectState>();
        ShowScreen<Zemlo::UI::GameSelectScreen>();
        states->GetState<GameStates::GameSelectState>().ProceedToNextState("flags");
        auto& preGame = ShowScreen<Zemlo::UI::PreGameScreen>();
        EXPECT_EQ(preGame.highScore->Label()->Text(), c.expected);
        EXPECT_FALSE(preGame.highScore->Label()->RightToLeft());
    }
    // Arabic is stored shaped and reversed by code units, the grouped number with it; the number
    // stands at the end of the line.
    Korvo::Language::Localisation::GetOverridenCurrentSystemLanguage = [] { return Korvo::Language::Language::Arabic; };
    states->ChangeState<GameStates::GameSelectState>();
    ShowScreen<Zemlo::UI::GameSelectScreen>();
    states->GetState<GameStates::GameSelectState>().ProceedToNextState("flags");
    auto& preGame = ShowScreen<Zemlo::UI::PreGameScreen>();
    EXPECT_TRUE(preGame.highScore->Label()->RightToLeft());
    const std::string& stored = preGame.highScore->Label()->Text();
    EXPECT_EQ(stored.rfind(Engine::ReverseCodeUnits("1,234,567") + " :", 0), 0u) << stored;
    Korvo::Language::Localisation::GetOverridenCurrentSystemLanguage = nullptr;
}

// The age question by taps: the scroller starts at 0 on every visit, 0 cannot be confirmed,
// 15 answers under sixteen and 16 sixteen or older; a confirmed answer moves on.
TEST_F(FrontendTest, TheAgeQuestionConfirmsNothingAtZeroAndSplitsFifteenFromSixteen) {
    ShowTitle();
    const std::shared_ptr<ZemloSaveGame> saveGame = PrimarySaveGame::GetValidated();
    ASSERT_TRUE(saveGame);
    struct Case {
        int age;
        ZemloSaveGame::UserAge stored;
        bool movesOn;
    };
    const Case cases[] = {
        {0, ZemloSaveGame::UserAge::Unknown, false},
        {15, ZemloSaveGame::UserAge::UnderSixteen, true},
        {16, ZemloSaveGame::UserAge::SixteenOrAbove, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.age);
        saveGame->userAge = ZemloSaveGame::UserAge::Unknown;
        states->ChangeState<GameStates::NeutralUserAgeRequestState>();
        auto& screen = ShowScreen<Zemlo::UI::NeutralUserAgeRequestScreen>();
        ASSERT_EQ(screen.ageScroller->CurrentIndex(), 0);
        for (int i = 0; i < c.age; ++i) {
            TapOnShown("AgeRow/NextAge");
        }
        EXPECT_EQ(screen.ageScroller->CurrentIndex(), c.age);
        EXPECT_EQ(screen.ageScroller->CurrentLabel()->Label()->Text(), std::to_string(c.age));
        EXPECT_EQ(screen.confirmButton->IsInteractable(), c.movesOn);
        TapOnShown("ConfirmButton");
        EXPECT_EQ(saveGame->userAge, c.stored);
        EXPECT_EQ(states->CurrentGameState() != &states->GetState<GameStates::NeutralUserAgeRequestState>(), c.movesOn);
    }
}

TEST_F(FrontendTest, AnInputScriptTapsNamedControlsOnceTheirScreenIsShown) {
    Korvo::UI::InputScriptPlayer player(Korvo::Input::InputScript::Parse("tap StartButton\nwait 3\nscreenshot age.png\n", "walk"));
    std::vector<std::filesystem::path> screenshots;
    for (int frame = 0; frame < 300 && !player.IsFinished(); ++frame) {
        player.BeforeFrame();
        if (auto shot = player.TakeScreenshotRequest()) {
            screenshots.push_back(*shot);
        }
        Step();
    }
    ASSERT_TRUE(player.IsFinished());
    EXPECT_EQ(screenshots, std::vector<std::filesystem::path>{"age.png"});
    Step(30);
    EXPECT_EQ(states->CurrentGameState(), &states->GetState<GameStates::NeutralUserAgeRequestState>());
    EXPECT_FALSE(player.IsQuitRequested());
}

TEST_F(FrontendTest, AnInputScriptFailsOnAControlThatNeverShowsAndOnAKeyTheKeyboardLacks) {
    Korvo::UI::InputScriptPlayer missing(Korvo::Input::InputScript::Parse("wait 1\ntap NoSuchButton", "walk"));
    try {
        for (int frame = 0; frame <= Korvo::Input::InputScript::TapWaitFrames + 2; ++frame) {
            missing.BeforeFrame();
        }
        ADD_FAILURE() << "the missing control was not reported";
    } catch (const Engine::Exception& e) {
        EXPECT_NE(std::string(e.what()).find("walk:2: no control called 'NoSuchButton'"), std::string::npos) << e.what();
    }
    Korvo::UI::InputScriptPlayer badKey(Korvo::Input::InputScript::Parse("key f99", "keys"));
    try {
        badKey.BeforeFrame();
        ADD_FAILURE() << "the unknown key was not reported";
    } catch (const Engine::Exception& e) {
        EXPECT_NE(std::string(e.what()).find("keys:1:"), std::string::npos) << e.what();
    }
}

// The title's three icon buttons lead to their side screens over the darkened backdrop, and
// each side screen's Back returns to the title.
TEST_F(FrontendTest, TheTitleIconsLeadToTheSideScreensAndBackReturns) {
    struct Case {
        const char* button;
        Korvo::GameState* reaches;
    };
    const Case cases[] = {
        {"OptionsButton", &states->GetState<GameStates::OptionsState>()},
        {"ProfileButton", &states->GetState<GameStates::ProfileState>()},
        {"InfoButton", &states->GetState<GameStates::InfoState>()},
    };
    ShowTitle();
    auto* background = HeadlessScreens::Find<Zemlo::UI::FrontendBackgroundScreen>();
    ASSERT_NE(background, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        ShowTitle();
        TapOnShown(c.button);
        EXPECT_EQ(states->CurrentGameState(), c.reaches);
        EXPECT_TRUE(background->background->GetBool("isDark"));
        TapOnShown("BackButton");
        EXPECT_EQ(states->CurrentGameState(), &states->GetState<GameStates::TitleState>());
        EXPECT_FALSE(background->background->GetBool("isDark"));
    }
}

// Under 16 the consent toggles show off, whatever was stored, and a tap cannot switch them on;
// at 16 or older they show the stored choices and a tap changes the choice in the save game.
TEST_F(FrontendTest, TheProfileConsentTogglesFollowTheAgeBand) {
    ShowTitle();
    const std::shared_ptr<ZemloSaveGame> saveGame = PrimarySaveGame::GetValidated();
    ASSERT_TRUE(saveGame);
    using Choice = ZemloSaveGame::DataCollectionChoice;
    saveGame->userAge = ZemloSaveGame::UserAge::UnderSixteen;
    saveGame->personalisedAdsChoice = Choice::ConsentGiven;
    saveGame->dataCollectionChoice = Choice::ConsentGiven;
    states->ChangeState<GameStates::ProfileState>();
    auto& profile = ShowScreen<Zemlo::UI::ProfileScreen>();
    EXPECT_FALSE(profile.isOverAgeToggle->GetGameObject().ActiveInHierarchy());
    for (Engine::Toggle* toggle : {profile.personalisedAdvertsToggle.Get(), profile.dataCollectionToggle.Get()}) {
        ASSERT_TRUE(toggle->GetGameObject().ActiveInHierarchy());
        EXPECT_FALSE(toggle->IsOn());
        EXPECT_FALSE(toggle->IsInteractable());
    }
    TapOnShown("Rows/PersonalisedAdvertsRow/Switch");
    TapOnShown("Rows/DataCollectionRow/Switch");
    EXPECT_FALSE(profile.personalisedAdvertsToggle->IsOn());
    EXPECT_FALSE(profile.dataCollectionToggle->IsOn());
    EXPECT_EQ(saveGame->personalisedAdsChoice, Choice::ConsentGiven);
    // The first control a controller player lands on is the first one shown.
    EXPECT_EQ(profile.GetFirstSelectedButton(), profile.personalisedAdvertsToggle.Get());

    TapOnShown("BackButton");
    saveGame->userAge = ZemloSaveGame::UserAge::SixteenOrAbove;
    saveGame->dataCollectionChoice = Choice::Unknown;
    states->ChangeState<GameStates::ProfileState>();
    ShowScreen<Zemlo::UI::ProfileScreen>();
    EXPECT_TRUE(profile.personalisedAdvertsToggle->IsOn());
    EXPECT_FALSE(profile.dataCollectionToggle->IsOn());
    EXPECT_TRUE(profile.personalisedAdvertsToggle->IsInteractable());
    TapOnShown("Rows/PersonalisedAdvertsRow/Switch");
    TapOnShown("Rows/DataCollectionRow/Switch");
    EXPECT_EQ(saveGame->personalisedAdsChoice, Choice::ConsentNotGiven);
    EXPECT_EQ(saveGame->dataCollectionChoice, Choice::ConsentGiven);
}

// The achievements and leaderboards buttons open the game service's own screens.
TEST_F(FrontendTest, TheProfileOpensTheGameServiceScreens) {
    ShowTitle();
    auto* platform = Systems::Get<Korvo::PlatformSystem>();
    ASSERT_NE(platform, nullptr);
    Step(30); // the local game service signs its player in
    states->ChangeState<GameStates::ProfileState>();
    auto& profile = ShowScreen<Zemlo::UI::ProfileScreen>();
    auto* service = dynamic_cast<Services::LocalGameService*>(platform->GetPlatformServices().GameService());
    ASSERT_NE(service, nullptr);
    const std::shared_ptr<Korvo::Players::Player> player = PrimarySaveGame::Player();
    ASSERT_TRUE(player);
    ASSERT_TRUE(platform->achievements->AreAchievementsAvailableForPlayer(player->platformAccountId));
    ASSERT_TRUE(platform->leaderboards->AreLeaderboardsAvailableForPlayer(player->platformAccountId));
    ASSERT_TRUE(profile.achievementsButton->GetGameObject().ActiveInHierarchy());
    ASSERT_TRUE(profile.leaderboardsButton->GetGameObject().ActiveInHierarchy());
    TapOnShown("Rows/AchievementsButton");
    EXPECT_EQ(service->AchievementsUIRequests(), 1u);
    EXPECT_EQ(service->AllLeaderboardsUIRequests(), 0u);
    // The service's screen opens over the profile; Escape closes it.
    EXPECT_TRUE(service->Overlay().IsOpen());
    const Engine::InputDevicePtr keyboard = input->AddKeyboard();
    Step(2);
    input->Click(keyboard, "escape");
    Step(2);
    ASSERT_FALSE(service->Overlay().IsOpen());
    TapOnShown("Rows/LeaderboardsButton");
    EXPECT_EQ(service->AllLeaderboardsUIRequests(), 1u);
    EXPECT_TRUE(service->Overlay().IsOpen());
    EXPECT_EQ(states->CurrentGameState(), &states->GetState<GameStates::ProfileState>());
}

// Reset high scores asks first with Cancel highlighted; OK clears the scores, Cancel keeps them,
// and either returns to the profile.
TEST_F(FrontendTest, ResettingHighScoresAsksFirst) {
    ShowTitle();
    const std::shared_ptr<ZemloSaveGame> saveGame = PrimarySaveGame::GetValidated();
    ASSERT_TRUE(saveGame && saveGame->gameModeSavedData);
    auto flagsHighScore = [&] {
        ZemloSaveGame::GameModeSavedData flags;
        saveGame->gameModeSavedData->TryGetValue("flags", flags);
        return flags.highScore;
    };
    ZemloSaveGame::GameModeSavedData flags;
    flags.highScore = 900;
    saveGame->gameModeSavedData->Set("flags", flags);
    auto& question = states->GetState<GameStates::ResetHighScores_AreYouSureState>();
    for (const bool ok : {false, true}) {
        SCOPED_TRACE(ok ? "OK" : "Cancel");
        states->ChangeState<GameStates::ProfileState>();
        ShowScreen<Zemlo::UI::ProfileScreen>();
        TapOnShown("Rows/ResetHighScoresButton");
        ASSERT_EQ(states->CurrentGameState(), &question);
        EXPECT_FALSE(GameStates::AreYouSureState::isOkSelectedByDefault);
        if (ok) {
            question.OnOk();
        } else {
            question.OnCancel();
        }
        EXPECT_EQ(states->CurrentGameState(), &states->GetState<GameStates::ProfileState>());
        EXPECT_EQ(flagsHighScore(), ok ? 0u : 900u);
    }
}

// German picked in the options applies once the options close, and the options open on it
// again; back at entry 0 the device language applies again.
TEST_F(FrontendTest, TheLanguageChosenInTheOptionsAppliesOnLeaving) {
    Korvo::Language::Localisation::GetOverridenCurrentSystemLanguage = nullptr;
    const Korvo::Language::Language deviceLanguage = Korvo::Language::Localisation::CurrentSystemLanguage();
    ShowTitle();
    const std::shared_ptr<ZemloSaveGame> saveGame = PrimarySaveGame::GetValidated();
    ASSERT_TRUE(saveGame);
    TapOnShown("OptionsButton");
    auto& options = ShowScreen<Zemlo::UI::OptionsScreen>();
    Korvo::UI::KorvoScroller& scroller = *options.languageScroller;
    ASSERT_EQ(scroller.CurrentIndex(), 0);
    EXPECT_EQ(scroller.CurrentLabel()->Label()->Text(), "System default");
    auto heading = [&] { return options.GetTransform().Find("Heading")->GetGameObject().GetComponent<Engine::TextLabel>()->Text(); };
    const std::string englishHeading = heading();
    for (int taps = 0; taps < 30 && scroller.CurrentLabel()->Label()->Text() != "Deutsch"; ++taps) {
        TapOnShown("Rows/Scrollers/LanguageCell/LanguageRow/NextLanguage");
    }
    ASSERT_EQ(scroller.CurrentLabel()->Label()->Text(), "Deutsch");
    EXPECT_EQ(saveGame->languageOverride, Korvo::Language::Language::German);
    // While the player browses, the screen keeps its language.
    EXPECT_EQ(heading(), englishHeading);
    const int germanIndex = scroller.CurrentIndex();
    TapOnShown("BackButton");
    EXPECT_EQ(Korvo::Language::Localisation::CurrentSystemLanguage(), Korvo::Language::Language::German);

    TapOnShown("OptionsButton");
    ShowScreen<Zemlo::UI::OptionsScreen>();
    EXPECT_EQ(scroller.CurrentIndex(), germanIndex);
    EXPECT_EQ(heading(), "Optionen");
    for (int taps = 0; taps < 30 && scroller.CurrentIndex() != 0; ++taps) {
        TapOnShown("Rows/Scrollers/LanguageCell/LanguageRow/PreviousLanguage");
    }
    ASSERT_EQ(scroller.CurrentIndex(), 0);
    EXPECT_EQ(saveGame->languageOverride, Korvo::Language::Language::None);
    TapOnShown("BackButton");
    EXPECT_EQ(Korvo::Language::Localisation::CurrentSystemLanguage(), deviceLanguage);
    EXPECT_FALSE(Korvo::Language::Localisation::GetOverridenCurrentSystemLanguage);
}

// The music and sound toggles mute and unmute: the save game's flag and the system's volume.
TEST_F(FrontendTest, TheOptionsTogglesMuteMusicAndSound) {
    ShowTitle();
    const std::shared_ptr<ZemloSaveGame> saveGame = PrimarySaveGame::GetValidated();
    ASSERT_TRUE(saveGame);
    auto* music = Systems::Get<Korvo::Audio::MusicSystem>();
    auto* sfx = Systems::Get<Korvo::Audio::SFXSystem>();
    ASSERT_TRUE(music && sfx);
    struct Case {
        const char* row;
        bool ZemloSaveGame::*muted;
        std::function<float()> volume;
    };
    const Case cases[] = {
        {"Rows/Toggles/MusicRow/Switch", &ZemloSaveGame::isMusicMuted, [music] { return music->GetMasterVolume(); }},
        {"Rows/Toggles/SoundRow/Switch", &ZemloSaveGame::isSFXMuted, [sfx] { return sfx->GetMasterVolume(); }},
    };
    states->ChangeState<GameStates::OptionsState>();
    ShowScreen<Zemlo::UI::OptionsScreen>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        ASSERT_FALSE((*saveGame).*c.muted);
        TapOnShown(c.row);
        EXPECT_TRUE((*saveGame).*c.muted);
        EXPECT_EQ(c.volume(), 0.0f);
        TapOnShown(c.row);
        EXPECT_FALSE((*saveGame).*c.muted);
        EXPECT_EQ(c.volume(), 1.0f);
    }
}

// The information screen puts the addresses into its labels, reversed in a right-to-left
// language; a translation without the token shows as it stands; the e-mail buttons open the
// address with the subject in the current language, escaped.
TEST_F(FrontendTest, TheInformationScreenFillsInItsAddresses) {
    ShowTitle();
    auto& info = *HeadlessScreens::Find<Zemlo::UI::InfoScreen>();
    info.websiteUrl = "zemlo.example";
    info.supportEmail = "help@zemlo.example";
    info.bizDevEmail = "business@zemlo.example";
    states->ChangeState<GameStates::InfoState>();
    ShowScreen<Zemlo::UI::InfoScreen>();
    EXPECT_TRUE(info.buttonContainer->GetGameObject().ActiveInHierarchy());
    EXPECT_FALSE(info.supportLabel->GetGameObject().ActiveInHierarchy());
    const std::string privacy = info.privacyLabel->Label()->Text();
    EXPECT_NE(privacy.find(info.websiteUrl), std::string::npos) << privacy;
    EXPECT_EQ(privacy.find("%s"), std::string::npos) << privacy;
    EXPECT_EQ(info.SupportMailtoLink(), "mailto:" + info.supportEmail + "?subject=Zemlo%20support");

    info.privacyLabel->SetLabelOriginalText("Privacy notice");
    EXPECT_EQ(info.privacyLabel->Label()->Text(), "Privacy notice");

    Korvo::Language::Localisation::GetOverridenCurrentSystemLanguage = [] { return Korvo::Language::Language::Arabic; };
    states->ChangeState<GameStates::TitleState>();
    ShowTitle();
    states->ChangeState<GameStates::InfoState>();
    ShowScreen<Zemlo::UI::InfoScreen>();
    info.privacyLabel->SetLocalisationKey("InfoScreen_Privacy");
    const std::string arabic = info.privacyLabel->Label()->Text();
    EXPECT_TRUE(info.privacyLabel->Label()->RightToLeft());
    EXPECT_NE(arabic.find(Engine::ReverseCodeUnits(info.websiteUrl)), std::string::npos) << arabic;
    EXPECT_EQ(info.BizDevMailtoLink().rfind("mailto:" + info.bizDevEmail + "?subject=%D8%A7", 0), 0u) << info.BizDevMailtoLink();
    Korvo::Language::Localisation::GetOverridenCurrentSystemLanguage = nullptr;
}

// A game without addresses of its own (as shipped) names none: the privacy notice says the data
// stays on the device and no e-mail button or address shows; with only a support address, only
// its button shows, and it is the first a controller selects.
TEST_F(FrontendTest, TheInformationScreenLeavesOutTheAddressesTheGameLacks) {
    ShowTitle();
    auto& info = *HeadlessScreens::Find<Zemlo::UI::InfoScreen>();
    ASSERT_EQ(info.websiteUrl, "");
    ASSERT_EQ(info.supportEmail, "");
    ASSERT_EQ(info.bizDevEmail, "");
    states->ChangeState<GameStates::InfoState>();
    ShowScreen<Zemlo::UI::InfoScreen>();
    EXPECT_EQ(info.privacyLabel->Label()->Text(), Korvo::Language::Localisation::GetLocalisedString("InfoScreen_PrivacyOnDevice").value_or("?"));
    EXPECT_FALSE(info.buttonContainer->GetGameObject().ActiveInHierarchy());
    EXPECT_FALSE(info.supportLabel->GetGameObject().ActiveInHierarchy());
    EXPECT_FALSE(info.bizDevLabel->GetGameObject().ActiveInHierarchy());
    EXPECT_EQ(info.GetFirstSelectedButton(), info.backButton.Get());

    info.supportEmail = "help@zemlo.example";
    states->ChangeState<GameStates::TitleState>();
    ShowTitle();
    states->ChangeState<GameStates::InfoState>();
    ShowScreen<Zemlo::UI::InfoScreen>();
    EXPECT_TRUE(info.supportButton->GetGameObject().ActiveInHierarchy());
    EXPECT_FALSE(info.bizDevButton->GetGameObject().ActiveInHierarchy());
    EXPECT_EQ(info.GetFirstSelectedButton(), info.supportButton.Get());
}

// The pause menu's Restart and Quit ask first, with Cancel highlighted; Cancel returns to the
// pause menu, and OK on Quit without a mode goes to the game selection.
TEST_F(FrontendTest, ThePauseMenuAsksBeforeRestartingOrQuitting) {
    ShowTitle();
    states->ChangeState<GameStates::PauseState>();
    ShowScreen<Zemlo::UI::PauseScreen>();
    struct Step {
        const char* tap;
        Korvo::GameState* reaches;
        const char* question; // the confirmation's text; empty for none
    };
    const Step steps[] = {
        {"Panel/Buttons/RestartButton", &states->GetState<GameStates::PauseRestart_AreYouSureState>(), "Restart the quiz? Your progress will be lost."},
        {"Panel/Buttons/NoButton", &states->GetState<GameStates::PauseState>(), ""},
        {"Panel/Buttons/QuitButton", &states->GetState<GameStates::PauseQuit_AreYouSureState>(), "Quit the quiz? Your progress will be lost."},
        {"Panel/Buttons/YesButton", &states->GetState<GameStates::GameSelectState>(), ""},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.tap);
        TapOnShown(step.tap);
        ASSERT_EQ(states->CurrentGameState(), step.reaches);
        if (*step.question != '\0') {
            auto& question = ShowScreen<Zemlo::UI::AreYouSureScreen>();
            EXPECT_EQ(question.titleLabelHelper->Label()->Text(), step.question);
            EXPECT_EQ(question.okLabelHelper->Label()->Text(), "Yes");
            EXPECT_EQ(question.cancelLabelHelper->Label()->Text(), "No");
            EXPECT_EQ(question.GetFirstSelectedButton(), question.cancelButton.Get());
        }
    }
}

// A controller player finds OK highlighted on a confirmation set up with OK first, and Cancel on
// the next one set up without.
TEST_F(FrontendTest, AConfirmationHighlightsTheButtonItsSetupAsksFor) {
    ShowTitle();
    const Engine::InputDevicePtr pad = input->AddGamepad(Engine::ControllerFamily::XInput);
    Step(2);
    // The controller becomes the player's device with its first press.
    input->Click(pad, "buttonNorth");
    Step(2);
    ASSERT_FALSE(Korvo::Input::KorvoEventSystem::AllEventSystems().empty());
    // The event system the controller drives.
    Korvo::Input::KorvoEventSystem* driven = nullptr;
    for (Korvo::Input::KorvoEventSystem* eventSystem : Korvo::Input::KorvoEventSystem::AllEventSystems()) {
        if (eventSystem->GetInputDevice() == pad) {
            driven = eventSystem;
        }
    }
    ASSERT_NE(driven, nullptr);
    Korvo::Input::KorvoEventSystem& events = *driven;
    auto& dataCollection = states->GetState<GameStates::DataCollectionRequest_AreYouSureState>();
    auto& reset = states->GetState<GameStates::ResetHighScores_AreYouSureState>();
    struct Case {
        GameStates::AreYouSureState* question;
        bool okFirst;
        const char* highlighted;
    };
    const Case cases[] = {{&dataCollection, true, "YesButton"}, {&reset, false, "NoButton"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.highlighted);
        c.question->Setup([this] { states->ChangeState<GameStates::TitleState>(); }, [this] { states->ChangeState<GameStates::TitleState>(); },
                          c.okFirst);
        states->ChangeState(c.question);
        ShowScreen<Zemlo::UI::AreYouSureScreen>();
        ASSERT_NE(events.CurrentSelectedGameObject(), nullptr);
        EXPECT_EQ(events.CurrentSelectedGameObject()->Name(), c.highlighted);
        input->Click(pad, "buttonSouth");
        Step(3);
        EXPECT_EQ(states->CurrentGameState(), &states->GetState<GameStates::TitleState>());
        ShowTitle();
    }
}

// The loading-error notice shows its message and OK, and OK runs the action it was given.
TEST_F(FrontendTest, TheLoadingErrorNoticeLeadsOnThroughOk) {
    ShowTitle();
    auto& notice = states->GetState<GameStates::LoadingError_NotificationState>();
    notice.Setup([this] { states->ChangeState<GameStates::GameSelectState>(); });
    states->ChangeState(&notice);
    auto& screen = ShowScreen<Zemlo::UI::NotificationScreen>();
    EXPECT_EQ(screen.titleLabelHelper->Label()->Text(), "Something went wrong while loading. Please try again.");
    EXPECT_EQ(screen.okLabelHelper->Label()->Text(), "OK");
    TapOnShown("Panel/Buttons/OkButton");
    EXPECT_EQ(states->CurrentGameState(), &states->GetState<GameStates::GameSelectState>());
}

// The front end plays its music; the pre-game screen plays its mode's, one track for every
// regional mode.
TEST_F(FrontendTest, TheFrontEndAndEachModePlayTheirMusic) {
    Zemlo::UI::TitleScreen& title = ShowTitle();
    auto* music = Systems::Get<Korvo::Audio::MusicSystem>();
    ASSERT_NE(music, nullptr);
    ASSERT_NE(title.music.Get(), nullptr);
    EXPECT_EQ(music->CurrentMusic(), title.music.Get());
    TapOnShown("OptionsButton");
    EXPECT_EQ(music->CurrentMusic(), title.music.Get());
    struct Case {
        const char* mode;
        const char* track;
    };
    for (const Case c : {Case{"flags", "flags"}, Case{"regionsitaly", "regions"}, Case{"globe", "globe"}}) {
        SCOPED_TRACE(c.mode);
        states->ChangeState<GameStates::GameSelectState>();
        ShowScreen<Zemlo::UI::GameSelectScreen>();
        states->GetState<GameStates::InGameState>().activeGameMode = GameMode::CreateGameModeFromGUID(c.mode);
        states->ChangeState<GameStates::PreGameState>();
        auto& preGame = ShowScreen<Zemlo::UI::PreGameScreen>();
        ASSERT_NE(preGame.gameModeMusics[c.track].Get(), nullptr);
        EXPECT_EQ(music->CurrentMusic(), preGame.gameModeMusics[c.track].Get());
    }
}

// Escape goes back on every screen that has a way back: Back, Cancel on a confirmation, Resume
// on the pause menu's confirmations' way back.
TEST_F(FrontendTest, EscapeGoesBack) {
    ShowTitle();
    const Engine::InputDevicePtr keyboard = input->AddKeyboard();
    Step(2);
    struct Case {
        const char* name;
        std::function<void()> enter; // changes to the screen's state
        Korvo::GameState* reaches;
    };
    const Case cases[] = {
        {"game selection", [&] { states->ChangeState<GameStates::GameSelectState>(); }, &states->GetState<GameStates::TitleState>()},
        {"region selection", [&] { states->ChangeState<GameStates::RegionSelectState>(); }, &states->GetState<GameStates::GameSelectState>()},
        {"regional pre-game",
         [&] {
             states->GetState<GameStates::InGameState>().activeGameMode = GameMode::CreateGameModeFromGUID("regionsuk");
             states->ChangeState<GameStates::PreGameState>();
         },
         &states->GetState<GameStates::RegionSelectState>()},
        {"options", [&] { states->ChangeState<GameStates::OptionsState>(); }, &states->GetState<GameStates::TitleState>()},
        {"profile", [&] { states->ChangeState<GameStates::ProfileState>(); }, &states->GetState<GameStates::TitleState>()},
        {"information", [&] { states->ChangeState<GameStates::InfoState>(); }, &states->GetState<GameStates::TitleState>()},
        {"confirmation", [&] { states->GetState<GameStates::ProfileState>().ResetHighScores(); },
         &states->GetState<GameStates::ProfileState>()},
        {"pause menu's confirmation", [&] { states->GetState<GameStates::PauseState>().QuitQuiz(); },
         &states->GetState<GameStates::PauseState>()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.enter();
        Korvo::GameState* entered = states->CurrentGameState();
        Step(40); // the screen shows
        ASSERT_EQ(states->CurrentGameState(), entered);
        input->Click(keyboard, "escape");
        Step(2);
        EXPECT_EQ(states->CurrentGameState(), c.reaches);
    }
    // The title has no way back: Escape leaves it where it is.
    states->ChangeState<GameStates::TitleState>();
    ShowTitle();
    input->Click(keyboard, "escape");
    Step(2);
    EXPECT_EQ(states->CurrentGameState(), &states->GetState<GameStates::TitleState>());
}

// The arrow keys and a controller's stick move the highlight from Start down to the middle icon
// (the profile), and Enter or the south button confirms it.
TEST_F(FrontendTest, ArrowKeysAndTheStickMoveTheHighlightAndEnterConfirms) {
    struct Case {
        const char* device;
        const char* confirm;
    };
    for (const Case c : {Case{"keyboard", "return"}, Case{"gamepad", "buttonSouth"}}) {
        SCOPED_TRACE(c.device);
        ShowTitle();
        const bool isKeyboard = std::string(c.device) == "keyboard";
        const Engine::InputDevicePtr device = isKeyboard ? input->AddKeyboard() : input->AddGamepad(Engine::ControllerFamily::XInput);
        Step(2);
        Korvo::Input::KorvoEventSystem* driven = nullptr;
        std::string selected;
        for (int moves = 0; moves < 3 && selected != "ProfileButton"; ++moves) {
            if (isKeyboard) {
                input->Click(device, "downArrow");
            } else {
                input->SetVector(device, "leftStick", {0, -1});
                Step(2);
                input->SetVector(device, "leftStick", {0, 0});
            }
            Step(2);
            for (Korvo::Input::KorvoEventSystem* eventSystem : Korvo::Input::KorvoEventSystem::AllEventSystems()) {
                if (eventSystem->GetInputDevice() == device) {
                    driven = eventSystem;
                }
            }
            Engine::GameObject* current = driven != nullptr ? driven->CurrentSelectedGameObject() : nullptr;
            selected = current != nullptr ? current->Name() : "";
        }
        ASSERT_EQ(selected, "ProfileButton");
        input->Click(device, c.confirm);
        Step(3);
        EXPECT_EQ(states->CurrentGameState(), &states->GetState<GameStates::ProfileState>());
        input->Remove(device);
        states->ChangeState<GameStates::TitleState>();
    }
}

// The focus ring stands around the control the keys or the stick select, and around no other:
// it follows each move on the title, the mode cards (the selected card lifted, the others not)
// and the options' switches, and a tap leaves none.
TEST_F(FrontendTest, TheFocusRingFollowsTheSelectionOfKeysAndTheStick) {
    for (const bool isKeyboard : {true, false}) {
        SCOPED_TRACE(isKeyboard ? "keyboard" : "gamepad");
        ShowTitle();
        const Engine::InputDevicePtr device = isKeyboard ? input->AddKeyboard() : input->AddGamepad(Engine::ControllerFamily::XInput);
        Step(2);
        EXPECT_EQ(ControlsWithRingShown(), std::vector<std::string>{});
        const auto move = [&](Engine::Vector2 direction, const char* key) {
            if (isKeyboard) {
                input->Click(device, key);
            } else {
                input->SetVector(device, "leftStick", direction);
                Step(2);
                input->SetVector(device, "leftStick", {0, 0});
            }
            Step(12); // past the ring's fade and the card's lift
        };
        const auto selected = [&]() -> std::string {
            for (Korvo::Input::KorvoEventSystem* eventSystem : Korvo::Input::KorvoEventSystem::AllEventSystems()) {
                if (eventSystem->GetInputDevice() == device && eventSystem->CurrentSelectedGameObject() != nullptr) {
                    return eventSystem->CurrentSelectedGameObject()->Name();
                }
            }
            return "";
        };
        move({0, -1}, "downArrow");
        const std::string first = selected();
        ASSERT_NE(first, "");
        EXPECT_EQ(ControlsWithRingShown(), std::vector<std::string>{first});
        move({1, 0}, "rightArrow");
        ASSERT_NE(selected(), first);
        EXPECT_EQ(ControlsWithRingShown(), std::vector<std::string>{selected()});

        states->ChangeState<GameStates::GameSelectState>();
        auto& cards = ShowScreen<Zemlo::UI::GameSelectScreen>();
        move({1, 0}, "rightArrow");
        ASSERT_EQ(selected().rfind("Card.", 0), 0u) << selected();
        EXPECT_EQ(ControlsWithRingShown(), std::vector<std::string>{selected()});
        for (const auto& card : cards.cards) {
            const float offset = card.button->GetGameObject().GetComponent<Zemlo::UI::ButtonMotion>()->Offset();
            const bool isSelected = card.button->GetGameObject().Name() == selected();
            EXPECT_EQ(offset, isSelected ? Zemlo::UI::CardLift : 0.0f) << card.gameModeGUID;
            const auto* outline = card.button->GetTransform().Find("Outline")->GetGameObject().GetComponent<Engine::Image>();
            EXPECT_EQ(outline->GetColor(), isSelected ? Zemlo::UI::Palette::Accent : Zemlo::UI::Palette::Divider) << card.gameModeGUID;
        }

        states->ChangeState<GameStates::OptionsState>();
        ShowScreen<Zemlo::UI::OptionsScreen>();
        move({0, -1}, "downArrow");
        EXPECT_EQ(selected(), "Switch");
        EXPECT_EQ(ControlsWithRingShown(), std::vector<std::string>{"Switch"});

        // A tap on the backdrop clears the selection, and the ring goes with it.
        input->Tap(game.Screens().Touchscreen(), {640, 700});
        Step(3);
        EXPECT_EQ(ControlsWithRingShown(), std::vector<std::string>{});
        input->Remove(device);
        states->ChangeState<GameStates::TitleState>();
    }
}

// The back button sits in the top start corner with its arrow to the start side: the top left,
// pointing left, in English; the top right, pointing right, in Arabic; and back again.
TEST_F(FrontendTest, TheBackButtonMirrorsInRightToLeftLanguages) {
    ShowTitle();
    struct Case {
        Korvo::Language::Language language;
        bool onTheRight;
    };
    for (const Case c : {Case{Korvo::Language::Language::Arabic, true}, Case{Korvo::Language::Language::EnglishGB, false},
                         Case{Korvo::Language::Language::Arabic, true}}) {
        SCOPED_TRACE(static_cast<int>(c.language));
        Korvo::Language::Localisation::GetOverridenCurrentSystemLanguage = [language = c.language] { return language; };
        states->ChangeState<GameStates::GameSelectState>();
        auto& screen = ShowScreen<Zemlo::UI::GameSelectScreen>();
        Engine::Transform& back = screen.backButton->GetTransform();
        const auto corners = static_cast<Engine::RectTransform&>(back).GetWorldCorners();
        const float middle = (corners[0].x + corners[2].x) / 2;
        EXPECT_EQ(middle > 640, c.onTheRight) << middle;
        EXPECT_NEAR(c.onTheRight ? 1280 - corners[2].x : corners[0].x, 32, 0.5f);
        EXPECT_EQ(back.Find("Icon")->LocalScale().x, c.onTheRight ? -1.0f : 1.0f);
        EXPECT_EQ(back.GetGameObject().GetComponent<Zemlo::UI::MirroredInRightToLeft>()->IsMirrored(), c.onTheRight);
        states->ChangeState<GameStates::TitleState>();
        ShowTitle();
    }
    Korvo::Language::Localisation::GetOverridenCurrentSystemLanguage = nullptr;
}

// A toggle row reads from its start side: in English the label on the left and the switch at the
// right end, its knob on at the right; in Arabic the row mirrored, the switch at the left end with
// its knob on at the left, the label right-aligned; and back again. A tap on the switch still
// toggles it.
TEST_F(FrontendTest, ToggleRowsMirrorInRightToLeftLanguages) {
    ShowTitle();
    struct Case {
        Korvo::Language::Language language;
        bool mirrored;
    };
    for (const Case c : {Case{Korvo::Language::Language::Arabic, true}, Case{Korvo::Language::Language::EnglishGB, false},
                         Case{Korvo::Language::Language::Arabic, true}}) {
        SCOPED_TRACE(static_cast<int>(c.language));
        Korvo::Language::Localisation::GetOverridenCurrentSystemLanguage = [language = c.language] { return language; };
        states->ChangeState<GameStates::OptionsState>();
        auto& options = ShowScreen<Zemlo::UI::OptionsScreen>();
        Engine::Toggle& toggle = *options.musicToggle;
        ASSERT_TRUE(toggle.IsOn());
        const auto centreX = [](Engine::Transform& transform) {
            const auto corners = static_cast<Engine::RectTransform&>(transform).GetWorldCorners();
            return (corners[0].x + corners[2].x) / 2;
        };
        const auto edges = [](Engine::Transform& transform) {
            const auto corners = static_cast<Engine::RectTransform&>(transform).GetWorldCorners();
            return std::pair{corners[0].x, corners[2].x};
        };
        Engine::Transform& row = *toggle.GetTransform().Parent();
        Engine::Transform& label = *row.Find("Label");
        const auto [rowLeft, rowRight] = edges(row);
        const auto [switchLeft, switchRight] = edges(toggle.GetTransform());
        EXPECT_EQ(centreX(toggle.GetTransform()) < centreX(label), c.mirrored);
        EXPECT_NEAR(c.mirrored ? switchLeft - rowLeft : rowRight - switchRight, 0, 0.5f);
        EXPECT_EQ(label.GetGameObject().GetComponent<Engine::TextLabel>()->GetHorizontalAlignment(),
                  c.mirrored ? Engine::HorizontalAlignment::Right : Engine::HorizontalAlignment::Left);
        Engine::Transform& knob = *toggle.GetTransform().Find("Knob");
        EXPECT_EQ(centreX(knob) < centreX(toggle.GetTransform()), c.mirrored) << "the knob of a switch that is on at the end side";

        TapOnShown("Rows/Toggles/MusicRow/Switch");
        Step(2);
        EXPECT_FALSE(toggle.IsOn());
        EXPECT_EQ(centreX(knob) > centreX(toggle.GetTransform()), c.mirrored) << "off: at the start side";
        TapOnShown("Rows/Toggles/MusicRow/Switch");
        Step(2);
        EXPECT_TRUE(toggle.IsOn());
        states->ChangeState<GameStates::TitleState>();
        ShowTitle();
    }
    Korvo::Language::Localisation::GetOverridenCurrentSystemLanguage = nullptr;
}

// A press shows in the frame it lands: the face and its label 3 units down and the pressed
// shade; the release eases them back within 0.08 s. The shadow stays where it is.
TEST_F(FrontendTest, AButtonGoesDownInTheFrameOfItsPressAndEasesBack) {
    Zemlo::UI::TitleScreen& title = ShowTitle();
    Step(); // the canvas group takes input the frame after the screen arrives
    Engine::Transform& start = title.startButton->GetTransform();
    auto& face = static_cast<Engine::RectTransform&>(*start.Find("Face"));
    auto& label = static_cast<Engine::RectTransform&>(*start.Find("Label"));
    auto& shadow = static_cast<Engine::RectTransform&>(*start.Find("Shadow"));
    const float faceAt = face.AnchoredPosition().y;
    const float labelAt = label.AnchoredPosition().y;
    const float shadowAt = shadow.AnchoredPosition().y;
    const auto corners = static_cast<Engine::RectTransform&>(start).GetWorldCorners();
    const Engine::InputDevicePtr& touchscreen = game.Screens().Touchscreen();
    input->TouchDown(touchscreen, 0, {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2});
    Step();
    EXPECT_EQ(title.startButton->CurrentSelectionState(), Engine::SelectionState::Pressed);
    EXPECT_FLOAT_EQ(face.AnchoredPosition().y, faceAt - 3);
    EXPECT_FLOAT_EQ(label.AnchoredPosition().y, labelAt - 3);
    EXPECT_FLOAT_EQ(shadow.AnchoredPosition().y, shadowAt);
    input->TouchUp(touchscreen, 0);
    Step();
    EXPECT_LT(face.AnchoredPosition().y, faceAt);
    Step(5); // 0.08 s at 60 frames a second
    EXPECT_FLOAT_EQ(face.AnchoredPosition().y, faceAt);
    EXPECT_FLOAT_EQ(label.AnchoredPosition().y, labelAt);
}

// F11 switches to full screen at the display's own mode and back to a window, on any screen.
TEST_F(FrontendTest, FElevenTogglesFullScreen) {
    ShowTitle();
    Korvo::Display& display = Korvo::Display::Main();
    const Korvo::ScreenResolution native{1920, 1080, Korvo::RefreshRate{60, 1}};
    display.modes = {Korvo::ScreenResolution{1280, 720, Korvo::RefreshRate{60, 1}}, native};
    display.nativeResolution = native;
    display.isFullScreen = false;
    auto* platform = Systems::Get<Korvo::PlatformSystem>();
    ASSERT_TRUE(platform && platform->hardware);
    ASSERT_TRUE(platform->hardware->IsChangeToWindowedModeAllowed());
    int indexOfCurrent = -1;
    platform->hardware->GetAvailableScreenResolutions(indexOfCurrent, true);
    const Engine::InputDevicePtr keyboard = input->AddKeyboard();
    Step(2);
    states->ChangeState<GameStates::OptionsState>();
    for (const bool fullScreen : {true, false}) {
        SCOPED_TRACE(fullScreen);
        input->Click(keyboard, "f11");
        Step(2);
        EXPECT_EQ(display.isFullScreen, fullScreen);
        EXPECT_EQ(display.currentResolution.width, fullScreen ? 1920u : platform->hardware->GetDefaultResolution().width);
    }
    // The options toggle shows the mode the key chose.
    input->Click(keyboard, "f11");
    Step(2);
    auto& options = ShowScreen<Zemlo::UI::OptionsScreen>();
    EXPECT_TRUE(options.fullscreenToggle->IsOn());
    Korvo::Display::Main() = Korvo::Display{};
}

// A player of 16 or older who never answered the data-collection question is asked it on the
// first mode chosen, once: the answer carries on to that mode and the next mode is not asked.
TEST_F(FrontendTest, TheDataCollectionQuestionIsAskedOnce) {
    ShowTitle();
    const std::shared_ptr<ZemloSaveGame> saveGame = PrimarySaveGame::GetValidated();
    ASSERT_TRUE(saveGame);
    saveGame->userAge = ZemloSaveGame::UserAge::SixteenOrAbove;
    saveGame->dataCollectionChoice = ZemloSaveGame::DataCollectionChoice::Unknown;
    states->ChangeState<GameStates::GameSelectState>();
    TapOnShown("Card.flags");
    ASSERT_EQ(states->CurrentGameState(), &states->GetState<GameStates::DataCollectionRequest_AreYouSureState>());
    auto& question = ShowScreen<Zemlo::UI::AreYouSureScreen>();
    EXPECT_EQ(question.GetFirstSelectedButton(), question.okButton.Get());
    TapOnShown("Panel/Buttons/YesButton");
    EXPECT_EQ(saveGame->dataCollectionChoice, ZemloSaveGame::DataCollectionChoice::ConsentGiven);
    ASSERT_EQ(states->CurrentGameState(), &states->GetState<GameStates::PreGameState>());
    EXPECT_EQ(ActiveGameMode()->GUID().GUID, "flags");
    TapOnShown("BackButton");
    TapOnShown("Card.countries");
    EXPECT_EQ(states->CurrentGameState(), &states->GetState<GameStates::PreGameState>());
    EXPECT_EQ(ActiveGameMode()->GUID().GUID, "countries");
}

// The backdrop's map drifts after each change of state and comes to rest when the screen is
// left alone, so that a still title draws nothing; the next change sets it drifting again.
TEST_F(FrontendTest, TheBackdropMapComesToRestOnAScreenLeftAlone) {
    ShowTitle();
    auto* background = HeadlessScreens::Find<Zemlo::UI::FrontendBackgroundScreen>();
    ASSERT_NE(background, nullptr);
    Engine::Transform* map = background->GetTransform().Find("Backdrop/Map");
    ASSERT_NE(map, nullptr);
    auto position = [&] { return static_cast<Engine::RectTransform&>(*map).AnchoredPosition().x; };
    const float shown = position();
    Step(2 * 60);
    EXPECT_LT(position(), shown) << "drifts to the start side";
    Step(20 * 60);
    const float resting = position();
    Step(2 * 60);
    EXPECT_EQ(position(), resting);
    EXPECT_FALSE(game.Screens().Frames().LastFrameDrawn());
    states->ChangeState<GameStates::OptionsState>();
    Step(2 * 60);
    EXPECT_LT(position(), resting);
}

// The text size and reduced motion chosen on the options screen are kept in the store and come
// back after a restart: the options show them and the screens' labels are sized by them.
TEST_F(FrontendTest, TheTextSizeAndReducedMotionSurviveARestart) {
    ShowTitle();
    TapOnShown("OptionsButton");
    auto& options = ShowScreen<Zemlo::UI::OptionsScreen>();
    ASSERT_EQ(options.textSizeScroller->CurrentIndex(), 0);
    EXPECT_EQ(options.textSizeScroller->CurrentLabel()->Label()->Text(), "100%");
    EXPECT_FALSE(options.reduceMotionToggle->IsOn());
    TapOnShown("Rows/Scrollers/TextSizeCell/TextSizeRow/NextTextSize");
    TapOnShown("Rows/Scrollers/TextSizeCell/TextSizeRow/NextTextSize");
    TapOnShown("Rows/Toggles/ReduceMotionRow/Switch");
    EXPECT_EQ(options.textSizeScroller->CurrentLabel()->Label()->Text(), "150%");
    TapOnShown("BackButton");
    ShowTitle();

    Restart();
    auto* accessibility = Systems::Get<AccessibilitySystem>();
    ASSERT_NE(accessibility, nullptr);
    EXPECT_EQ(accessibility->TextScalePercent(), 150);
    EXPECT_TRUE(accessibility->IsMotionReduced());
    Zemlo::UI::TitleScreen& title = ShowTitle();
    const auto* start = title.startButton->GetTransform().Find("Label")->GetGameObject().GetComponent<Engine::TextLabel>();
    EXPECT_FLOAT_EQ(start->MaxFontSize(), Zemlo::UI::ButtonTextSize * 1.5f);
    TapOnShown("OptionsButton");
    auto& again = ShowScreen<Zemlo::UI::OptionsScreen>();
    EXPECT_EQ(again.textSizeScroller->CurrentIndex(), 2);
    EXPECT_EQ(again.textSizeScroller->CurrentLabel()->Label()->Text(), "150%");
    EXPECT_TRUE(again.reduceMotionToggle->IsOn());

    // A value the game does not offer reads as the default.
    game.Store().SetString(AccessibilitySystem::TextScaleKey, "137");
    Restart();
    EXPECT_EQ(Systems::Get<AccessibilitySystem>()->TextScalePercent(), 100);
    EXPECT_TRUE(Systems::Get<AccessibilitySystem>()->IsMotionReduced());
}

// Each text size scales every role at once, on the screen shown and on those not shown, and the
// labels still fit their boxes at the largest size in the languages with the longest texts.
TEST_F(FrontendTest, TheTextSizeScalesEveryLabelAndNothingOverflows) {
    ShowTitle();
    TapOnShown("OptionsButton");
    auto& options = ShowScreen<Zemlo::UI::OptionsScreen>();
    auto label = [](Engine::Transform& root, const std::string& path) {
        return root.Find(path)->GetGameObject().GetComponent<Engine::TextLabel>();
    };
    Engine::TextLabel* heading = label(options.GetTransform(), "Heading");
    Engine::TextLabel* music = label(options.GetTransform(), "Rows/Toggles/MusicRow/Label");
    Engine::TextLabel* start = label(HeadlessScreens::Find<Zemlo::UI::TitleScreen>()->GetTransform(), "StartButton/Label");
    for (const int percent : AccessibilitySystem::TextScalePercents) {
        SCOPED_TRACE(percent);
        if (percent != AccessibilitySystem::TextScalePercents[0]) {
            TapOnShown("Rows/Scrollers/TextSizeCell/TextSizeRow/NextTextSize");
        }
        Step(2);
        const float scale = static_cast<float>(percent) / 100;
        EXPECT_FLOAT_EQ(heading->MaxFontSize(), Zemlo::UI::TitleSize * scale);
        EXPECT_FLOAT_EQ(music->MaxFontSize(), Zemlo::UI::BodySize * scale);
        EXPECT_FLOAT_EQ(start->MaxFontSize(), Zemlo::UI::ButtonTextSize * scale);
        EXPECT_FLOAT_EQ(music->MinFontSize(), Zemlo::UI::BodySize * Zemlo::UI::BestFitShrink);
        EXPECT_FLOAT_EQ(music->LaidOut().fontSize, Zemlo::UI::BodySize * scale) << "a short label is drawn at its role's scaled size";
    }
    TapOnShown("BackButton");

    const Korvo::Language::Language languages[] = {Korvo::Language::Language::German, Korvo::Language::Language::Russian,
                                                   Korvo::Language::Language::Filipino};
    const std::vector<std::function<Korvo::UI::Screen&()>> screens = {
        [&]() -> Korvo::UI::Screen& {
            states->ChangeState<GameStates::OptionsState>();
            return ShowScreen<Zemlo::UI::OptionsScreen>();
        },
        [&]() -> Korvo::UI::Screen& {
            states->ChangeState<GameStates::ProfileState>();
            return ShowScreen<Zemlo::UI::ProfileScreen>();
        },
        [&]() -> Korvo::UI::Screen& {
            states->ChangeState<GameStates::TitleState>();
            return ShowScreen<Zemlo::UI::TitleScreen>();
        },
    };
    for (const Korvo::Language::Language language : languages) {
        SCOPED_TRACE(Korvo::Language::GetLanguageName(language));
        Korvo::Language::Localisation::GetOverridenCurrentSystemLanguage = [language] { return language; };
        for (const auto& show : screens) {
            Korvo::UI::Screen& screen = show();
            Step(2);
            for (Engine::TextLabel* text : screen.GetGameObject().GetComponentsInChildren<Engine::TextLabel>()) {
                if (!text->Text().empty()) {
                    EXPECT_GT(text->LaidOut().fontSize, 0) << text->GetGameObject().Name() << " was never laid out";
                    EXPECT_TRUE(text->LaidOut().fits) << text->GetGameObject().Name() << ": " << text->Text();
                }
            }
        }
    }
    Korvo::Language::Localisation::GetOverridenCurrentSystemLanguage = nullptr;
}

// With reduced motion the backdrop's map holds still, even right after a change of state.
TEST_F(FrontendTest, WithReducedMotionTheBackdropMapHoldsStill) {
    ShowTitle();
    Systems::Get<AccessibilitySystem>()->SetMotionReduced(true);
    Engine::Transform* map = HeadlessScreens::Find<Zemlo::UI::FrontendBackgroundScreen>()->GetTransform().Find("Backdrop/Map");
    ASSERT_NE(map, nullptr);
    auto position = [&] { return static_cast<Engine::RectTransform&>(*map).AnchoredPosition().x; };
    const float shown = position();
    states->ChangeState<GameStates::OptionsState>();
    Step(3 * 60);
    EXPECT_EQ(position(), shown);
    Systems::Get<AccessibilitySystem>()->SetMotionReduced(false);
    states->ChangeState<GameStates::TitleState>();
    Step(3 * 60);
    EXPECT_LT(position(), shown);
}

} // namespace
