/*
 * Checks the answers and side effects of the hardware module under the phone and desktop profiles.
 * A test usually picks a profile with UseArgs, sets the shared Display::Main() to a known state,
 * and only then builds a Hardware object and calls it. Results are read back from the display,
 * from change events recorded by handlers, or from process-wide state such as the quit flag and
 * the vibration event. Opening a URL is observed through a small script placed first on PATH,
 * which records what it was started with.
 */
#include "framework/platform/Hardware.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/platform/DeviceVibration.h"
#include "framework/platform/Display.h"
#include "framework/platform/PlatformSystem.h"
#include "tests/framework/platform/PlatformTestFixture.h"
#include "tests/support/TemporaryDirectory.h"

namespace PlatformTests {
namespace {

using Korvo::Display;
using Korvo::Hardware;
using Korvo::RefreshRate;
using Korvo::ScreenResolution;

// The denominator defaults to 1, so a plain 60 means exactly 60/1, while 60000 over 1001 is a
// fractional rate of about 59.94 Hz.
constexpr ScreenResolution Mode(std::uint32_t width, std::uint32_t height, std::uint32_t numerator, std::uint32_t denominator = 1) {
    return ScreenResolution{width, height, RefreshRate{numerator, denominator}};
}

// Adds nothing to the fixture; it only gives these tests their suite name. UseArgs and
// StartPlatform are inherited from it.
class HardwareTest : public PlatformFixture {};

// Every fixed answer of a profile.
struct ProfileAnswers {
    // The command line that selects the profile. An empty list means no platform option at all,
    // which is expected to give the Linux desktop.
    std::vector<std::string> args;
    Korvo::PlatformType platformType;
    std::string_view platformGUID;
    bool isQuitAllowed;
    bool isChangeScreenResolutionAllowed;
    bool isChangeToWindowedModeAllowed;
    bool isControllerVibrationSupported;
    bool isDeviceVibrationSupported;
    bool isDeviceHotswappingSupported;
    bool isMouseInputSupported;
    bool isTouchInputSupported;
    bool isKeyboardInputSupported;
    bool isTiltInputSupported;
    bool isOpeningURLsInBrowserSupported;
};

// Runs four command lines against two sets of answers, so choosing the desktop by name or mixing
// the platform option with others must not change a single answer.
TEST_F(HardwareTest, EachProfileAnswersEveryQuestionAsSpecified) {
    const ProfileAnswers android = {
        .args = {"--platform", "android"},
        .platformType = Korvo::PlatformType::Android,
        .platformGUID = "android",
        .isQuitAllowed = true,
        .isChangeScreenResolutionAllowed = false,
        .isChangeToWindowedModeAllowed = false,
        .isControllerVibrationSupported = true,
        .isDeviceVibrationSupported = true,
        .isDeviceHotswappingSupported = true,
        .isMouseInputSupported = false,
        .isTouchInputSupported = true,
        .isKeyboardInputSupported = false,
        .isTiltInputSupported = false,
        .isOpeningURLsInBrowserSupported = true,
    };
    // Not const, unlike the phone's answers, yet still only copied from. The desktop differs from
    // the phone in refusing device vibration and in allowing resolution changes, windowed mode,
    // mouse and keyboard.
    ProfileAnswers desktop = {
        .args = {},
        .platformType = Korvo::PlatformType::Linux,
        .platformGUID = "linux",
        .isQuitAllowed = true,
        .isChangeScreenResolutionAllowed = true,
        .isChangeToWindowedModeAllowed = true,
        .isControllerVibrationSupported = true,
        .isDeviceVibrationSupported = false,
        .isDeviceHotswappingSupported = true,
        .isMouseInputSupported = true,
        .isTouchInputSupported = true,
        .isKeyboardInputSupported = true,
        .isTiltInputSupported = false,
        .isOpeningURLsInBrowserSupported = true,
    };
    // Copying the whole profile and replacing only the arguments keeps the expected answers tied
    // to those of the default desktop.
    ProfileAnswers desktopByName = desktop;
    desktopByName.args = {"--platform", "desktop"};
    // Puts the option between unrelated ones, so the platform name must be found by its option and
    // not by its position.
    ProfileAnswers androidAmongOtherOptions = android;
    androidAmongOtherOptions.args = {"--headless", "--platform", "android", "--content", "x"};

    for (const ProfileAnswers& expected : {android, desktop, desktopByName, androidAmongOtherOptions}) {
        // The profile is chosen before the object is built, so the answers hold whether they are
        // settled at construction or at the call.
        UseArgs(expected.args);
        // Adds the command line to each failure message; without it, the four passes of the loop
        // could not be told apart.
        SCOPED_TRACE(::testing::PrintToString(expected.args));
        const Hardware hardware;
        // The same object seen through its interface, so the identifier is also checked by way of
        // a call on the base type.
        const Korvo::IHardware& asInterface = hardware;
        EXPECT_EQ(Korvo::PlatformSystem::GetCurrentPlatformType(), expected.platformType);
        EXPECT_EQ(hardware.PlatformGUID(), expected.platformGUID);
        EXPECT_EQ(asInterface.PlatformGUID(), expected.platformGUID);
        EXPECT_EQ(hardware.IsQuitAllowed(), expected.isQuitAllowed);
        EXPECT_EQ(hardware.IsChangeScreenResolutionAllowed(), expected.isChangeScreenResolutionAllowed);
        EXPECT_EQ(hardware.IsChangeToWindowedModeAllowed(), expected.isChangeToWindowedModeAllowed);
        EXPECT_EQ(hardware.IsControllerVibrationSupported(), expected.isControllerVibrationSupported);
        EXPECT_EQ(hardware.IsDeviceVibrationSupported(), expected.isDeviceVibrationSupported);
        EXPECT_EQ(hardware.IsDeviceHotswappingSupported(), expected.isDeviceHotswappingSupported);
        EXPECT_EQ(hardware.IsMouseInputSupported(), expected.isMouseInputSupported);
        EXPECT_EQ(hardware.IsTouchInputSupported(), expected.isTouchInputSupported);
        EXPECT_EQ(hardware.IsKeyboardInputSupported(), expected.isKeyboardInputSupported);
        EXPECT_EQ(hardware.IsTiltInputSupported(), expected.isTiltInputSupported);
        EXPECT_EQ(asInterface.IsOpeningURLsInBrowserSupported(), expected.isOpeningURLsInBrowserSupported);
    }
}

TEST_F(HardwareTest, AnUnknownPlatformNameRunsAsDesktopWithAWarning) {
    std::vector<std::string> warnings;
    // The sink captures the local vector by reference, so the previous sink has to go back before
    // this test returns.
    Engine::Log::Sink previous = Engine::Log::SetSink([&](Engine::Log::Level level, std::string_view line) {
        if (level == Engine::Log::Level::Warning) {
            warnings.emplace_back(line);
        }
    });
    // Selecting the phone first shows that an unknown name really falls back to Linux and does not
    // just leave the earlier profile in place.
    UseArgs({"--platform", "android"});
    UseArgs({"--platform", "ios"});
    // Restored before the assertions, since a failing ASSERT returns at once. It also means the
    // warning has to be logged while UseArgs runs, not later when the platform type is asked for.
    Engine::Log::SetSink(std::move(previous));

    EXPECT_EQ(Korvo::PlatformSystem::GetCurrentPlatformType(), Korvo::PlatformType::Linux);
    // Exactly one warning: the known name "android" logs none and the unknown "ios" logs one.
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("\"ios\""), std::string::npos) << warnings[0];
}

TEST_F(HardwareTest, TiltInputNeedsAnAccelerometerAndNoAFTModel) {
    struct Case {
        std::string_view model;
        bool hasAccelerometer;
        bool expected;
    };
    // The model is searched for a case-sensitive "AFT" at any position: "Fire TV AFTSS" is refused
    // although it does not begin with it, while "aftmm" passes. An empty model passes too, and a
    // missing accelerometer refuses an otherwise accepted model.
    for (const Case& c : {Case{"Pixel 7", true, true}, Case{"Pixel 7", false, false}, Case{"AFTMM", true, false},
                          Case{"Fire TV AFTSS", true, false}, Case{"aftmm", true, true}, Case{"", true, true}}) {
        EXPECT_EQ(Hardware::IsTiltInputSupportedOn(c.model, c.hasAccelerometer), c.expected) << c.model << " " << c.hasAccelerometer;
    }
}

TEST_F(HardwareTest, SetupKeepsTheScreenAwakeAndFreesTheCursor) {
    // Locked on purpose beforehand, so finding the cursor free afterwards proves that starting the
    // platform released it.
    Display::Main().isCursorLocked = true;
    Korvo::PlatformSystem& platform = StartPlatform();
    ASSERT_NE(platform.hardware, nullptr);
    EXPECT_TRUE(Display::Main().neverSleeps);
    EXPECT_FALSE(Display::Main().isCursorLocked);
}

TEST_F(HardwareTest, QuitApplicationAsksTheLoopToStop) {
    Hardware hardware;
    // Shows that the flag is clear at the start, so the later true can only come from the call in
    // between.
    EXPECT_FALSE(Engine::Application::IsQuitRequested());
    hardware.QuitApplication();
    EXPECT_TRUE(Engine::Application::IsQuitRequested());
}

TEST_F(HardwareTest, RecachingDropsOnlyConsecutiveDuplicates) {
    Hardware hardware;
    // The result tells whether the new list holds anything: false here and again after the modes
    // are cleared below, true once modes are present.
    EXPECT_FALSE(hardware.RecacheScreenResolutions());
    // Starts at 0 so that reading -1 back proves the call writes the index even when the list is
    // empty.
    int index = 0;
    EXPECT_TRUE(hardware.GetAvailableScreenResolutions(index, false).empty());
    EXPECT_EQ(index, -1);

    const ScreenResolution a = Mode(1920, 1080, 60);
    const ScreenResolution b = Mode(1920, 1080, 60000, 1001);
    // The second a follows an equal entry and is dropped; the last a stays because b stands
    // between them. 120/2 equals 60 in value but has other parts, so it counts as a different
    // mode. Five entries become four.
    Display::Main().modes = {a, a, b, a, Mode(1920, 1080, 120, 2)};
    EXPECT_TRUE(hardware.RecacheScreenResolutions());
    EXPECT_EQ(hardware.GetAvailableScreenResolutions(index, false),
              (std::vector<ScreenResolution>{a, b, a, Mode(1920, 1080, 120, 2)}))
        << "60/1 and 120/2 are different ratios";

    // Changes the display behind the cached list. The list must still hold four entries until a
    // refresh is asked for.
    Display::Main().modes = {b};
    EXPECT_EQ(hardware.GetAvailableScreenResolutions(index, false).size(), 4u) << "the list is kept until re-cached";
    // Passing true refreshes the list before returning it, so the single mode shows up without a
    // separate call to RecacheScreenResolutions.
    EXPECT_EQ(hardware.GetAvailableScreenResolutions(index, true), std::vector<ScreenResolution>{b});
    Display::Main().modes.clear();
    EXPECT_FALSE(hardware.RecacheScreenResolutions());
    EXPECT_TRUE(hardware.GetAvailableScreenResolutions(index, false).empty());
}

TEST_F(HardwareTest, ValidityOfRequestsPerProfile) {
    // The list holds 1920x1080 twice, at 60000/1001 and at 60/1, so the checks below must tell the
    // two rates apart.
    Display::Main().modes = {Mode(1280, 720, 60), Mode(1920, 1080, 60000, 1001), Mode(1920, 1080, 60)};
    struct Case {
        const char* what;
        // The rate is compared with the numerator of a listed mode, not with its value in hertz.
        std::uint32_t width, height, rate;
        bool isWindowed;
        bool validOnAndroid, validOnDesktop;
    };
    // Full-screen requests need a listed size and rate under both profiles, so 60000 matches the
    // numerator of 60000/1001. Windowed requests are refused on the phone; the desktop takes an
    // unlisted size such as 1000x700 but refuses a width of 0.
    const Case cases[] = {
        {"a listed full-screen mode", 1280, 720, 60, false, true, true},
        {"a listed size at an unlisted rate", 1280, 720, 59, false, false, false},
        {"an unlisted size", 1024, 768, 60, false, false, false},
        {"the numerator of a fractional rate", 1920, 1080, 60000, false, true, true},
        {"a windowed listed mode", 1280, 720, 60, true, false, true},
        {"a windowed unlisted size", 1000, 700, 0, true, false, true},
        {"a windowed empty size", 0, 700, 0, true, false, false},
    };
    for (const bool android : {true, false}) {
        // Selects the profile afresh for each pass; the empty list returns to the desktop after
        // the phone.
        UseArgs(android ? std::vector<std::string>{"--platform", "android"} : std::vector<std::string>{});
        Hardware hardware;
        for (const Case& c : cases) {
            EXPECT_EQ(hardware.IsScreenResolutionValid(c.width, c.height, c.rate, c.isWindowed), android ? c.validOnAndroid : c.validOnDesktop)
                << c.what << (android ? " on Android" : " on the desktop");
        }
        // The form taking a resolution checks its rate in whole hertz, which a fractional rate's
        // numerator never equals.
        EXPECT_TRUE(hardware.IsScreenResolutionValid(Mode(1920, 1080, 60), false));
        // The list also holds 1920x1080 at 60, so a rate rounded up to 60 would be accepted. The
        // refusal shows that 59.94 is cut down to 59, which is not listed for that size.
        EXPECT_FALSE(hardware.IsScreenResolutionValid(Mode(1920, 1080, 60000, 1001), false));
    }
}

TEST_F(HardwareTest, AndroidChangesTheScreenOnlyForAValidForcedNewFullScreenMode) {
    UseArgs({"--platform", "android"});
    Display& display = Display::Main();
    display.modes = {Mode(1280, 720, 60), Mode(1920, 1080, 60)};
    display.currentResolution = Mode(1280, 720, 60);
    display.isFullScreen = true;
    Hardware hardware;
    int resolutionChanges = 0;
    int windowedChanges = 0;
    // Handlers are added before the first request, so the zero counts below cover all four refused
    // calls.
    hardware.onScreenResolutionDidChange.Add([&] { ++resolutionChanges; });
    hardware.onWindowedModeDidChange.Add([&](bool) { ++windowedChanges; });

    // The last two arguments are windowed and forced. Each of these four calls breaks a single
    // condition and meets the others, so a failure points to one missing check.
    hardware.SetScreenResolution(1920, 1080, 60, true, true);
    hardware.SetScreenResolution(1920, 1080, 60, false, false);
    hardware.SetScreenResolution(1280, 720, 60, false, true);
    hardware.SetScreenResolution(1024, 768, 60, false, true);
    EXPECT_EQ(resolutionChanges, 0) << "windowed, not forced, current or unlisted requests change nothing";
    EXPECT_EQ(display.currentResolution, Mode(1280, 720, 60));

    // Leaves full screen by hand so that the accepted request has to switch it back on. Even so,
    // no windowed-mode event may follow on the phone.
    display.isFullScreen = false;
    hardware.SetScreenResolution(Mode(1920, 1080, 60), false, true);
    EXPECT_EQ(resolutionChanges, 1);
    EXPECT_EQ(display.currentResolution, Mode(1920, 1080, 60));
    EXPECT_TRUE(display.isFullScreen);
    EXPECT_TRUE(hardware.IsCurrentScreenResolution(1920, 1080, 60, false));
    EXPECT_FALSE(hardware.GetCurrentIsWindowed());
    EXPECT_EQ(windowedChanges, 0) << "the phone never reports a windowed-mode change";
}

TEST_F(HardwareTest, DesktopKeepsRequestedWindowedAndFullScreenModes) {
    Display& display = Display::Main();
    display.modes = {Mode(1280, 720, 60), Mode(1920, 1080, 60)};
    display.currentResolution = Mode(1920, 1080, 60);
    display.isFullScreen = true;
    Hardware hardware;
    std::vector<std::string> events;
    hardware.onScreenResolutionDidChange.Add([&] { events.emplace_back("resolution"); });
    hardware.onWindowedModeDidChange.Add([&](bool windowed) { events.emplace_back(windowed ? "windowed" : "full-screen"); });

    // The desktop accepts an unlisted windowed size with rate 0 and keeps all three numbers as
    // given. Leaving full screen raises the resolution event first and the windowed one second.
    hardware.SetScreenResolution(1000, 700, 0, true, true);
    EXPECT_EQ(display.currentResolution, Mode(1000, 700, 0));
    EXPECT_TRUE(hardware.GetCurrentIsWindowed());
    EXPECT_TRUE(hardware.IsCurrentScreenResolution(1000, 700, 0, true));
    // The size and rate match but the window state does not, so this is not the current
    // resolution.
    EXPECT_FALSE(hardware.IsCurrentScreenResolution(1000, 700, 0, false));

    // Repeating the current request raises nothing. The next call changes only the size and raises
    // one resolution event. The last changes only the window state, and still raises a resolution
    // event before the full-screen one, which makes five in all.
    hardware.SetScreenResolution(1000, 700, 0, true, true);
    hardware.SetScreenResolution(1280, 720, 60, true, true);
    hardware.SetScreenResolution(1280, 720, 60, false, true);
    EXPECT_EQ(events, (std::vector<std::string>{"resolution", "windowed", "resolution", "resolution", "full-screen"}));
    EXPECT_FALSE(hardware.GetCurrentIsWindowed());
}

TEST_F(HardwareTest, IndexOfTheCurrentModeIsReportedOnlyWhereTheResolutionMayChange) {
    Display& display = Display::Main();
    // 1920x1080 appears at 50, 144 and 60 in that order. The fastest is neither first nor last, so
    // picking by position instead of by rate would give a wrong index.
    display.modes = {Mode(1280, 720, 60), Mode(1920, 1080, 50), Mode(1920, 1080, 144), Mode(1920, 1080, 60)};
    struct Case {
        ScreenResolution current;
        int desktopIndex;
    };
    const Case cases[] = {
        {Mode(1920, 1080, 60), 3},
        {Mode(1280, 720, 60), 0},
        {Mode(1920, 1080, 0), 2},   // rate unknown: the fastest mode of that size
        {Mode(1920, 1080, 75), -1}, // a known rate that is not listed
        {Mode(800, 600, 0), -1},
    };
    for (const bool android : {false, true}) {
        UseArgs(android ? std::vector<std::string>{"--platform", "android"} : std::vector<std::string>{});
        Hardware hardware;
        for (const Case& c : cases) {
            display.currentResolution = c.current;
            // A value outside the four-entry list, so an index that was never written would fail
            // the comparison.
            int index = 99;
            // No refresh is asked for, so the modes set before the object was built must already
            // be in its list.
            hardware.GetAvailableScreenResolutions(index, false);
            EXPECT_EQ(index, android ? -1 : c.desktopIndex) << c.current.width << "x" << c.current.height << "@" << c.current.refreshRateRatio.numerator;
        }
    }
}

TEST_F(HardwareTest, NearestResolutionScoresSizeAndAspectWithLaterOnesWinningTies) {
    // Both candidates share the target width. For 1280x790 the heights are 70 and 10 away, and
    // 1280x800 is also nearer in aspect, so the second entry wins.
    const std::vector<ScreenResolution> wide = {Mode(1280, 720, 60), Mode(1280, 800, 60)};
    EXPECT_EQ(Hardware::FindNearestResolutionToTargetResolution(1280, 720, wide), Mode(1280, 720, 60));
    EXPECT_EQ(Hardware::FindNearestResolutionToTargetResolution(1280, 790, wide), Mode(1280, 800, 60));
    // 1010x1000 and 990x1000 both score 10 for 1000x1000: the later one wins.
    EXPECT_EQ(Hardware::FindNearestResolutionToTargetResolution(1000, 1000, {Mode(1010, 1000, 60), Mode(990, 1000, 60)}), Mode(990, 1000, 60));
    // The aspect term: 1600x900 scores 320 + 180 + 0, 1280x1024 scores 0 + 304 + 5.
    EXPECT_EQ(Hardware::FindNearestResolutionToTargetResolution(1280, 720, {Mode(1600, 900, 60), Mode(1280, 1024, 60)}), Mode(1280, 1024, 60));
}

// The native rate of 144 is ignored: the size comes from the native mode and the 60 from the
// current one.
TEST_F(HardwareTest, DefaultResolutionIsTheNativeSizeAtTheCurrentRate) {
    Display& display = Display::Main();
    display.nativeResolution = Mode(2560, 1440, 144);
    display.currentResolution = Mode(1280, 720, 60);
    EXPECT_EQ(Hardware().GetDefaultResolution(), Mode(2560, 1440, 60));
}

// A temporary folder holding a stand-in for xdg-open that writes its argument count and
// arguments, one per line, to a file; first on PATH for the life of the object.
class FakeOpener {
public:
    FakeOpener() {
        const std::filesystem::path script = folder.Path() / "xdg-open";
        // The shell writes the argument count and then each argument on its own line. It writes to
        // a ".part" file and renames it at the end, so a reader polling for the final name cannot
        // see half-written output. The temporary stream closes with this statement, before the
        // script can be run.
        std::ofstream(script) << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > '" << output.string() << ".part'\nmv '" << output.string()
                              << ".part' '" << output.string() << "'\n";
        // Includes the execute bit, without which a search of PATH would not start the script.
        std::filesystem::permissions(script, std::filesystem::perms::owner_all);
        const char* path = std::getenv("PATH");
        // Copied before setenv runs, because the pointer from getenv may no longer be valid once
        // the variable changes.
        savedPath = path != nullptr ? path : "";
        // The folder goes in front so this script is found before an installed xdg-open. The old
        // entries stay behind it because the script itself needs mv.
        setenv("PATH", (folder.Path().string() + ":" + savedPath).c_str(), 1);
    }
    // Runs before the members are destroyed, so PATH stops naming the folder while it still
    // exists.
    ~FakeOpener() { setenv("PATH", savedPath.c_str(), 1); }
    // A copy would set PATH back a second time from its own destructor, so copying is ruled out.
    FakeOpener(const FakeOpener&) = delete;
    FakeOpener& operator=(const FakeOpener&) = delete;

