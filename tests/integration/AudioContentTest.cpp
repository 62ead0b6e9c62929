// The game's sounds and music as committed: every config loads and names clips that decode, the
// screens' sounds are all there, and the loudness check passes over the committed clips; and the
// check itself, run as a program over small generated clips, measures right and catches faults.

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <numbers>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/assets/DataAssets.h"
#include "engine/audio/AudioClips.h"
#include "engine/core/Application.h"
#include "engine/core/Runtime.h"
#include "framework/audio/MusicConfig.h"
#include "framework/audio/SFXConfig.h"
#include "framework/core/KorvoRegistration.h"
#include "tests/support/RunProgram.h"
#include "tests/support/TemporaryDirectory.h"

namespace {

using testing::HasSubstr;
namespace fs = std::filesystem;

RunResult RunLoudness(const std::string& arguments) { return RunProgram(std::string(ZEMLO_LOUDNESS) + " " + arguments); }

// A 48 kHz stereo 16-bit WAV of `seconds` of a 1 kHz sine with peak `dbfs`; with `click`, a
// quarter of a period more, so that it ends at its crest and going round to the start clicks.
void WriteSine(const fs::path& file, double seconds, double dbfs, bool click = false) {
    constexpr double frequency = 1000.0;
    const int frames = static_cast<int>(seconds * 48000) + (click ? 12 : 0);
    const double amplitude = 32767.0 * std::pow(10.0, dbfs / 20.0);
    std::ofstream out(file, std::ios::binary);
    auto u32 = [&](std::uint32_t v) { out.put(char(v & 0xff)).put(char((v >> 8) & 0xff)).put(char((v >> 16) & 0xff)).put(char(v >> 24)); };
    auto u16 = [&](std::uint16_t v) { out.put(char(v & 0xff)).put(char(v >> 8)); };
    const auto bytes = static_cast<std::uint32_t>(frames * 4);
    out.write("RIFF", 4);
    u32(36 + bytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(2);
    u32(48000);
    u32(48000 * 4);
    u16(4);
    u16(16);
    out.write("data", 4);
    u32(bytes);
    for (int i = 0; i < frames; ++i) {
        const double phase = 2.0 * std::numbers::pi * frequency * i / 48000.0;
        const auto value = static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(amplitude * std::sin(phase))));
        u16(value);
        u16(value);
    }
}

fs::path CommittedClips() { return fs::path(ZEMLO_CONTENT_ROOT) / "Resources" / "Audio" / "Clips"; }

TEST(AudioContentTest, TheCommittedClipsMeetTheLoudnessTargets) {
    const RunResult run = RunLoudness(CommittedClips().string());
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_THAT(run.output, HasSubstr("Music/FrontEnd.ogg"));
    EXPECT_THAT(run.output, HasSubstr("SFX/AnswerRight.ogg"));
    EXPECT_THAT(run.output, HasSubstr(", 0 failing"));
    std::printf("%s", run.output.c_str()); // the figures, for the test log
}

TEST(AudioContentTest, TheMeterReadsAReferenceSineAsTheStandardSays) {
    // A stereo 1 kHz sine at -23 dBFS per channel measures -23 LUFS (EBU Tech 3341, case 1).
    TemporaryDirectory folder("zemlo-loudness");
    const fs::path file = folder.Path() / "reference.wav";
    WriteSine(file, 20.0, -23.0);
    const RunResult run = RunLoudness(file.string());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    std::istringstream words(run.output.substr(file.string().size()));
    double seconds = 0.0, lufs = 0.0, dbtp = 0.0;
    std::string unit;
    words >> seconds >> unit >> lufs >> unit >> dbtp;
    EXPECT_NEAR(seconds, 20.0, 0.01) << run.output;
    EXPECT_NEAR(lufs, -23.0, 0.1) << run.output;
    EXPECT_NEAR(dbtp, -23.0, 0.1) << run.output;
}

