#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioOutput.h"
#include "engine/core/GameObject.h"
#include "tests/engine/EngineTestFixture.h"
#include "tests/engine/audio/AudioTestClips.h"

namespace {

using EngineTests::Frame;

class AudioSourceTest : public EngineTests::EngineTest {
protected:
    AudioSourceTest() {
        Engine::AudioOutput::SetCurrent(&output);
        source = &Engine::GameObject::Create("Voice").AddComponent<Engine::AudioSource>();
        source->playOnAwake = false;
    }
    ~AudioSourceTest() override { Engine::AudioOutput::SetCurrent(nullptr); }

    std::vector<std::string> ActiveClips() const {
        std::vector<std::string> names;
        for (const auto& playing : output.Active()) {
            names.push_back(playing.clip);
        }
        return names;
    }

    Engine::NullAudioOutput output;
    Engine::AudioSource* source = nullptr;
    Engine::AudioClipPtr music = AudioTests::Tone("Music", 1.0f);
    Engine::AudioClipPtr blip = AudioTests::Tone("Blip", 0.25f);
};

TEST_F(AudioSourceTest, AClipPlaysFromItsStartUntilItsLengthHasPassed) {
    source->SetClip(music);
    source->SetVolume(0.5f);
    Step();
    source->Play();

    ASSERT_EQ(output.Record().size(), 1u);
    EXPECT_EQ(output.Record()[0].clip, "Music");
    EXPECT_FLOAT_EQ(output.Record()[0].volume, 0.5f);
    EXPECT_FLOAT_EQ(output.Record()[0].time, Frame);
    EXPECT_TRUE(source->IsPlaying());
    Step(63); // 63/64 s played
    EXPECT_TRUE(source->IsPlaying());
    Step();
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, TheRecordKeepsTheNewestStartsOnly) {
    const std::size_t limit = Engine::NullAudioOutput::RecordLimit;
    for (std::size_t i = 0; i < limit + 5; ++i) {
        source->PlayOneShot(blip, i % 2 == 1 ? 1.0f : 0.5f);
    }
    ASSERT_EQ(output.Record().size(), limit);
    EXPECT_FLOAT_EQ(output.Record().front().volume, 1.0f) << "the sixth start (odd) is the oldest kept";
    EXPECT_FLOAT_EQ(output.Record().back().volume, 0.5f) << "the last start (even) is the newest";
}

TEST_F(AudioSourceTest, PlayingAgainStartsOverAndStopEndsIt) {
    source->SetClip(music);
    source->Play();
    Step(32);
    source->Play();
    EXPECT_EQ(output.Record().size(), 2u);
    EXPECT_EQ(ActiveClips(), std::vector<std::string>{"Music"}) << "the first playback was replaced";
    Step(48);
    EXPECT_TRUE(source->IsPlaying()) << "started over half a second in, so 3/4 s played of 1 s";
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_TRUE(output.Active().empty());
}

TEST_F(AudioSourceTest, APausedClipIsNotPlayingAndDoesNotAdvance) {
    source->SetClip(music);
    source->Play();
    Step(32);
    source->Pause();
    EXPECT_FALSE(source->IsPlaying());
    ASSERT_EQ(output.Active().size(), 1u);
    EXPECT_TRUE(output.Active()[0].paused);
    Step(200);
    source->UnPause();
    EXPECT_TRUE(source->IsPlaying());
    Step(31);
    EXPECT_TRUE(source->IsPlaying());
    Step(1);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, OneShotsMixInWithoutCuttingWhatPlaysAndKeepTheirVolume) {
    source->SetClip(music);
    source->SetVolume(0.8f);
    source->Play();
    source->PlayOneShot(blip, 0.5f);
    source->PlayOneShot(blip, 1.0f);
    EXPECT_EQ(ActiveClips(), (std::vector<std::string>{"Music", "Blip", "Blip"}));
    EXPECT_FLOAT_EQ(output.Active()[1].volume, 0.4f);
    EXPECT_FLOAT_EQ(output.Active()[2].volume, 0.8f);

    source->SetVolume(0.1f);
    EXPECT_FLOAT_EQ(output.Active()[0].volume, 0.1f) << "the clip takes the new volume";
    EXPECT_FLOAT_EQ(output.Active()[1].volume, 0.4f) << "a one-shot keeps its own";
    EXPECT_TRUE(source->IsPlaying());

    Step(16);
    EXPECT_EQ(ActiveClips(), std::vector<std::string>{"Music"}) << "the one-shots played out";
}

TEST_F(AudioSourceTest, PauseAndStopReachTheOneShotsToo) {
    source->PlayOneShot(blip);
    EXPECT_FALSE(source->IsPlaying()) << "a one-shot is not the source's clip";
    source->Pause();
    Step(64);
    ASSERT_EQ(output.Active().size(), 1u);
    EXPECT_TRUE(output.Active()[0].paused);
    source->UnPause();
    source->Stop();
    EXPECT_TRUE(output.Active().empty());
}

TEST_F(AudioSourceTest, ChangingTheClipStopsTheOldOneAndVolumesAreClamped) {
    source->SetClip(music);
    source->Play();
    source->SetClip(blip);
    EXPECT_TRUE(output.Active().empty());
    EXPECT_FALSE(source->IsPlaying());

    const std::pair<float, float> volumes[] = {{1.5f, 1.0f}, {-2.0f, 0.0f}, {0.25f, 0.25f}};
    for (const auto& [given, kept] : volumes) {
        source->SetVolume(given);
        EXPECT_FLOAT_EQ(source->GetVolume(), kept) << given;
    }
}

TEST_F(AudioSourceTest, ALoopingClipNeverEndsUntilLoopingIsSwitchedOff) {
    source->SetClip(blip);
    source->SetLoop(true);
    source->Play();
    Step(648); // 10.125 s: halfway through the 41st pass
    EXPECT_TRUE(source->IsPlaying());
    source->SetLoop(false);
    EXPECT_TRUE(source->IsPlaying()) << "the pass under way plays out";
    Step(7);
    EXPECT_TRUE(source->IsPlaying());
    Step(1);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsTheClipWhenEnabledAndDisablingStopsIt) {
    Engine::GameObject& object = Engine::GameObject::Create("Jingle");
    object.SetActive(false);
    auto& jingle = object.AddComponent<Engine::AudioSource>();
    jingle.SetClip(music);
    object.SetActive(true);
    EXPECT_TRUE(jingle.IsPlaying());
    jingle.SetEnabled(false);
    EXPECT_TRUE(output.Active().empty());
}

TEST_F(AudioSourceTest, SoundsAreHeardOnlyWhileAListenerIsEnabled) {
    source->SetClip(blip);
    source->Play();
    EXPECT_FALSE(output.Record().back().heard);

    auto& listener = Engine::GameObject::Create("Ears").AddComponent<Engine::AudioListener>();
    EXPECT_EQ(Engine::AudioListener::Active(), &listener);
    EXPECT_TRUE(output.IsHeard());
    source->Play();
    EXPECT_TRUE(output.Record().back().heard);

    listener.SetEnabled(false);
    EXPECT_FALSE(output.IsHeard());
    EXPECT_EQ(Engine::AudioListener::Active(), nullptr);
}

TEST_F(AudioSourceTest, WithoutAnOutputASourceIsSilentAndNeverPlaying) {
    Engine::AudioOutput::SetCurrent(nullptr);
    source->SetClip(music);
    source->Play();
    source->PlayOneShot(blip);
    EXPECT_FALSE(source->IsPlaying());
    Engine::AudioOutput::SetCurrent(&output);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_TRUE(output.Record().empty());
}

} // namespace