    // The lines the opener wrote; empty when it has not run within a few seconds.
    std::vector<std::string> WaitForArguments() const {
        // Polls because the opener runs as a separate process: 500 waits of 10 ms make about five
        // seconds at most.
        for (int attempt = 0; attempt < 500 && !std::filesystem::exists(output); ++attempt) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        std::vector<std::string> lines;
        // If the file never appeared, the stream fails to open, the loop reads nothing and the
        // result is empty.
        std::ifstream in(output);
        for (std::string line; std::getline(in, line);) {
            lines.push_back(line);
        }
        return lines;
    }

private:
    // Must stay declared before output, whose initializer asks it for the path; members are built
    // in order of declaration.
    TemporaryDirectory folder{"zemlo-opener"};
    std::filesystem::path output = folder.Path() / "arguments.txt";
    std::string savedPath;
};

TEST_F(HardwareTest, OpenURLInBrowserHandsTheAddressToXdgOpenAsOneArgumentWithoutAShell) {
    // Both addresses hold characters a shell would act on, such as spaces, quotes, $(id),
    // backticks and a semicolon. They must arrive unchanged.
    for (const std::string url : {"https://example.org/a b?x=1&y='2'", "mailto:help@example.org?subject=Zemlo $(id) `id`; rm -rf x"}) {
        for (const bool android : {false, true}) {
            UseArgs(android ? std::vector<std::string>{"--platform", "android"} : std::vector<std::string>{});
            // A new opener for each pass has its own output file, so a result from an earlier pass
            // cannot satisfy the wait.
            const FakeOpener opener;
            Hardware hardware;
            hardware.OpenURLInBrowser(url);
            // The leading "1" is the argument count; an address split at its spaces would give a
            // larger number.
            EXPECT_EQ(opener.WaitForArguments(), (std::vector<std::string>{"1", url})) << (android ? "Android" : "desktop");
        }
    }
}

} // namespace
} // namespace PlatformTests

namespace PlatformTests {
namespace {

TEST_F(HardwareTest, OnlyThePhoneProfileVibratesTheDevice) {
    std::vector<float> vibrations;
    // The event is shared by all Hardware objects, so one handler hears both the desktop and the
    // phone.
    const Engine::EventToken token = Engine::DeviceVibration::onVibrate.Add([&](float seconds) { vibrations.push_back(seconds); });
    Hardware desktop;
    desktop.VibrateDevice();
    UseArgs({"--platform", "android"});
    Hardware phone;
    phone.VibrateDevice();
    // Removed before the vector it writes to goes out of scope, since the event outlives this
    // test.
    Engine::DeviceVibration::onVibrate.Remove(token);
    // A single entry proves both halves: the desktop call added nothing and the phone call added
    // one vibration of the fixed length.
    EXPECT_EQ(vibrations, std::vector<float>{Hardware::DeviceVibrationSeconds});
}

} // namespace
} // namespace PlatformTests
