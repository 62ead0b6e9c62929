/*
 * Checks the quality system from its frame statistics to the settings it applies, the disablers it
 * notifies and the screen resolution that the hardware picks at the start. A test prepares the
 * content folder, arguments, store and display, calls Start and then reads the results from the
 * system, the shared frame settings or the shared display. Those inputs have to be ready before
 * Start, because the boot is what uses them. Tests with several rows give each one its own content
 * folder, and those that boot once per row also call Restart first.
 */
#include "framework/quality/QualitySystem.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/FrameSettings.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/render/FrameTimings.h"
#include "framework/platform/Display.h"
#include "framework/platform/Hardware.h"
#include "framework/platform/PlatformSystem.h"
#include "tests/framework/quality/QualityTestFixture.h"

namespace QualityTests {
namespace {

using Korvo::Quality::QualitySettings;
using Korvo::Quality::QualitySystem;

// Records its notices, in order.
class ProbeDisabler : public Engine::Behaviour, public Korvo::Quality::IBaseDisabler {
public:
    // The tests compare the whole list, so a missing, doubled or misplaced notice fails them.
    void OnQualityRegistered() override { calls.emplace_back("registered"); }
    void OnQualityChanged() override { calls.emplace_back("changed"); }
    std::vector<std::string> calls;
};

class QualitySystemTest : public QualityFixture {};

// The average always divides by thirty. After ten frames of 16.7 ms the sum is about 167 ms, which
// gives 5.6 ms a frame and a rate near 180, hence the check for more than 100.
TEST_F(QualitySystemTest, TheAverageCoversTheLastThirtyFrames) {
    QualitySystem& quality = Start();
    Step(10);
    // Empty slots count as no time, so the rate is overstated until 30 frames have passed.
    EXPECT_GT(quality.avFps(), 100.0f);
    Step(30);
    EXPECT_NEAR(quality.avMspf(), 1000.0f / 60.0f, 0.01f);
    EXPECT_NEAR(quality.avFps(), 60.0f, 0.05f);
    // Thirty slower frames replace the older ones entirely.
    for (int i = 0; i < 30; ++i) {
        // Steps the runtime directly to choose the frame's length. A single older frame left among
        // the thirty would pull the average down by about 0.56 ms, far outside the tolerance of
        // 0.01.
        runtime->Step(1.0f / 30.0f);
    }
    EXPECT_NEAR(quality.avMspf(), 1000.0f / 30.0f, 0.01f);
    EXPECT_NEAR(quality.avFps(), 30.0f, 0.05f);
}

TEST_F(QualitySystemTest, TheRenderersLatestTimingsAreTakenFromTheThirdFrameOn) {
    QualitySystem& quality = Start();
    for (int frame = 1; frame <= 4; ++frame) {
        // Each frame records different numbers, so the final 40 and 4 prove that the fourth
        // frame's own timings were taken, not those of a frame before. Frames 1 and 2 must still
        // read zero.
        Engine::FrameTimings::Record({.cpuFrameTime = frame * 1.0, .gpuFrameTime = frame * 10.0});
        Step();
        if (frame < 3) {
            EXPECT_EQ(quality.gpuFrameTime, 0.0) << "frame " << frame;
        }
    }
    EXPECT_EQ(quality.gpuFrameTime, 40.0);
    EXPECT_EQ(quality.cpuFrameTime, 4.0);
}

TEST_F(QualitySystemTest, TheSettingsSetTheFrameRateFixedStepAndVerticalSync) {
    WriteSettings(R"("targetFrameRate": 30, "targetPhysicsRate": 90, "vSyncCount": 2)");
    QualitySystem& quality = Start();
    ASSERT_NE(quality.CurrentQuality(), nullptr);
    // A reference to the shared settings, so the 5 written through Main() further down is seen
    // through it as well.
    const Engine::FrameSettings& frame = Engine::FrameSettings::Main();
    EXPECT_EQ(frame.targetFrameRate, 30);
    EXPECT_FLOAT_EQ(frame.fixedDeltaTime, 1.0f / 90.0f);
    EXPECT_EQ(frame.vSyncCount, 2);
    // The same asset again changes nothing.
    Engine::FrameSettings::Main().targetFrameRate = 5;
    quality.RefreshQuality();
    EXPECT_EQ(frame.targetFrameRate, 5);
}

TEST_F(QualitySystemTest, DisablersHearOfTheSettingsWhenRegisteredAndWhenApplied) {
    // Settings without further fields are enough here. What matters is that some are loaded, since
    // a disabler that registers then hears "changed" straight after "registered".
    WriteSettings("");
    QualitySystem& quality = Start();
    auto& kept = Engine::GameObject::Create("Kept").AddComponent<ProbeDisabler>();
    auto& left = Engine::GameObject::Create("Left").AddComponent<ProbeDisabler>();
    auto& destroyed = Engine::GameObject::Create("Destroyed").AddComponent<ProbeDisabler>();
    quality.Register(kept);
    quality.Register(left);
    quality.Register(destroyed);
    EXPECT_EQ(kept.calls, (std::vector<std::string>{"registered", "changed"}));

    quality.Unregister(left);
    // Destroyed without unregistering: its entry reads as gone and the next tick drops it.
    Engine::Object::Destroy(&destroyed.GetGameObject());
    Step();
    // Applied twice, with a step between. The kept probe gains one "changed" from each, making
    // four calls, while the one that unregistered stays at two.
    quality.ApplyNewQuality();
    Step();
    quality.ApplyNewQuality();
    EXPECT_EQ(kept.calls, (std::vector<std::string>{"registered", "changed", "changed", "changed"}));
    EXPECT_EQ(left.calls, (std::vector<std::string>{"registered", "changed"}));
}

TEST_F(QualitySystemTest, ADisablerRegisteredBeforeAnySettingsHearsOnlyOfItsRegistration) {
    // No settings file is written, so there is nothing to apply and no "changed" follows.
    QualitySystem& quality = Start();
    auto& disabler = Engine::GameObject::Create("Disabler").AddComponent<ProbeDisabler>();
    quality.Register(disabler);
    EXPECT_EQ(disabler.calls, (std::vector<std::string>{"registered"}));
}

TEST_F(QualitySystemTest, MissingOrFaultySettingsAreReportedAndLeaveTheEngineAlone) {
    // Each row has a label for the failure message and the whole file text; an empty text means
    // that no file is written. Apart from the first two, the rows are valid JSON that fails on its
    // content.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"missing", ""},
        {"not JSON", "{ \"type\": "},
        {"an unknown frame rate", R"({ "type": "Korvo.Quality.QualitySettings", "targetFrameRate": 45 })"},
        {"scales out of order",
         R"({ "type": "Korvo.Quality.QualitySettings", "dynamicResolutionScaleMin": 0.9, "dynamicResolutionScaleMax": 0.8 })"},
        {"an unrestricted fixed step", R"({ "type": "Korvo.Quality.QualitySettings", "targetPhysicsRate": 0 })"},
        {"a quality level of 3", R"({ "type": "Korvo.Quality.QualitySettings", "objectQualityLevel": 3 })"},
        {"another asset type", R"({ "type": "Korvo.UI.FontGroup" })"},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const auto& [what, text] = cases[i];
        // A folder for each row keeps the result remembered for one row from answering for the
        // next.
        UseContentRoot("content-" + std::to_string(i));
        if (!text.empty()) {
            WriteResource(std::string(Korvo::Hardware::DesktopQualityName) + ".json", text);
        }
        std::vector<std::string> errors;
        // The sink writes into the local list, so the previous one is put back before that list
        // goes out of scope. Lines arrive as views and are copied into strings to outlast the
        // call.
        Engine::Log::Sink previous = Engine::Log::SetSink([&](Engine::Log::Level level, std::string_view line) {
            if (level == Engine::Log::Level::Error) {
                errors.emplace_back(line);
            }
        });
        EXPECT_EQ(Korvo::Hardware::LoadQualitySettings(), nullptr) << what;
        // The second load has to fail as well but without another message, so the failure is
        // remembered along with the report.
        EXPECT_EQ(Korvo::Hardware::LoadQualitySettings(), nullptr) << what;
        Engine::Log::SetSink(std::move(previous));
        EXPECT_EQ(errors.size(), 1u) << what << ": reported once";
    }
    UseContentRoot("content-missing");
    // A copy, not a reference: it has to keep the values from before the start for the comparison
    // below.
    const Engine::FrameSettings before = Engine::FrameSettings::Main();
    QualitySystem& quality = Start();
    EXPECT_EQ(quality.CurrentQuality(), nullptr);
    EXPECT_EQ(Engine::FrameSettings::Main().targetFrameRate, before.targetFrameRate);
    EXPECT_EQ(Engine::FrameSettings::Main().fixedDeltaTime, before.fixedDeltaTime);
}

TEST_F(QualitySystemTest, EachProfileLoadsItsOwnBuiltInSettings) {
    // Uses the built-in content instead of a test folder. No boot is needed, as
    // LoadQualitySettings is called without a system.
    Engine::Application::SetContentRoot(ZEMLO_CONTENT_ROOT);
    const QualitySettings* desktop = Korvo::Hardware::LoadQualitySettings();
    ASSERT_NE(desktop, nullptr);
    EXPECT_EQ(Korvo::Hardware::LoadQualitySettings(), desktop) << "the same object every time";
    // The profile follows the arguments without a restart. The desktop object stays valid after
    // the switch, and its name is still read at the end.
    UseArgs({"--platform", "android"});
    const QualitySettings* android = Korvo::Hardware::LoadQualitySettings();
    ASSERT_NE(android, nullptr);
    EXPECT_NE(android, desktop);
    EXPECT_TRUE(android->enableDynamicResolution);
    EXPECT_EQ(android->Name(), "AndroidQuality");
    EXPECT_EQ(desktop->Name(), "DesktopQuality");
}

// A forced resolution is applied unless the player chose one last time where they may.
TEST_F(QualitySystemTest, AForcedResolutionGivesWayToTheOneThePlayerChose) {
    struct Case {
        std::vector<std::string> args;
        std::string storedWidth; // empty: none stored
        bool forcedApplies;
    };
    // A stored width of -1 counts as no choice, just like no stored value.
    const std::vector<Case> cases = {
        {{}, "", true},
        {{}, "1280", false},
        {{}, "-1", true},
        {{"--platform", "android"}, "1280", true}, // the phone never lets the player choose
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(i);
        Restart();
        UseArgs(c.args);
        UseContentRoot("content-" + std::to_string(i));
        // The fractions are cut off, not rounded: 1280.7 gives 1280, where rounding would give
        // 1281.
        WriteSettings(R"("applyNonNativeScreenResolution": true, "screenResolution": { "x": 1280.7, "y": 720.2 })");
        // Clears the width stored by the row before, which would otherwise count as a choice in
        // this one.
        Store().DeleteAll();
        if (!c.storedWidth.empty()) {
            Store().SetString(Korvo::Hardware::LastRunResolutionWidthKey, c.storedWidth);
        }
        Korvo::Display& display = Korvo::Display::Main();
        // The display outlives the restart, so it is set back to its defaults before the row's
        // values go in.
        display = Korvo::Display{};
        display.modes = {{1920, 1080, {60, 1}}, {1280, 720, {0, 1}}};
        display.currentResolution = {1920, 1080, {60, 1}};
        display.isFullScreen = true;
        Start();
        // The forced mode takes its refresh rate from the matching entry in the list, here 0/1.
        // Where it gives way, the display stays at 1920 x 1080, because only a width was stored
        // and no full mode.
        const Korvo::ScreenResolution expected = c.forcedApplies ? Korvo::ScreenResolution{1280, 720, {0, 1}}
                                                                 : Korvo::ScreenResolution{1920, 1080, {60, 1}};
        EXPECT_EQ(display.currentResolution, expected);
        EXPECT_TRUE(display.isFullScreen);
    }
}

} // namespace
} // namespace QualityTests

