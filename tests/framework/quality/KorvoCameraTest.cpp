/*
 * Feeds made-up GPU times to the renderer's timings and watches how the camera's resolution scale
 * answers frame by frame. The usual path is to write settings and boot, add a camera, then call
 * Frame or ScalesOver, which record a timing, step the runtime and read the scale. Display, frame
 * settings and the primary camera are shared by the whole process, so the fixture sets the display
 * up for each test and tests that boot several times restart in between. Memory warnings and
 * throttling are raised through the hardware's events. The last test covers the global fade and
 * needs no runtime.
 */
#include "framework/quality/KorvoCamera.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/FrameSettings.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameTimings.h"
#include "framework/platform/Display.h"
#include "framework/platform/Hardware.h"
#include "framework/loading/LoadingSystem.h"
#include "framework/platform/PlatformSystem.h"
#include "framework/quality/GlobalCameraFade.h"
#include "tests/framework/quality/QualityTestFixture.h"

namespace QualityTests {
namespace {

using Korvo::Quality::GlobalCameraFade;
using Korvo::Quality::KorvoCamera;

// A full-screen 1920 x 1080 display, so that the render scale is the camera's scale itself.
class KorvoCameraTest : public QualityFixture {
protected:
    KorvoCameraTest() {
        Korvo::Display& display = Korvo::Display::Main();
        display.nativeResolution = {1920, 1080, {60, 1}};
        display.currentResolution = {1920, 1080, {60, 1}};
        display.isFullScreen = true;
    }

    // The frame rate is pasted in unquoted, so "60" becomes the number 60. The extra text follows
    // it directly and therefore has to begin with a comma.
    void StartWith(const std::string& targetFrameRate, const std::string& extra = "") {
        WriteSettings(R"("enableDynamicResolution": true, "dynamicResolutionScaleMin": 0.75, "dynamicResolutionScaleMax": 1, )"
                      R"("targetFrameRate": )" +
                      targetFrameRate + extra);
        Start();
    }

    KorvoCamera& AddCamera(const std::string& name) {
        Engine::GameObject& object = Engine::GameObject::Create(name);
        // The engine's camera is added first, so that it is already on the object when KorvoCamera
        // joins it.
        object.AddComponent<Engine::Camera>();
        auto& camera = object.AddComponent<KorvoCamera>();
        camera.adjustDynamicResolutionBasedOnFramerate = true;
        return camera;
    }

    // One frame whose drawing the renderer timed at `gpuMs`.
    void Frame(double gpuMs) {
        // Recorded before the step so that this very step can read it. The CPU time stays at 1 ms,
        // which leaves the GPU time as the only thing that varies.
        Engine::FrameTimings::Record({.cpuFrameTime = 1.0, .gpuFrameTime = gpuMs});
        Step();
    }

    // The scale after each frame of `frames` at `gpuMs`, one entry per change.
    std::vector<float> ScalesOver(KorvoCamera& camera, int frames, double gpuMs) {
        std::vector<float> scales;
        for (int i = 0; i < frames; ++i) {
            // Exact comparison is intended: a held scale is the same float from frame to frame, so
            // an empty result means that it never moved.
            const float before = camera.CurrentResolutionScale();
            Frame(gpuMs);
            if (camera.CurrentResolutionScale() != before) {
                scales.push_back(camera.CurrentResolutionScale());
            }
        }
        return scales;
    }

