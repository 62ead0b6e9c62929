// After the session: the post-game state's music fade and its way on, the daily targets, and
// leaving the daily target through the advertising question or a store review when due.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "framework/audio/MusicSystem.h"
#include "framework/players/CurrentLocalTime.h"
#include "game/states/DailyScoreTargetState.h"
#include "game/states/PersonalisedAdvertisements_AreYouSureState.h"
#include "game/states/PostGameState.h"
#include "game/services/AdvertisingSystem.h"
#include "tests/engine/audio/AudioTestClips.h"
#include "tests/game/states/PlayFixture.h"

namespace {

using namespace GameStates;

// Plays whole sessions of one quiz mode and checks what follows them: the fading music, the daily
// targets, the stored daily score, and the questions asked on the way back to the game selection.
// The tests start from the game selection, let PlayCurrencySession bring the game to the results,
// then call the states' own methods to move on. They share the live save record, which they alter
// beforehand to settle or provoke a question, and compare it with the record read back from the
// store. Sessions can follow one another because each way out ends at the game selection, where
// the next one must start.
class PostGameAndDailyTargetTest : public PlayFixture {
protected:
    // A finished session of the currency mode (15 questions), right answers first and then wrong
    // ones until it ends.
    void PlayCurrencySession(int rightAnswers) {
        StartSession("currency");
        // The state is checked before every answer because answering waits for a question, and
        // once the session has ended none would come. With 15 right answers the session is over
        // here and the loop below does nothing.
        for (int i = 0; i < rightAnswers && IsCurrent<InGameState>(); ++i) {
            AnswerRight();
        }
        while (IsCurrent<InGameState>()) {
            AnswerWrong();
        }
        // A failed assertion in a helper returns from the helper only, so the calling test still
        // runs on.
        ASSERT_TRUE(IsCurrent<PostGameState>());
    }
    DailyScoreTargetState& Daily() { return States().GetState<DailyScoreTargetState>(); }
};

TEST_F(PostGameAndDailyTargetTest, TheMusicFadesWhileTheResultsShowAndStopsAfterwardsAtItsOldVolume) {
    ReachGameSelection();
    auto& music = Get<Korvo::Audio::MusicSystem>();
    music.SetMasterVolume(0.8f);
    Korvo::Audio::MusicConfig track;
    track.clip = AudioTests::Tone("Currency", 1.0f);
    track.loop = true;
    music.Play(&track);
    PlayCurrencySession(15);
    Step();
    // The fade is measured between two neighbouring frames, because it may already have run for a
    // frame when the session's last step returned. A reading of 0.4 here must be followed by 0.2.
    const float afterOne = music.GetMasterVolume();
    EXPECT_LT(afterOne, 0.8f);
    Step();
    EXPECT_FLOAT_EQ(music.GetMasterVolume(), afterOne * 0.5f);
    States().GetState<PostGameState>().ProceedToNextState();
    EXPECT_TRUE(IsCurrent<DailyScoreTargetState>());
    // No frame is stepped after leaving, so the state change itself has to restore the volume and
    // stop the track. The volume must be the one set before the fade, not the faded one.
    EXPECT_FLOAT_EQ(music.GetMasterVolume(), 0.8f);
    EXPECT_EQ(music.CurrentMusic(), nullptr);
}

TEST_F(PostGameAndDailyTargetTest, ASessionWithoutPointsSkipsTheDailyTarget) {
    ReachGameSelection();
    // Answers the advertising question in advance, so that it cannot be the screen that follows
    // the results.
    SaveGame()->personalisedAdsChoice = ZemloSaveGame::DataCollectionChoice::ConsentNotGiven;
    PlayCurrencySession(0);
    ASSERT_EQ(InGame().GetCurrentScoreIncludingBonuses(), 0);
    States().GetState<PostGameState>().ProceedToNextState();
    EXPECT_TRUE(IsCurrent<GameSelectState>());
    EXPECT_EQ(InGame().GetQuizState(), QuizState::NotSet);
}

TEST_F(PostGameAndDailyTargetTest, TargetsReachedNextTargetAndBarFills) {
    struct Case {
        float score;
        std::int32_t reached;
        std::int32_t next;
        std::vector<float> fills;
    };
    // The targets are 8000, 15000 and 40000, and each bar fills only over its own stretch. At
    // 16000 the first two are full and the third has (16000 - 15000) / (40000 - 15000) = 0.04. A
    // score equal to a target counts as reaching it, but the count stays at 2 from 40000 upwards,
    // so the next target remains 40000 while all three bars are full.
    const std::vector<Case> cases = {
        {0.0f, 0, 8000, {0.0f, 0.0f, 0.0f}},
        {4000.0f, 0, 8000, {0.5f, 0.0f, 0.0f}},
        {7999.0f, 0, 8000, {7999.0f / 8000.0f, 0.0f, 0.0f}},
        {8000.0f, 1, 15000, {1.0f, 0.0f, 0.0f}},
        {16000.0f, 2, 40000, {1.0f, 1.0f, 1000.0f / 25000.0f}},
        {40000.0f, 2, 40000, {1.0f, 1.0f, 1.0f}},
        {90000.0f, 2, 40000, {1.0f, 1.0f, 1.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.score);
        const std::int32_t reached = DailyScoreTargetState::NumOfTargetsReached(c.score);
        EXPECT_EQ(reached, c.reached);
        EXPECT_EQ(DailyScoreTargetState::NextTarget(reached), c.next);
        for (std::size_t bar = 0; bar < c.fills.size(); ++bar) {
            EXPECT_FLOAT_EQ(DailyScoreTargetState::TargetFill(bar, c.score), c.fills[bar]) << bar;
        }
    }
}

TEST_F(PostGameAndDailyTargetTest, TheDailyScoreIsTheOneStored) {
    ReachGameSelection();
    SaveGame()->dailyScore = 7000;
    // Dating the 7000 points to the present makes them part of today's score, so the session's
    // points are added to them.
    SaveGame()->dateOfLastDailyScoreWrite = Korvo::Players::CurrentLocalTime();
    PlayCurrencySession(15);
    const std::int32_t total = InGame().GetCurrentScoreIncludingBonuses();
    EXPECT_EQ(Daily().GetCurrentDailyScore(), 7000 + total);
    // The test itself writes nothing to the store, so finding the sum there shows that the game
    // saved it.
    EXPECT_EQ(StoredSaveGame().dailyScore, 7000 + total);
}

TEST_F(PostGameAndDailyTargetTest, LeavingAsksAboutPersonalisedAdvertsOnceWhenDue) {
    struct Case {
        bool consents;
        ZemloSaveGame::DataCollectionChoice stored;
    };
    for (const Case& c : {Case{true, ZemloSaveGame::DataCollectionChoice::ConsentGiven},
                          Case{false, ZemloSaveGame::DataCollectionChoice::ConsentNotGiven}}) {
        SCOPED_TRACE(c.consents);
        // An answer given in the first case would stay in the store and suppress the question in
        // the second, so each case starts from an empty one.
        BootAfresh();
        ReachGameSelection();
        // Some answers must be right, since a session without points would skip the daily target
        // and with it the question.
        PlayCurrencySession(5);
        States().GetState<PostGameState>().ProceedToNextState();
        ASSERT_TRUE(IsCurrent<DailyScoreTargetState>());
        Daily().QuitToGameSelectState();
        ASSERT_TRUE(IsCurrent<PersonalisedAdvertisements_AreYouSureState>());
        EXPECT_TRUE(AreYouSureState::isOkSelectedByDefault);
        auto& question = States().GetState<PersonalisedAdvertisements_AreYouSureState>();
        if (c.consents) {
            question.OnOk();
        } else {
            question.OnCancel();
        }
        EXPECT_TRUE(IsCurrent<GameSelectState>());
        EXPECT_EQ(StoredSaveGame().personalisedAdsChoice, c.stored);
        EXPECT_EQ(Get<AdvertisingSystem>().userConsentsToPersonalisedAds, c.consents);

        // A second session in the same boot takes the same way out. The choice is now recorded, so
        // leaving goes straight to the game selection.
        PlayCurrencySession(5);
        States().GetState<PostGameState>().ProceedToNextState();
        Daily().QuitToGameSelectState();
        EXPECT_TRUE(IsCurrent<GameSelectState>()) << "asked once";
    }
}

TEST_F(PostGameAndDailyTargetTest, AReviewIsRequestedEveryThirdStartAndTheMarkerIsWritten) {
    ReachGameSelection();
    // With the advertising choice settled, leaving the daily target is not diverted to that
    // question and can reach the review check.
    SaveGame()->personalisedAdsChoice = ZemloSaveGame::DataCollectionChoice::ConsentNotGiven;
    struct Case {
        std::uint32_t sessions;
        std::uint32_t markerBefore;
        std::uint32_t markerAfter;
    };
    // When a review is due the marker takes the number of starts, otherwise it keeps its value: 2
    // starts with marker 0 leave 0, 3 starts give 3, 5 starts with marker 3 leave 3, and 6 give 6.
    // The last case leaves the marker at 9, which the check after the loop relies on.
    for (const Case& c : {Case{2, 0, 0}, Case{3, 0, 3}, Case{5, 3, 3}, Case{6, 3, 6}, Case{9, 0, 9}}) {
        SCOPED_TRACE(c.sessions);
        SaveGame()->numOfSessionsPlayed = c.sessions;
        SaveGame()->numOfSessionsPlayedWhenReviewWasRequested = c.markerBefore;
        PrimarySaveGame::WriteToDisk();
        PlayCurrencySession(3);
        States().GetState<PostGameState>().ProceedToNextState();
        Daily().QuitToGameSelectState();
        // Leaving may lead through the review first, so two frames pass before the game selection
        // is expected.
        Step(2);
        EXPECT_TRUE(IsCurrent<GameSelectState>());
        EXPECT_EQ(SaveGame()->numOfSessionsPlayedWhenReviewWasRequested, c.markerAfter);
        EXPECT_EQ(StoredSaveGame().numOfSessionsPlayedWhenReviewWasRequested, c.markerAfter);
    }
    // More quizzes in the same start ask for nothing more.
    PlayCurrencySession(3);
    States().GetState<PostGameState>().ProceedToNextState();
    Daily().QuitToGameSelectState();
    EXPECT_EQ(SaveGame()->numOfSessionsPlayedWhenReviewWasRequested, 9u);
}

} // namespace
