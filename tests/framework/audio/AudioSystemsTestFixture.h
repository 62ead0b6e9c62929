#pragma once
// The three audio systems started in a fresh registry, playing into a null output.

#include <string>
#include <vector>

#include "engine/audio/NullAudioOutput.h"
#include "framework/audio/AudioListenerSystem.h"
#include "framework/audio/MusicSystem.h"
#include "framework/audio/SFXSystem.h"
#include "tests/framework/core/SystemsTestFixture.h"

class AudioSystemsTest : public SystemsTestFixture {
protected:
    AudioSystemsTest() {
        Engine::AudioOutput::SetCurrent(&output);
        RegisterSystem<Korvo::Audio::AudioListenerSystem>("Korvo.Audio.AudioListenerSystem");
        RegisterSystem<Korvo::Audio::MusicSystem>("Korvo.Audio.MusicSystem");
        RegisterSystem<Korvo::Audio::SFXSystem>("Korvo.Audio.SFXSystem");
        StartRegistry();
        music = Korvo::Systems::Get<Korvo::Audio::MusicSystem>();
        sfx = Korvo::Systems::Get<Korvo::Audio::SFXSystem>();
    }
    ~AudioSystemsTest() override {
        runtime.reset();
        Engine::AudioOutput::SetCurrent(nullptr);
    }

    // The clip names of the starts recorded since the last call.
    std::vector<std::string> TakeStarted() {
        std::vector<std::string> names;
        for (const auto& started : output.Record()) {
            names.push_back(started.clip);
        }
        output.ClearRecord();
        return names;
    }

    Engine::NullAudioOutput output;
    Korvo::Audio::MusicSystem* music = nullptr;
    Korvo::Audio::SFXSystem* sfx = nullptr;
};
