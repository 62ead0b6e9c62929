#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <thread>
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
TEST_F(SdlAudioOutputTest, SourcesPlayThroughTheDevice) {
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

// SDL's "disk" audio driver writes what the device is given to a file: a one-shot at half
// volume arrives there sample for sample, scaled to half, after the silence before it started.
TEST_F(SdlAudioOutputTest, WhatPlaysReachesTheDeviceAtItsVolume) {
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "zemlo-disk-audio.raw";
    std::filesystem::remove(file);
    const ScopedEnvironmentVariable driver("SDL_AUDIODRIVER", "disk");
    const ScopedEnvironmentVariable outputFile("SDL_DISKAUDIOFILE", file.c_str());
    const Engine::AudioClipPtr tone = AudioTests::Tone("Tone", 0.05f);
    {
        Engine::SdlAudioOutput output;
        output.WaitUntilOpened();
        ASSERT_TRUE(output.IsOpen()) << (messages.empty() ? "" : messages.front());
        Engine::AudioOutput::SetCurrent(&output);
        Engine::GameObject::Create("Ears").AddComponent<Engine::AudioListener>();
        auto& source = Engine::GameObject::Create("Voice").AddComponent<Engine::AudioSource>();
        source.PlayOneShot(tone, 0.5f);
        Step();
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (source.IsPlaying() && std::chrono::steady_clock::now() < until) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            Step();
        }
        EXPECT_FALSE(source.IsPlaying());
        std::this_thread::sleep_for(std::chrono::milliseconds(100)); // a buffer or two of silence after it
        Engine::AudioOutput::SetCurrent(nullptr);
    }
    std::ifstream in(file, std::ios::binary);
    std::vector<std::int16_t> written;
    for (std::int16_t sample = 0; in.read(reinterpret_cast<char*>(&sample), sizeof sample);) {
        written.push_back(sample);
    }
    std::filesystem::remove(file);
    const std::vector<std::int16_t>& played = tone->Decoded().interleaved;
    const auto start = std::ranges::find_if(written, [](std::int16_t s) { return s != 0; });
    ASSERT_NE(start, written.end()) << "nothing but silence reached the device";
    // The tone starts at zero: its first sound is its first non-zero sample.
    const auto first = std::ranges::find_if(played, [](std::int16_t s) { return s != 0; });
    const std::size_t offset = static_cast<std::size_t>(start - written.begin()) - static_cast<std::size_t>(first - played.begin());
    ASSERT_GE(written.size(), offset + played.size() + 2);
    for (std::size_t i = 0; i < played.size(); ++i) {
        ASSERT_EQ(written[offset + i], played[i] * 64 / 128) << i;
    }
    EXPECT_EQ(written[offset + played.size()], 0);
    EXPECT_EQ(written.back(), 0);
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
