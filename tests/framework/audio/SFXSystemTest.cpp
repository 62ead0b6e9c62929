#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Exceptions.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "tests/engine/audio/AudioTestClips.h"
#include "tests/framework/audio/AudioSystemsTestFixture.h"

namespace {

using Korvo::Audio::SFXConfig;

std::unique_ptr<SFXConfig> Sound(std::vector<std::string> names, SFXConfig::PlayMode mode, float volume = 1.0f) {
    auto config = std::make_unique<SFXConfig>();
    for (const std::string& name : names) {
        config->clips.push_back(AudioTests::Tone(name, 0.5f));
    }
    config->playMode = mode;
    config->volume = volume;
    return config;
}

std::vector<std::string> Draw(SFXConfig& config, int count) {
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) {
        names.push_back(config.GetNextClip()->Name());
    }
    return names;
}

class SFXSystemTest : public AudioSystemsTest {
protected:
    SFXSystemTest() { sfx->SetMasterVolume(1.0f); }

    std::unique_ptr<SFXConfig> click = Sound({"Click"}, SFXConfig::PlayMode::PlayInOrder, 0.5f);
};

TEST_F(SFXSystemTest, SixSoundsInOneFrameTakeVoicesZeroToFourThenZeroAndAllPlay) {
    std::vector<int> voices;
    for (int i = 0; i < 6; ++i) {
        voices.push_back(sfx->CurrentSourceIndex());
        sfx->PlayOneShot(click.get(), 0.0f);
    }
    EXPECT_EQ(voices, (std::vector<int>{0, 1, 2, 3, 4, 0}));
    EXPECT_EQ(sfx->CurrentSourceIndex(), 1);
    EXPECT_EQ(output.Active().size(), 6u) << "the sixth does not cut the first off";
}

TEST_F(SFXSystemTest, ASoundIsAsLoudAsItsVolumeTimesTheMasterVolumeWhenItStarts) {
    sfx->SetMasterVolume(0.5f);
    sfx->PlayOneShot(click.get(), 0.0f);
    sfx->SetMasterVolume(1.0f);
    sfx->PlayOneShot(click.get(), 0.0f);
    ASSERT_EQ(output.Active().size(), 2u);
    EXPECT_FLOAT_EQ(output.Active()[0].volume, 0.25f) << "keeps its loudness";
    EXPECT_FLOAT_EQ(output.Active()[1].volume, 0.5f);

    const std::pair<float, float> cases[] = {{1.5f, 1.0f}, {-2.0f, 0.0f}, {0.75f, 0.75f}};
    for (const auto& [given, kept] : cases) {
        sfx->SetMasterVolume(given);
        EXPECT_FLOAT_EQ(sfx->GetMasterVolume(), kept) << given;
    }
}

TEST_F(SFXSystemTest, ADelayedSoundTakesItsClipAtOnceAndPlaysAfterTheDelayInGameTime) {
    auto pair = Sound({"First", "Second"}, SFXConfig::PlayMode::PlayInOrder, 0.4f);
    Engine::Time::SetTimeScale(0.5f);
    sfx->PlayOneShot(pair.get(), 0.25f);
    EXPECT_EQ(pair->currentClipIndex, 1) << "the order advanced at the call";
    pair->volume = 1.0f;
    Step(29); // 29/60 s of real time, under a quarter second of game time at half speed
    EXPECT_TRUE(TakeStarted().empty());
    Step(2);
    EXPECT_EQ(TakeStarted(), std::vector<std::string>{"First"});
    EXPECT_FLOAT_EQ(output.Active().at(0).volume, 0.4f) << "the volume as it was at the call";
}

TEST_F(SFXSystemTest, NoDelayOrANegativeOnePlaysAtOnce) {
    for (const float delay : {0.0f, -1.0f}) {
        sfx->PlayOneShot(click.get(), delay);
        EXPECT_EQ(TakeStarted(), std::vector<std::string>{"Click"}) << delay;
    }
}

TEST_F(SFXSystemTest, ANullConfigOrOneWithoutClipsRaises) {
    EXPECT_THROW(sfx->PlayOneShot(nullptr, 0.0f), Engine::ArgumentNullError);
    SFXConfig empty;
    try {
        sfx->PlayOneShot(&empty, 0.0f);
        ADD_FAILURE() << "no clips played";
    } catch (const Engine::Exception& e) {
        EXPECT_STREQ(e.what(), "No clips defined!");
    }
    EXPECT_EQ(sfx->CurrentSourceIndex(), 0) << "no voice was used";
}

TEST(SFXConfigTest, InOrderTheClipsComeRoundAgain) {
    auto config = Sound({"A", "B", "C"}, SFXConfig::PlayMode::PlayInOrder);
    EXPECT_EQ(Draw(*config, 7), (std::vector<std::string>{"A", "B", "C", "A", "B", "C", "A"}));
}

TEST(SFXConfigTest, RandomlyOnePermutationIsDrawnAndThenRepeated) {
    for (std::uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u}) {
        Engine::Random::InitState(seed);
        auto config = Sound({"A", "B", "C"}, SFXConfig::PlayMode::PlayRandomly);
        const std::vector<std::string> first = Draw(*config, 3);
        std::vector<std::string> sorted = first;
        std::ranges::sort(sorted);
        EXPECT_EQ(sorted, (std::vector<std::string>{"A", "B", "C"})) << "seed " << seed;
        EXPECT_EQ(Draw(*config, 3), first) << "seed " << seed;
        EXPECT_EQ(Draw(*config, 3), first) << "seed " << seed;
    }
}

TEST(SFXConfigTest, TheOrderIsDrawnAgainOnlyWhenTheNumberOfClipsChanges) {
    auto config = Sound({"A", "B", "C"}, SFXConfig::PlayMode::PlayRandomly);
    Draw(*config, 2);
    const std::vector<std::int32_t> drawn = config->clipIndexesShuffled;
    Draw(*config, 4);
    EXPECT_EQ(config->clipIndexesShuffled, drawn);

    config->clips.push_back(AudioTests::Tone("D", 0.1f));
    Draw(*config, 1);
    ASSERT_EQ(config->clipIndexesShuffled.size(), 4u);
    std::vector<std::int32_t> sorted = config->clipIndexesShuffled;
    std::ranges::sort(sorted);
    EXPECT_EQ(sorted, (std::vector<std::int32_t>{0, 1, 2, 3}));
}

TEST(SFXConfigTest, AnUnknownModeAndAPositionOutsideTheClips) {
    auto config = Sound({"A", "B"}, static_cast<SFXConfig::PlayMode>(7));
    try {
        (void)config->GetNextClip();
        ADD_FAILURE() << "an unknown mode played";
    } catch (const Engine::Exception& e) {
        EXPECT_STREQ(e.what(), "Unknown playMode: 7");
    }

    auto ordered = Sound({"A", "B"}, SFXConfig::PlayMode::PlayInOrder);
    ordered->currentClipIndex = 5;
    EXPECT_EQ(Draw(*ordered, 3), (std::vector<std::string>{"A", "B", "A"}));
}

} // namespace
