#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SdlAudioOutput.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "tests/engine/EngineTestFixture.h"
#include "tests/engine/audio/AudioTestClips.h"
#include "tests/support/ScopedEnvironmentVariable.h"

namespace {

class SdlAudioOutputTest : public EngineTests::EngineTest {
protected:
    SdlAudioOutputTest() {
        previousSink = Engine::Log::SetSink([this](Engine::Log::Level level, std::string_view line) {
            if (level != Engine::Log::Level::Info) {
                messages.emplace_back(line);
            }
        });
    }
    ~SdlAudioOutputTest() override {
        Engine::AudioOutput::SetCurrent(nullptr);
        Engine::Log::SetSink(std::move(previousSink));
    }

    std::vector<std::string> messages;
    Engine::Log::Sink previousSink;
};

// SDL's "dummy" audio driver mixes in real time into nothing.
TEST_F(SdlAudioOutputTest, SourcesPlayThroughSdlMixer) {
    const ScopedEnvironmentVariable driver("SDL_AUDIODRIVER", "dummy");
    Engine::SdlAudioOutput output;
    output.WaitUntilOpened();
    ASSERT_TRUE(output.IsOpen()) << (messages.empty() ? "" : messages.front());
    Engine::AudioOutput::SetCurrent(&output);
    Engine::GameObject::Create("Ears").AddComponent<Engine::AudioListener>();

    auto& source = Engine::GameObject::Create("Voice").AddComponent<Engine::AudioSource>();
    source.SetClip(AudioTests::Tone("Long", 30.0f));
    source.SetLoop(true);
    source.Play();
    source.PlayOneShot(AudioTests::Tone("Short", 30.0f), 0.5f);
    Step();
    EXPECT_TRUE(source.IsPlaying());
    source.Pause();
    EXPECT_FALSE(source.IsPlaying());
    source.UnPause();
    EXPECT_TRUE(source.IsPlaying());
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_TRUE(messages.empty()) << messages.front();
}

TEST_F(SdlAudioOutputTest, ASoundStartedWhileTheDeviceOpensIsPlayedOnceItIsOpen) {
    const ScopedEnvironmentVariable driver("SDL_AUDIODRIVER", "dummy");
    Engine::SdlAudioOutput output;
    Engine::AudioOutput::SetCurrent(&output);
    auto& source = Engine::GameObject::Create("Voice").AddComponent<Engine::AudioSource>();
    source.SetClip(AudioTests::Tone("Theme", 30.0f));
    source.Play(); // most likely before the device is open
    output.WaitUntilOpened();
    EXPECT_TRUE(output.IsOpen());
    EXPECT_TRUE(source.IsPlaying());
}

TEST_F(SdlAudioOutputTest, WithoutADeviceTheGameRunsSilentWithOneMessage) {
    const ScopedEnvironmentVariable driver("SDL_AUDIODRIVER", "no-such-driver");
    Engine::SdlAudioOutput output;
    output.WaitUntilOpened();
    EXPECT_FALSE(output.IsOpen());
    Engine::AudioOutput::SetCurrent(&output);

    auto& source = Engine::GameObject::Create("Voice").AddComponent<Engine::AudioSource>();
    source.SetClip(AudioTests::Tone("Theme", 30.0f));
    source.Play();
    source.PlayOneShot(AudioTests::Tone("Blip", 0.1f));
    Step(10);
    EXPECT_TRUE(source.IsPlaying()) << "silent, but keeping time";
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());

    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("No sound"), std::string::npos) << messages[0];
    EXPECT_NE(messages[0].find("runs silent"), std::string::npos) << messages[0];
}

} // namespace
