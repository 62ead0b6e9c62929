#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

#include "engine/assets/DataAssets.h"
#include "engine/audio/AudioClips.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Runtime.h"
#include "engine/reflect/FieldError.h"
#include "framework/audio/MusicConfig.h"
#include "framework/audio/SFXConfig.h"
#include "framework/core/KorvoRegistration.h"
#include "tests/engine/audio/AudioTestClips.h"
#include "tests/support/TemporaryDirectory.h"

namespace {

class AudioConfigAssetTest : public ::testing::Test {
protected:
    AudioConfigAssetTest() {
        Korvo::RegisterKorvoTypes(runtime.Types());
        AudioTests::WriteWav(folder.Path() / "Theme.wav", 48000, 2, 4800);
        AudioTests::WriteWav(folder.Path() / "Pop.wav", 44100, 1, 441);
        Engine::AudioClips::SetFinder([this](std::string_view name) {
            const auto file = folder.Path() / (std::string(name) + ".wav");
            if (!std::filesystem::exists(file)) {
                throw Engine::Exception("There is no audio clip " + std::string(name));
            }
            return file;
        });
    }
    ~AudioConfigAssetTest() override { Engine::AudioClips::SetFinder(nullptr); }

    std::unique_ptr<Engine::DataAsset> Load(const std::string& json) {
        const auto file = folder.Path() / "Config.json";
        std::ofstream(file) << json;
        return Engine::DataAssets::LoadFile(file);
    }

    Engine::Runtime runtime;
    TemporaryDirectory folder{"zemlo-audio-config"};
};

TEST_F(AudioConfigAssetTest, ConfigsNameTheirClipsAndShareThem) {
    auto music = Load(R"({"type": "Korvo.Audio.MusicConfig", "clip": "Theme", "volume": 0.7, "loop": true})");
    auto* track = dynamic_cast<Korvo::Audio::MusicConfig*>(music.get());
    ASSERT_NE(track, nullptr);
    ASSERT_NE(track->clip, nullptr);
    EXPECT_EQ(track->clip->Name(), "Theme");
    EXPECT_NEAR(track->clip->Length(), 0.1f, 1e-4f);
    EXPECT_FLOAT_EQ(track->volume, 0.7f);
    EXPECT_TRUE(track->loop);

    auto sound = Load(R"({"type": "Korvo.Audio.SFXConfig", "clips": ["Pop", "Theme"], "playMode": 1, "volume": 0.5})");
    auto* sfx = dynamic_cast<Korvo::Audio::SFXConfig*>(sound.get());
    ASSERT_NE(sfx, nullptr);
    ASSERT_EQ(sfx->clips.size(), 2u);
    EXPECT_EQ(sfx->clips[1], track->clip) << "one clip, decoded once";
    EXPECT_EQ(sfx->playMode, Korvo::Audio::SFXConfig::PlayMode::PlayRandomly);
    EXPECT_EQ(sfx->currentClipIndex, 0);
    EXPECT_TRUE(sfx->clipIndexesShuffled.empty());
}

TEST_F(AudioConfigAssetTest, AClipThatIsNotThereIsAnErrorNamingTheFileAndTheField) {
    try {
        Load(R"({"type": "Korvo.Audio.SFXConfig", "clips": ["Pop", "Nothing"]})");
        ADD_FAILURE() << "a missing clip loaded";
    } catch (const Engine::FieldError& e) {
        EXPECT_NE(e.File().find("Config.json"), std::string::npos) << e.what();
        EXPECT_EQ(e.Field(), "clips[1]") << e.what();
        EXPECT_NE(e.Problem().find("Nothing"), std::string::npos) << e.what();
    }
}

} // namespace