namespace QualityTests {
namespace {

TEST_F(QualitySystemTest, TheDefaultResolutionIsTheForcedOneOrElseTheDisplays) {
    struct Case {
        std::string settings; // empty: no settings file
        Korvo::ScreenResolution expected;
    };
    const std::vector<Case> cases = {
        {R"("applyNonNativeScreenResolution": true, "screenResolution": { "x": 1280.7, "y": 720.2 })", {1280, 720, {50, 1}}},
        {R"("applyNonNativeScreenResolution": false, "screenResolution": { "x": 1280, "y": 720 })", {2560, 1440, {50, 1}}},
        {"", {2560, 1440, {50, 1}}},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        Restart();
        UseContentRoot("content-" + std::to_string(i));
        if (!cases[i].settings.empty()) {
            WriteSettings(cases[i].settings);
        }
        Korvo::Display& display = Korvo::Display::Main();
        display = Korvo::Display{};
        // The native and current modes differ in both size and rate, so the result shows where
        // each part came from: the size is the forced or the native one, and the rate of 50 is the
        // current one in every row.
        display.nativeResolution = {2560, 1440, {60, 1}};
        display.currentResolution = {1920, 1080, {50, 1}};
        Start();
        EXPECT_EQ(Korvo::Systems::Get<Korvo::PlatformSystem>()->hardware->GetDefaultResolution(), cases[i].expected);
    }
}

} // namespace
} // namespace QualityTests

