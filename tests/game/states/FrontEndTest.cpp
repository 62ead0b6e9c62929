// The front end from the title to the pre-game screen: the one-time sign-in over a fresh store, the
// age and data-collection questions, the choice of a mode or region and the way back.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/audio/MusicSystem.h"
#include "framework/audio/SFXSystem.h"
#include "game/services/AdvertisingSystem.h"
#include "game/states/DataCollectionRequest_AreYouSureState.h"
#include "game/states/RegionSelectState.h"
#include "tests/game/states/PlayFixture.h"

namespace {

using namespace GameStates;

class FrontEndTest : public PlayFixture {};

TEST_F(FrontEndTest, TheFirstStartCreatesResetsAndWritesASaveGameAndCountsTheSession) {
    // The front end loads and enters the title over an empty store.
    BootAfresh();
    EnterTitle();
    // Held as a shared pointer so that the same object can be compared after the later state
    // changes.
    const std::shared_ptr<ZemloSaveGame> saveGame = SaveGame();
    // Stops the test here on null, since the lines below dereference the pointer.
    ASSERT_TRUE(saveGame);
    EXPECT_EQ(saveGame->numOfSessionsPlayed, 1u);
    EXPECT_TRUE(saveGame->isVibrationEnabled) << "reset";
    // Read back from the store, apart from the object in memory. The sign-in writes before it
    // counts, so memory says 1 while the store still says 0; the equal account id shows that both
    // are the same save.
    const ZemloSaveGame stored = StoredSaveGame();
    EXPECT_EQ(stored.platformAccountId, saveGame->platformAccountId);
    EXPECT_EQ(stored.numOfSessionsPlayed, 0u) << "the count reaches the disk with the next write";
    EXPECT_EQ(Get<Korvo::Audio::MusicSystem>().GetMasterVolume(), 1.0f);
    EXPECT_EQ(Get<Korvo::Audio::SFXSystem>().GetMasterVolume(), 1.0f);

    // Later entries only clear the mode: the sign-in is not repeated.
    States().ChangeState<GameSelectState>();
    States().ChangeState<TitleState>();
    // Compares pointers, not contents: a repeated sign-in that loaded an equal save into a new
    // object would fail here.
    EXPECT_EQ(SaveGame(), saveGame);
    EXPECT_EQ(saveGame->numOfSessionsPlayed, 1u);
}

TEST_F(FrontEndTest, ASavedGameIsLoadedWithItsMutesLanguageAndCountedAgain) {
    EnterTitle();
    // Seven sessions are stored, so the sign-in after the next boot has to arrive at 8; a save
    // created anew would give 1.
    SaveGame()->numOfSessionsPlayed = 7;
    SaveGame()->isMusicMuted = true;
    SaveGame()->languageOverride = Korvo::Language::Language::German;
    // The changes above live only in memory until this write, and the boot that follows would lose
    // them.
    PrimarySaveGame::WriteToDisk();

    BootWithTables();
    EnterTitle();
    EXPECT_EQ(SaveGame()->numOfSessionsPlayed, 8u);
    // Only the music was muted, so its volume drops to 0 while the effects stay at 1: the two
    // mutes are applied separately.
    EXPECT_EQ(Get<Korvo::Audio::MusicSystem>().GetMasterVolume(), 0.0f);
    EXPECT_EQ(Get<Korvo::Audio::SFXSystem>().GetMasterVolume(), 1.0f);
    EXPECT_EQ(Korvo::Language::Localisation::CurrentSystemLanguage(), Korvo::Language::Language::German);
}

TEST_F(FrontEndTest, StartAsksTheAgeOnceAndTheAnswerGoesStraightOnToTheGameSelection) {
    struct Case {
        bool isOverSixteen;
        ZemloSaveGame::UserAge stored;
    };
    for (const Case& c : {Case{false, ZemloSaveGame::UserAge::UnderSixteen}, Case{true, ZemloSaveGame::UserAge::SixteenOrAbove}}) {
        SCOPED_TRACE(c.isOverSixteen);
        // The answer is kept in the save, so each case needs an empty store; otherwise the second
        // would skip the question.
        BootAfresh();
        EnterTitle();
        States().GetState<TitleState>().ProceedToNextState();
        ASSERT_TRUE(IsCurrent<NeutralUserAgeRequestState>());
        States().GetState<NeutralUserAgeRequestState>().ProceedToNextState(c.isOverSixteen);
        EXPECT_TRUE(IsCurrent<GameSelectState>());
        EXPECT_EQ(StoredSaveGame().userAge, c.stored);
        EXPECT_EQ(Get<AdvertisingSystem>().isUserOverAgeLimit, c.isOverSixteen);

        // Going back and starting again in the same session must pass the age question by, now
        // that the save holds an answer.
        States().GetState<GameSelectState>().GoBackToPreviousState();
        ASSERT_TRUE(IsCurrent<TitleState>());
        States().GetState<TitleState>().ProceedToNextState();
        EXPECT_TRUE(IsCurrent<GameSelectState>()) << "asked once";
    }
}

TEST_F(FrontEndTest, StartPassesThePrivacyChoicesOnOnlyForPlayersOfSixteenOrMore) {
    struct Case {
        ZemloSaveGame::UserAge age;
        bool expectedConsents;
    };
    for (const Case& c : {Case{ZemloSaveGame::UserAge::UnderSixteen, false}, Case{ZemloSaveGame::UserAge::SixteenOrAbove, true}}) {
        BootWithTables();
        EnterTitle();
        // Setting the age directly makes the title go straight to the game selection. Both choices
        // below are given in each case, so the age alone decides whether the consents reach the
        // advertising: under sixteen all three flags stay false, from sixteen on they are true.
        SaveGame()->userAge = c.age;
        SaveGame()->personalisedAdsChoice = ZemloSaveGame::DataCollectionChoice::ConsentGiven;
        SaveGame()->dataCollectionChoice = ZemloSaveGame::DataCollectionChoice::ConsentGiven;
        States().GetState<TitleState>().ProceedToNextState();
        ASSERT_TRUE(IsCurrent<GameSelectState>());
        const AdvertisingSystem& advertising = Get<AdvertisingSystem>();
        EXPECT_EQ(advertising.isUserOverAgeLimit, c.expectedConsents);
        EXPECT_EQ(advertising.userConsentsToPersonalisedAds, c.expectedConsents);
        EXPECT_EQ(advertising.userConsentsToSendingDataOutsideOfTheirCountry, c.expectedConsents);
    }
}

TEST_F(FrontEndTest, ThePlayerOfSixteenIsAskedAboutDataCollectionOnceOnTheFirstModeChosen) {
    struct Case {
        bool consents;
        ZemloSaveGame::DataCollectionChoice stored;
    };
    for (const Case& c : {Case{true, ZemloSaveGame::DataCollectionChoice::ConsentGiven},
                          Case{false, ZemloSaveGame::DataCollectionChoice::ConsentNotGiven}}) {
        SCOPED_TRACE(c.consents);
        BootAfresh();
        EnterTitle();
        // The argument is the answer to the age question; only a player of sixteen or more gets to
        // the data-collection question.
        StartFromTitle(true);
        States().GetState<GameSelectState>().ProceedToNextState("flags");
        ASSERT_TRUE(IsCurrent<DataCollectionRequest_AreYouSureState>());
        EXPECT_TRUE(AreYouSureState::isOkSelectedByDefault);
        // The chosen mode is not active while the question is open; it becomes so after the
        // answer, as checked below for "flags".
        EXPECT_FALSE(InGame().activeGameMode);
        auto& question = States().GetState<DataCollectionRequest_AreYouSureState>();
        if (c.consents) {
            question.OnOk();
        } else {
            question.OnCancel();
        }
        // Both answers lead on to the mode: declining is stored as ConsentNotGiven and does not
        // cancel the choice.
        ASSERT_TRUE(IsCurrent<PreGameState>()) << "the choice carries on to the mode";
        EXPECT_EQ(InGame().activeGameMode->GUID(), "flags");
        EXPECT_EQ(StoredSaveGame().dataCollectionChoice, c.stored);
        EXPECT_EQ(Get<AdvertisingSystem>().userConsentsToSendingDataOutsideOfTheirCountry, c.consents);

        States().GetState<PreGameState>().GoBackToPreviousState();
        ASSERT_TRUE(IsCurrent<GameSelectState>());
        EXPECT_FALSE(InGame().activeGameMode) << "the game selection clears the mode";
        // A different mode is picked this time, which shows that the answer holds for the save and
        // not just for the mode that prompted it.
        States().GetState<GameSelectState>().ProceedToNextState("countries");
        EXPECT_TRUE(IsCurrent<PreGameState>()) << "asked once";
    }
}

TEST_F(FrontEndTest, UnderSixteensAreNeverAskedAboutDataCollection) {
    EnterTitle();
    StartFromTitle(false);
    States().GetState<GameSelectState>().ProceedToNextState("landmarks");
    EXPECT_TRUE(IsCurrent<PreGameState>());
    // The choice stays Unknown, so a skipped question is not recorded as a refusal.
    EXPECT_EQ(SaveGame()->dataCollectionChoice, ZemloSaveGame::DataCollectionChoice::Unknown);
}

TEST_F(FrontEndTest, TheRegionsGroupLeadsToTheRegionSelectionAndBackFromItsModes) {
    ReachGameSelection();
    // "regions" goes through the same call as a mode identifier but opens a further selection
    // instead of activating anything.
    States().GetState<GameSelectState>().ProceedToNextState("regions");
    ASSERT_TRUE(IsCurrent<RegionSelectState>());
    EXPECT_FALSE(InGame().activeGameMode) << "the group is no mode";
    States().GetState<RegionSelectState>().ProceedToNextState("regionsindia");
    ASSERT_TRUE(IsCurrent<PreGameState>());
    EXPECT_EQ(InGame().activeGameMode->GUID(), "regionsindia");
    States().GetState<PreGameState>().GoBackToPreviousState();
    // The way back follows the way in: a mode chosen from the regions returns to them, while
    // "flags" in the test above returns to the game selection.
    EXPECT_TRUE(IsCurrent<RegionSelectState>());
    States().GetState<RegionSelectState>().GoBackToPreviousState();
    EXPECT_TRUE(IsCurrent<GameSelectState>());
}

TEST_F(FrontEndTest, PlayCarriesThePracticeChoiceToTheSession) {
    ReachGameSelection();
    // Practice comes first, so the second pass also shows that the flag is cleared again and does
    // not stick from the earlier session.
    for (bool practice : {true, false}) {
        States().GetState<GameSelectState>().ProceedToNextState("people");
        PlayFromPreGame(practice);
        EXPECT_EQ(InGame().isPracticeModeEnabled, practice);
        // Lives are the inverse of practice: with practice true they must be off, with false on.
        EXPECT_EQ(Quiz::AreLivesEnabled(), !practice);
        InGame().QuitToGameSelectState();
        // Leads back from the pre-game screen so that the next pass can choose a mode from the
        // game selection again.
        States().GetState<PreGameState>().GoBackToPreviousState();
    }
}

TEST_F(FrontEndTest, AnUnknownModeIsRefusedWithItsIdentifier) {
    ReachGameSelection();
    try {
        States().GetState<GameSelectState>().ProceedToNextState("atlantis");
        // Reached only if nothing was thrown. An exception of another type is not caught below and
        // fails the test as well.
        FAIL() << "no error";
    } catch (const Engine::Exception& e) {
        // Looks only for the identifier within the message, so the rest of the wording may change
        // freely.
        EXPECT_NE(std::string(e.what()).find("atlantis"), std::string::npos);
    }
    // The refusal must leave the player on the game selection, not halfway into another state.
    EXPECT_TRUE(IsCurrent<GameSelectState>());
}

} // namespace