TEST(AudioContentTest, TheCheckCatchesEachFault) {
    struct Case {
        const char* file;
        double dbfs;
        bool click;
        const char* verdict;
    };
    const Case cases[] = {
        {"Music/Quiet.wav", -30.0, false, "not within 1 LU of -18 LUFS"},
        {"Music/Clicks.wav", -17.3, true, "clicks where it loops"},
        {"SFX/Loud.wav", -0.5, false, "true peak above -1 dBTP"},
    };
    for (const Case& c : cases) {
        TemporaryDirectory root("zemlo-loudness");
        fs::create_directories(root.Path() / "Music");
        fs::create_directories(root.Path() / "SFX");
        WriteSine(root.Path() / c.file, 4.0, c.dbfs, c.click);
        WriteSine(root.Path() / "Music" / "Fine.wav", 4.0, -17.3); // about -18 LUFS, loops cleanly
        const RunResult run = RunLoudness(root.Path().string());
        EXPECT_EQ(run.exitCode, 1) << c.file << "\n" << run.output;
        EXPECT_THAT(run.output, HasSubstr(c.file));
        EXPECT_THAT(run.output, HasSubstr(c.verdict)) << run.output;
        EXPECT_THAT(run.output, HasSubstr("2 clips, 1 failing")) << run.output;
    }
}

// The sounds the screens play, and the music their tables name (front end, each mode group,
// and "regions").
const std::set<std::string> ScreenSounds = {
    "TransitionIn", "TransitionOut", "ButtonClick", "ButtonSelect", "ButtonHover", "AnswerRight", "AnswerWrong",
    "Sparkles",     "ScoreTick",     "Streak",      "LifeLost",     "BonusGained", "BonusMissed", "DailyBarComplete",
    "PostGameIntro"};
const std::set<std::string> Tracks = {"FrontEnd", "CapitalCities", "Countries", "Currency", "Flags",
                                      "Globe",    "Landmarks",     "People",    "Regions"};

std::set<std::string> AssetNames(const fs::path& folder) {
    std::set<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() == ".json") {
            names.insert(entry.path().stem().string());
        }
    }
    return names;
}

TEST(AudioContentTest, EveryConfigLoadsAndItsClipsDecode) {
    Engine::Runtime runtime;
    Korvo::RegisterKorvoTypes(runtime.Types());
    const fs::path previousRoot = Engine::Application::ContentRoot();
    Engine::Application::SetContentRoot(ZEMLO_CONTENT_ROOT);
    Engine::AudioClips::SetFinder(nullptr);
    const fs::path audio = fs::path(ZEMLO_CONTENT_ROOT) / "Resources" / "Audio";

    EXPECT_EQ(AssetNames(audio / "SFX"), ScreenSounds);
    EXPECT_EQ(AssetNames(audio / "Music"), Tracks);

    for (const std::string& name : Tracks) {
        std::unique_ptr<Engine::DataAsset> asset = Engine::DataAssets::Load("Audio/Music/" + name);
        const auto* music = dynamic_cast<const Korvo::Audio::MusicConfig*>(asset.get());
        ASSERT_NE(music, nullptr) << name;
        ASSERT_NE(music->clip, nullptr) << name;
        EXPECT_TRUE(music->loop) << name;
        EXPECT_GT(music->clip->Length(), 10.0f) << name;
    }
    for (const std::string& name : ScreenSounds) {
        std::unique_ptr<Engine::DataAsset> asset = Engine::DataAssets::Load("Audio/SFX/" + name);
        const auto* sfx = dynamic_cast<const Korvo::Audio::SFXConfig*>(asset.get());
        ASSERT_NE(sfx, nullptr) << name;
        ASSERT_FALSE(sfx->clips.empty()) << name;
        for (const Engine::AudioClipPtr& clip : sfx->clips) {
            ASSERT_NE(clip, nullptr) << name;
            EXPECT_GT(clip->Length(), 0.05f) << clip->Name();
            EXPECT_LT(clip->Length(), 3.0f) << clip->Name();
        }
    }
    Engine::Application::SetContentRoot(previousRoot);
}

} // namespace