namespace QualityTests {
namespace {

// The mode a player picks is stored and is the one the next start asks for.
TEST_F(QualitySystemTest, TheChosenModeIsStoredAndAppliedAtTheNextStart) {
    Korvo::Display& display = Korvo::Display::Main();
    display.modes = {{1920, 1080, {60, 1}}, {1280, 720, {60, 1}}};
    display.currentResolution = {1920, 1080, {60, 1}};
    display.isFullScreen = true;
    Start();
    // 1024 x 600 is not among the listed modes, yet it is stored and later applied as it is.
    Korvo::Systems::Get<Korvo::PlatformSystem>()->hardware->SetScreenResolution(1024, 600, 60, true, true);
    EXPECT_EQ(Store().GetString(Korvo::Hardware::LastRunResolutionWidthKey), "1024");
    EXPECT_EQ(Store().GetString(Korvo::Hardware::LastRunResolutionHeightKey), "600");
    EXPECT_EQ(Store().GetString(Korvo::Hardware::LastRunRefreshRateKey), "60");
    EXPECT_EQ(Store().GetString(Korvo::Hardware::LastRunIsWindowedKey), "1");

    // The next run starts on the display's own mode and is moved to the stored one.
    Restart();
    // Put back by hand, because choosing a mode may already have changed the display. Otherwise
    // the checks after Start could pass without the start having applied anything.
    display.currentResolution = {1920, 1080, {60, 1}};
    display.isFullScreen = true;
    Start();
    EXPECT_EQ(display.currentResolution, (Korvo::ScreenResolution{1024, 600, {60, 1}}));
    EXPECT_FALSE(display.isFullScreen);

    // The phone profile neither stores nor applies one.
    Restart();
    // The store still holds 1024 x 600 from the first run, so an unchanged display shows that this
    // profile ignores it.
    UseArgs({"--platform", "android"});
    display.currentResolution = {1920, 1080, {60, 1}};
    display.isFullScreen = true;
    Start();
    EXPECT_EQ(display.currentResolution, (Korvo::ScreenResolution{1920, 1080, {60, 1}}));
}

} // namespace
} // namespace QualityTests