    // Needs a started registry, since the platform system is looked up and dereferenced without a
    // check.
    Korvo::Hardware& Hardware() { return *Korvo::Systems::Get<Korvo::PlatformSystem>()->hardware; }
};

// At 60 frames a second a frame has about 16.7 ms, so 25 ms is too slow. The 120 frames last 2 s,
// far longer than three steps take, so exactly three changes also show that the scale stops at the
// minimum.
TEST_F(KorvoCameraTest, ASlowGPUStepsTheScaleDownToTheMinimumAFifthOfASecondApart) {
    StartWith("60");
    KorvoCamera& camera = AddCamera("Main");
    // Three frames before the renderer's timings are read, then 0.2 s of slow frames per step.
    int frames = 0;
    std::vector<int> changedAt;
    for (; frames < 120; ++frames) {
        const float before = camera.CurrentResolutionScale();
        Frame(25.0);
        if (camera.CurrentResolutionScale() != before) {
            changedAt.push_back(frames + 1);
        }
    }
    // Has to be an assertion that ends the test, because the lines below index the second and
    // third entries.
    ASSERT_EQ(changedAt.size(), 3u);
    // Twelve frames of 1/60 s make 0.2 s and the step falls on the next one. The tolerance of one
    // frame allows for summed floats landing just short of 0.2 or past it.
    EXPECT_NEAR(changedAt[1] - changedAt[0], 13, 1) << "0.2 s of 1/60 s frames, then the step";
    EXPECT_NEAR(changedAt[2] - changedAt[1], 13, 1);
    EXPECT_FLOAT_EQ(camera.CurrentResolutionScale(), 0.75f);
    EXPECT_EQ(KorvoCamera::PrimaryCameraForDynamicResolution(), &camera);
    const Engine::Vector2 renderScale = Engine::FrameSettings::Main().renderScale;
    EXPECT_FLOAT_EQ(renderScale.x, 0.75f);
    EXPECT_FLOAT_EQ(renderScale.y, 0.75f);
}

TEST_F(KorvoCameraTest, TheScaleHoldsWhileTheLoadingSystemIsLoading) {
    // Registered before StartWith, which boots the registry.
    RegisterSystem<Korvo::Loading::LoadingSystem>("Korvo.Loading.LoadingSystem");
    StartWith("60");
    KorvoCamera& camera = AddCamera("Main");
    auto& loading = *Korvo::Systems::Get<Korvo::Loading::LoadingSystem>();
    struct Case {
        float progress;
        std::vector<float> scales; // the changes over a second of slow frames
    };
    // Both rows use the same camera, so their order matters: the 50 row must leave the scale at 1
    // for the 100 row to begin its descent from there.
    const Case cases[] = {{50.0f, {}}, {100.0f, {0.9f, 0.8f, 0.75f}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.progress);
        loading.loadingProgress = c.progress;
        const std::vector<float> scales = ScalesOver(camera, 60, 25.0);
        ASSERT_EQ(scales.size(), c.scales.size());
        for (std::size_t i = 0; i < scales.size(); ++i) {
            EXPECT_NEAR(scales[i], c.scales[i], 1e-5f);
        }
    }
}

// Going down, 0.8 less a tenth would be 0.7 and is held at the minimum of 0.75. Going up, tenths
// are added to 0.75, giving 0.85 and 0.95, and the next would be 1.05 and is held at 1. The way up
// therefore passes different values from the way down. 16 ms is just inside the 16.7 ms of a
// frame.
TEST_F(KorvoCameraTest, TheStepsGoThroughTenthsAndBackUpWhenTheGPUKeepsUp) {
    StartWith("60");
    KorvoCamera& camera = AddCamera("Main");
    const std::vector<float> down = ScalesOver(camera, 60, 25.0);
    ASSERT_EQ(down.size(), 3u);
    EXPECT_NEAR(down[0], 0.9f, 1e-5f);
    EXPECT_NEAR(down[1], 0.8f, 1e-5f);
    EXPECT_NEAR(down[2], 0.75f, 1e-5f);
    const std::vector<float> up = ScalesOver(camera, 60, 16.0);
    ASSERT_EQ(up.size(), 3u);
    EXPECT_NEAR(up[0], 0.85f, 1e-5f);
    EXPECT_NEAR(up[1], 0.95f, 1e-5f);
    EXPECT_NEAR(up[2], 1.0f, 1e-5f);
}

TEST_F(KorvoCameraTest, AtThirtyFramesFortyMillisecondsIsFastEnoughAndFortyTwoIsNot) {
    struct Case {
        double gpuMs;
        std::size_t changes;
    };
    // A frame at 30 a second has about 33.3 ms, yet 40 and 41.6 ms are tolerated: the limit lies
    // between 41.6 and 42 ms.
    for (const Case c : {Case{40.0, 0}, Case{41.6, 0}, Case{42.0, 1}}) {
        SCOPED_TRACE(c.gpuMs);
        Restart();
        UseContentRoot("content-" + std::to_string(c.gpuMs));
        StartWith("30", R"(, "dynamicResolutionScaleMin": 0.5)");
        KorvoCamera& camera = AddCamera("Main");
        // 25 frames of 1/60 s: room for one step of 0.2 s after the first frames, not two.
        const std::vector<float> changes = ScalesOver(camera, 25, c.gpuMs);
        EXPECT_EQ(changes.size(), c.changes);
        if (!changes.empty()) {
            EXPECT_NEAR(changes[0], 0.9f, 1e-5f);
        }
    }
}

TEST_F(KorvoCameraTest, NothingChangesWithoutDynamicResolutionOrAGPUTime) {
    struct Case {
        std::string settings;
        bool recordTimings;
    };
    // Each row takes away one condition: the feature itself, a target frame rate, or the GPU
    // timing. The 40 ms recorded in the first two would otherwise be slow enough to lower the
    // scale.
    const std::vector<Case> cases = {
        {R"("enableDynamicResolution": false, "targetFrameRate": 60)", true},
        {R"("enableDynamicResolution": true, "targetFrameRate": 0)", true},
        {R"("enableDynamicResolution": true, "targetFrameRate": 60)", false},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        Restart();
        UseContentRoot("content-" + std::to_string(i));
        WriteSettings(cases[i].settings);
        Start();
        KorvoCamera& camera = AddCamera("Main");
        for (int frame = 0; frame < 60; ++frame) {
            if (cases[i].recordTimings) {
                Engine::FrameTimings::Record({.cpuFrameTime = 1.0, .gpuFrameTime = 40.0});
            }
            Step();
        }
        EXPECT_FLOAT_EQ(camera.CurrentResolutionScale(), 1.0f);
        // A camera that has nothing to scale does not claim the primary role either.
        EXPECT_EQ(KorvoCamera::PrimaryCameraForDynamicResolution(), nullptr);
    }
}

TEST_F(KorvoCameraTest, AMemoryWarningHoldsTheScaleAtTheMinimumForTenSeconds) {
    StartWith("60");
    KorvoCamera& camera = AddCamera("Main");
    // 17 frames leave room for the first step, to 0.9, but not for the second, which comes about
    // 13 frames later.
    ASSERT_EQ(ScalesOver(camera, 17, 25.0).size(), 1u);
    ASSERT_NEAR(camera.CurrentResolutionScale(), 0.9f, 1e-5f);
    Hardware().onDidReceiveMemoryWarning.Invoke();
    EXPECT_TRUE(camera.IsLowMemoryStateCurrentlyActive());
    // The state is active as soon as the event fires, but the scale moves on the next frame. It
    // goes from 0.9 straight to 0.75 without the step to 0.8, even though 16 ms is fast.
    Frame(16.0);
    EXPECT_FLOAT_EQ(camera.CurrentResolutionScale(), 0.75f);
    // A fast GPU cannot raise it while the warning lasts (9.5 s more)...
    ScalesOver(camera, 570, 16.0);
    EXPECT_FLOAT_EQ(camera.CurrentResolutionScale(), 0.75f);
    // ...and can once it is over.
    ScalesOver(camera, 90, 16.0);
    EXPECT_FALSE(camera.IsLowMemoryStateCurrentlyActive());
    EXPECT_NEAR(camera.CurrentResolutionScale(), 1.0f, 1e-5f);
}

TEST_F(KorvoCameraTest, GPUThrottlingHoldsTheScaleUntilItEnds) {
    StartWith("60");
    KorvoCamera& camera = AddCamera("Main");
    ASSERT_TRUE(ScalesOver(camera, 5, 16.0).empty()) << "at the maximum already";
    // Unlike the memory warning, throttling is ended by an event: the scale stays at the minimum
    // through a second of fast frames and rises only after onGPUThrottleEnded.
    Hardware().onGPUThrottleStarted.Invoke();
    Frame(16.0);
    EXPECT_FLOAT_EQ(camera.CurrentResolutionScale(), 0.75f);
    ScalesOver(camera, 60, 16.0);
    EXPECT_FLOAT_EQ(camera.CurrentResolutionScale(), 0.75f);
    Hardware().onGPUThrottleEnded.Invoke();
    ScalesOver(camera, 60, 16.0);
    EXPECT_NEAR(camera.CurrentResolutionScale(), 1.0f, 1e-5f);
}

TEST_F(KorvoCameraTest, OnlyThePrimaryCameraScalesUntilItIsDisabled) {
    StartWith("60");
    KorvoCamera& first = AddCamera("First");
    KorvoCamera& second = AddCamera("Second");
    // Only the stepping matters here and the returned changes are ignored. Both cameras see the
    // same slow frames, so a second one that scaled too would show it.
    ScalesOver(first, 20, 25.0);
    EXPECT_EQ(KorvoCamera::PrimaryCameraForDynamicResolution(), &first);
    EXPECT_LT(first.CurrentResolutionScale(), 1.0f);
    EXPECT_FLOAT_EQ(second.CurrentResolutionScale(), 1.0f);
    // Disabling gives the primary role up at once, before any frame runs; the second camera takes
    // it during the frames that follow.
    first.SetEnabled(false);
    EXPECT_EQ(KorvoCamera::PrimaryCameraForDynamicResolution(), nullptr);
    ScalesOver(second, 20, 25.0);
    EXPECT_EQ(KorvoCamera::PrimaryCameraForDynamicResolution(), &second);
    EXPECT_LT(second.CurrentResolutionScale(), 1.0f);
}

TEST_F(KorvoCameraTest, TheReferenceResolutionFollowsTheSettingsAndTheScreen) {
    Korvo::Display& display = Korvo::Display::Main();
    display.nativeResolution = {2400, 1080, {60, 1}};
    display.currentResolution = {2400, 1080, {60, 1}};
    // Only the forced height is kept: 720 x 2400 / 1080 = 1600 wide, not the 1280 written here.
    WriteSettings(R"("applyNonNativeScreenResolution": true, "screenResolution": { "x": 1280, "y": 720 })");
    display.modes = {{2400, 1080, {60, 1}}};
    Start();
    AddCamera("Main");
    Step();
    // The forced height at the display's own aspect ratio.
    EXPECT_FLOAT_EQ(KorvoCamera::ReferenceResolution().x, 1600.0f);
    EXPECT_FLOAT_EQ(KorvoCamera::ReferenceResolution().y, 720.0f);
}

TEST_F(KorvoCameraTest, AWindowedScreenIsTheReferenceAndIsFollowedWhenResized) {
    Korvo::Display& display = Korvo::Display::Main();
    display.isFullScreen = false;
    // The fixture's native resolution is still 1920 x 1080, so a result of 1280 can only come from
    // the window's current size.
    display.currentResolution = {1280, 720, {60, 1}};
    WriteSettings("");
    Start();
    KorvoCamera& camera = AddCamera("Main");
    EXPECT_FLOAT_EQ(camera.NativeResolution().x, 1280.0f);
    Step();
    EXPECT_FLOAT_EQ(KorvoCamera::ReferenceResolution().x, 1280.0f);
    display.currentResolution = {1000, 600, {60, 1}};
    Step();
    EXPECT_FLOAT_EQ(KorvoCamera::ReferenceResolution().x, 1000.0f);
    EXPECT_FLOAT_EQ(KorvoCamera::ReferenceResolution().y, 600.0f);
}

TEST(GlobalCameraFadeTest, OnlyAChangedAmountIsAnnounced) {
    // The fade is static and may hold a value from earlier, so it is reset before the listener is
    // added and that reset is not counted.
    GlobalCameraFade::GlobalResetFade();
    int notices = 0;
    const Engine::EventToken token = GlobalCameraFade::onGlobalFadeAmountDidChange().Add([&] { ++notices; });
    GlobalCameraFade::GlobalFadeDown();
    GlobalCameraFade::GlobalFadeDown();
    EXPECT_EQ(notices, 1);
    EXPECT_FLOAT_EQ(GlobalCameraFade::GlobalFadeAmount(), -0.85f);
    GlobalCameraFade::GlobalFadeUp();
    EXPECT_FLOAT_EQ(GlobalCameraFade::GlobalFadeAmount(), 1.0f);
    GlobalCameraFade::GlobalResetFade();
    GlobalCameraFade::GlobalResetFade();
    // One notice each for the first fade down, the fade up and the first reset. The repeated fade
    // down and the repeated reset leave the amount as it was and add none.
    EXPECT_EQ(notices, 3);
    EXPECT_FLOAT_EQ(GlobalCameraFade::GlobalFadeAmount(), 0.0f);
    // The listener holds a reference to the local counter, so it must be gone before the test
    // returns.
    GlobalCameraFade::onGlobalFadeAmountDidChange().Remove(token);
}

} // namespace
} // namespace QualityTests
