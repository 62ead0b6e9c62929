#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioClips.h"
#include "engine/core/Application.h"
#include "engine/core/Exceptions.h"
#include "tests/engine/audio/AudioTestClips.h"
#include "tests/support/TemporaryDirectory.h"

namespace {

using Engine::AudioClip;

struct WavCase {
    int rate;
    int channels;
    int frames;
};

class AudioClipWavTest : public ::testing::TestWithParam<WavCase> {};

TEST_P(AudioClipWavTest, AWavFileDecodesToTheSameLengthInThePlaybackFormat) {
    const WavCase c = GetParam();
    TemporaryDirectory folder("zemlo-audio");
    const auto file = folder.Path() / "ramp.wav";
    AudioTests::WriteWav(file, c.rate, c.channels, c.frames);

    const Engine::AudioClipPtr clip = AudioClip::FromFile("ramp", file);
    const AudioClip::Samples& samples = clip->Decoded();

    EXPECT_TRUE(clip->IsReady());
    EXPECT_EQ(clip->Name(), "ramp");
    const double expectedFrames = static_cast<double>(c.frames) * AudioClip::Frequency / c.rate;
    EXPECT_NEAR(samples.Frames(), expectedFrames, expectedFrames * 0.01 + 2);
    EXPECT_EQ(samples.interleaved.size() % AudioClip::Channels, 0u);
    EXPECT_NEAR(clip->Length(), static_cast<float>(c.frames) / static_cast<float>(c.rate), 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Formats, AudioClipWavTest,
                         ::testing::Values(WavCase{48000, 2, 4800}, WavCase{44100, 1, 22050}, WavCase{22050, 2, 2205},
                                           WavCase{48000, 1, 48000}));

TEST(AudioClipTest, ABadFileFailsWithItsNameWhenItsSamplesAreNeeded) {
    TemporaryDirectory folder("zemlo-audio");
    struct Case {
        const char* fileName;
        std::string bytes;
        const char* fault;
    };
    const Case cases[] = {
        {"text.ogg", "hello, not a sound", "neither Ogg Vorbis nor WAV"},
        {"cut.ogg", std::string("OggS\0\x02", 6) + std::string(40, '\x01'), "not an Ogg Vorbis stream"},
        {"cut.wav", "RIFF\x24\0\0\0WAVEfmt ", "not a WAV file"},
        {"missing.wav", "", "missing or unreadable"},
    };
    for (const Case& c : cases) {
        const auto file = folder.Path() / c.fileName;
        if (!c.bytes.empty()) {
            std::ofstream(file, std::ios::binary) << c.bytes;
        }
        const Engine::AudioClipPtr clip = AudioClip::FromFile("bad", file);
        try {
            (void)clip->Decoded();
            ADD_FAILURE() << c.fileName << " decoded";
        } catch (const Engine::Exception& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find(file.string()), std::string::npos) << message;
            EXPECT_NE(message.find(c.fault), std::string::npos) << message;
        }
    }
}

// A file's clip reads its file only once it is asked for, and only once.
TEST(AudioClipTest, AFilesClipIsDecodedWhenFirstAskedForAndOnlyThen) {
    TemporaryDirectory folder("zemlo-audio");
    const auto file = folder.Path() / "late.wav";
    const Engine::AudioClipPtr clip = AudioClip::FromFile("late", file);
    AudioTests::WriteWav(file, 48000, 2, 480); // the file comes after the clip
    EXPECT_EQ(clip->Decoded().Frames(), 480);
    std::filesystem::remove(file);
    EXPECT_TRUE(clip->IsReady());
    EXPECT_EQ(clip->Decoded().Frames(), 480);
}

TEST(AudioClipsTest, AClipIsDecodedOnceWhileHeldAndFoundByTheFinder) {
    TemporaryDirectory folder("zemlo-audio");
    AudioTests::WriteWav(folder.Path() / "click.wav", 48000, 2, 480);
    int lookups = 0;
    Engine::AudioClips::SetFinder([&](std::string_view name) {
        ++lookups;
        if (name != "Sfx/Click") {
            throw Engine::Exception("There is no audio clip " + std::string(name));
        }
        return folder.Path() / "click.wav";
    });

    Engine::AudioClipPtr first = Engine::AudioClips::Load("Sfx/Click");
    const Engine::AudioClipPtr second = Engine::AudioClips::Load("Sfx/Click");
    EXPECT_EQ(first, second);
    EXPECT_EQ(lookups, 1);
    EXPECT_EQ(first->Name(), "Sfx/Click");
    EXPECT_THROW((void)Engine::AudioClips::Load("Sfx/Nothing"), Engine::Exception);

    first.reset();
    const AudioClip* kept = second.get();
    EXPECT_EQ(Engine::AudioClips::Load("Sfx/Click").get(), kept) << "held by `second`, so not decoded again";
    Engine::AudioClips::SetFinder(nullptr);
}

TEST(AudioClipsTest, TheBuiltInFinderNamesTheClipAndTheFolderItLookedIn) {
    TemporaryDirectory folder("zemlo-audio");
    const std::filesystem::path previous = Engine::Application::ContentRoot();
    Engine::Application::SetContentRoot(folder.Path());
    std::filesystem::create_directories(folder.Path() / "Resources" / "Audio");
    AudioTests::WriteWav(folder.Path() / "Resources" / "Audio" / "Tick.wav", 48000, 1, 100);
    Engine::AudioClips::SetFinder(nullptr);

    EXPECT_NEAR(Engine::AudioClips::Load("Audio/Tick")->Length(), 100.0f / 48000.0f, 1e-4f);
    try {
        (void)Engine::AudioClips::Load("Audio/Tock");
        ADD_FAILURE() << "a missing clip loaded";
    } catch (const Engine::Exception& e) {
        EXPECT_NE(std::string(e.what()).find("Audio/Tock"), std::string::npos) << e.what();
    }
    Engine::Application::SetContentRoot(previous);
}

} // namespace
