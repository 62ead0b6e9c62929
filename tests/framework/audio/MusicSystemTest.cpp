#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "tests/engine/audio/AudioTestClips.h"
#include "tests/framework/audio/AudioSystemsTestFixture.h"

namespace {

using Korvo::Audio::MusicConfig;

std::unique_ptr<MusicConfig> Track(Engine::AudioClipPtr clip, float volume, bool loop) {
    auto config = std::make_unique<MusicConfig>();
    config->clip = std::move(clip);
    config->volume = volume;
    config->loop = loop;
    return config;
}

class MusicSystemTest : public AudioSystemsTest {
protected:
    MusicSystemTest() { music->SetMasterVolume(1.0f); }

    float HeardVolume() const { return output.Active().at(0).volume; }

    Engine::AudioClipPtr theme = AudioTests::Tone("FrontEnd", 2.0f);
    std::unique_ptr<MusicConfig> frontEnd = Track(theme, 0.5f, true);
};

TEST_F(MusicSystemTest, TheSystemsMakeTheirObjectsAndTakeThemAwayAtCleanUp) {
    for (const char* name : {"AudioListener", "MusicSystem", "AudioSource0", "AudioSource4"}) {
        EXPECT_NE(Engine::GameObject::Find(name), nullptr) << name;
    }
    EXPECT_NE(Korvo::Audio::AudioListenerSystem::Listener(), nullptr);
    EXPECT_TRUE(output.IsHeard());
    EXPECT_FALSE(music->Source()->playOnAwake);

    Engine::AudioSource* musicVoice = music->Source();
    EXPECT_NE(musicVoice, sfx->Source(0));
    EXPECT_EQ(&sfx->Source(4)->GetGameObject(), Engine::GameObject::Find("AudioSource4"));
    music->Cleanup();
    sfx->Cleanup();
    Korvo::Systems::Get<Korvo::Audio::AudioListenerSystem>()->Cleanup();
    Step();
    for (const char* name : {"AudioListener", "MusicSystem", "AudioSource0", "AudioSource4"}) {
        EXPECT_EQ(Engine::GameObject::Find(name), nullptr) << name;
    }
    EXPECT_EQ(Korvo::Audio::AudioListenerSystem::Listener(), nullptr);
    EXPECT_EQ(music->Source(), nullptr);
    EXPECT_EQ(sfx->Source(0), nullptr);
}

TEST_F(MusicSystemTest, ATrackPlaysAtItsVolumeTimesTheMasterVolume) {
    music->SetMasterVolume(0.5f);
    music->Play(frontEnd.get());
    EXPECT_EQ(TakeStarted(), std::vector<std::string>{"FrontEnd"});
    EXPECT_FLOAT_EQ(HeardVolume(), 0.25f);
    EXPECT_TRUE(output.Active()[0].loop);
    EXPECT_EQ(music->CurrentMusic(), frontEnd.get());
}

TEST_F(MusicSystemTest, TheSameClipIsNotRestartedButTakesTheNewLoopAndVolume) {
    const auto sameClip = Track(theme, 0.8f, false);
    const auto sameName = Track(AudioTests::Tone("FrontEnd", 2.0f), 0.3f, true);
    music->Play(frontEnd.get());
    Step(30);
    music->Play(frontEnd.get());
    music->Play(sameClip.get());
    EXPECT_FLOAT_EQ(HeardVolume(), 0.8f);
    EXPECT_FALSE(output.Active()[0].loop);
    music->Play(sameName.get());
    EXPECT_FLOAT_EQ(HeardVolume(), 0.3f);
    EXPECT_TRUE(output.Active()[0].loop);
    EXPECT_EQ(TakeStarted(), std::vector<std::string>{"FrontEnd"}) << "started once";
    EXPECT_EQ(music->CurrentMusic(), sameName.get());
}

TEST_F(MusicSystemTest, AnotherClipStartsFromTheBeginning) {
    const auto quiz = Track(AudioTests::Tone("Quiz", 2.0f), 1.0f, true);
    music->Play(frontEnd.get());
    music->Play(quiz.get());
    EXPECT_EQ(TakeStarted(), (std::vector<std::string>{"FrontEnd", "Quiz"}));
    ASSERT_EQ(output.Active().size(), 1u);
    EXPECT_EQ(output.Active()[0].clip, "Quiz");
}

TEST_F(MusicSystemTest, APausedTrackStaysPausedWhenPlayedAgainAndResumes) {
    music->Play(frontEnd.get());
    music->Pause();
    music->Play(frontEnd.get());
    EXPECT_TRUE(output.Active()[0].paused);
    music->Resume();
    EXPECT_FALSE(output.Active()[0].paused);
    EXPECT_EQ(TakeStarted().size(), 1u);
}

TEST_F(MusicSystemTest, StopTakesTheClipOffSoTheSameTrackStartsAgain) {
    music->Play(frontEnd.get());
    music->Stop();
    EXPECT_TRUE(output.Active().empty());
    EXPECT_EQ(music->CurrentMusic(), nullptr);
    EXPECT_EQ(music->Source()->GetClip(), nullptr);
    music->Play(frontEnd.get());
    EXPECT_EQ(TakeStarted(), (std::vector<std::string>{"FrontEnd", "FrontEnd"}));
}

TEST_F(MusicSystemTest, MisuseRaisesItsMessage) {
    const auto noClip = Track(nullptr, 1.0f, true);
    auto expectError = [](auto call, const char* message) {
        try {
            call();
            ADD_FAILURE() << "no error for " << message;
        } catch (const Engine::Exception& e) {
            EXPECT_STREQ(e.what(), message);
        }
    };
    expectError([&] { music->Play(nullptr); }, "music cannot be null");
    expectError([&] { music->Play(noClip.get()); }, "music.clip cannot be null");
    expectError([&] { music->Pause(); }, "Cannot pause music - not playing!");
    expectError([&] { music->Resume(); }, "Cannot resume music - not playing!");
    music->Play(frontEnd.get());
    music->Stop();
    expectError([&] { music->Pause(); }, "Cannot pause music - not playing!");
    EXPECT_THROW(music->Play(nullptr), Engine::ArgumentNullError);
}

TEST_F(MusicSystemTest, MasterVolumeIsClampedAndReachesOnlyAPlayingTrack) {
    const std::pair<float, float> cases[] = {{1.5f, 1.0f}, {-2.0f, 0.0f}, {0.4f, 0.4f}};
    for (const auto& [given, kept] : cases) {
        music->SetMasterVolume(given);
        EXPECT_FLOAT_EQ(music->GetMasterVolume(), kept) << given;
    }

    music->SetMasterVolume(1.0f);
    music->Play(frontEnd.get());
    music->SetMasterVolume(0.5f);
    EXPECT_FLOAT_EQ(HeardVolume(), 0.25f);

    music->Pause();
    music->SetMasterVolume(0.0f);
    EXPECT_FLOAT_EQ(HeardVolume(), 0.25f) << "a paused track keeps its volume";
    music->Play(frontEnd.get());
    EXPECT_FLOAT_EQ(HeardVolume(), 0.0f) << "until it is played again";
}

TEST(MusicSystemDefaultsTest, MasterVolumesStartSilent) {
    EXPECT_FLOAT_EQ(Korvo::Audio::MusicSystem().GetMasterVolume(), 0.0f);
    EXPECT_FLOAT_EQ(Korvo::Audio::SFXSystem().GetMasterVolume(), 0.0f);
}

} // namespace
