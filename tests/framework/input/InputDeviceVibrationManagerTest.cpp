#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Exceptions.h"
#include "framework/input/InputDeviceVibrationManager.h"
#include "framework/players/PlayerSystem.h"
#include "tests/framework/input/InputTestFixture.h"

namespace {

using Engine::ControllerFamily;
using Engine::InputDevicePtr;
using Korvo::Input::InputDeviceVibrationManager;
using Korvo::Input::InputDeviceVibrationSettings;

InputDeviceVibrationSettings Request(float duration, float magnitude) {
    InputDeviceVibrationSettings settings = InputDeviceVibrationSettings::Default();
    settings.duration = duration;
    settings.vibrationMagnitude = magnitude;
    return settings;
}

class VibrationTest : public InputTests::InputFixture {
protected:
    // A controller bound to the one player.
    InputDevicePtr BoundPad() {
        StartInput();
        const InputDevicePtr pad = input->AddGamepad(ControllerFamily::XInput, "Pad");
        players->AddNewPlayer(pad);
        return pad;
    }

    // Steps one frame and returns the (low, high) motor speeds after it.
    std::pair<float, float> Frame(const InputDevicePtr& pad) {
        Step();
        return {pad->LowFrequencyMotorSpeed(), pad->HighFrequencyMotorSpeed()};
    }

    static constexpr float FrameSeconds = 1.0f / 60.0f;
};

TEST_F(VibrationTest, OverlappingRequestsMixPerMotorUntilTheStrongerEnds) {
    const InputDevicePtr pad = BoundPad();
    InputDeviceVibrationManager::RequestVibration(pad, Request(19.5f * FrameSeconds, 0.3f));
    InputDeviceVibrationManager::RequestVibration(pad, Request(4.5f * FrameSeconds, 0.6f));
    for (int frame = 0; frame < 5; ++frame) {
        EXPECT_EQ(Frame(pad), std::make_pair(0.6f, 0.6f)) << frame;
    }
    for (int frame = 5; frame < 20; ++frame) {
        EXPECT_EQ(Frame(pad), std::make_pair(0.3f, 0.3f)) << frame;
    }
    // Both run out; the motors stop.
    Step(2);
    EXPECT_EQ(Frame(pad), std::make_pair(0.0f, 0.0f));
    EXPECT_TRUE(InputDeviceVibrationManager::InstancesOf(*pad).empty());
}

TEST_F(VibrationTest, PanningSplitsTheMotorsAndCurvesShapeTheStrength) {
    const InputDevicePtr pad = BoundPad();
    InputDeviceVibrationSettings right = Request(1, 0.8f);
    right.panning = 0.5f; // the low-frequency (left) motor at half share
    InputDeviceVibrationManager::RequestVibration(pad, right);
    EXPECT_EQ(Frame(pad), std::make_pair(0.4f, 0.8f));
    InputDeviceVibrationManager::StopDeviceVibrations(pad);
    EXPECT_EQ(pad->HighFrequencyMotorSpeed(), 0.0f);

    InputDeviceVibrationSettings fading = Request(1, 1);
    fading.shouldUseMagnitudeOverTime = true;
    fading.magnitudeMultiplierOverTime = Engine::AnimationCurve::Linear(0, 1, 1, 0);
    fading.shouldUsePanningOverTime = true;
    fading.panningOverTime = Engine::AnimationCurve::Constant(0, 1, -4); // clamped to fully left
    InputDeviceVibrationManager::RequestVibration(pad, fading);
    EXPECT_EQ(Frame(pad), std::make_pair(1.0f, 0.0f)); // progress 0 at the first pass
    const auto [low, high] = Frame(pad);
    EXPECT_NEAR(low, 1 - FrameSeconds, 1e-4);
    EXPECT_EQ(high, 0.0f);
}

TEST_F(VibrationTest, AOneFrameRequestVibratesForOneFrameAndIgnoresCurves) {
    const InputDevicePtr pad = BoundPad();
    InputDeviceVibrationSettings once = Request(10, 0.5f);
    once.shouldUseDeltaTimeAsDuration = true;
    once.shouldUseMagnitudeOverTime = true;
    once.magnitudeMultiplierOverTime = Engine::AnimationCurve::Constant(0, 1, 0);
    Step(); // a frame has run, so its step is known
    InputDeviceVibrationManager::RequestVibration(pad, once);
    EXPECT_EQ(Frame(pad), std::make_pair(0.5f, 0.5f));
    EXPECT_EQ(Frame(pad), std::make_pair(0.0f, 0.0f));
}

TEST_F(VibrationTest, ARequestForAControllerNoPlayerHoldsIsDroppedWithoutVibrating) {
    BoundPad();
    const InputDevicePtr loose = input->AddGamepad(ControllerFamily::DualShock, "Loose");
    InputDeviceVibrationManager::RequestVibration(loose, Request(1, 1));
    EXPECT_EQ(InputDeviceVibrationManager::InstancesOf(*loose).size(), 1u);
    EXPECT_EQ(Frame(loose), std::make_pair(0.0f, 0.0f));
    EXPECT_TRUE(InputDeviceVibrationManager::InstancesOf(*loose).empty());
}

TEST_F(VibrationTest, TheScaleRefusesAtZeroAndHalvesRunningRequests) {
    const InputDevicePtr pad = BoundPad();
    InputDeviceVibrationManager::RequestVibration(pad, Request(1, 0.8f));
    EXPECT_EQ(Frame(pad), std::make_pair(0.8f, 0.8f));
    InputDeviceVibrationManager::ControllerVibrationScale = 0.5f;
    EXPECT_EQ(Frame(pad), std::make_pair(0.4f, 0.4f));
    InputDeviceVibrationManager::ControllerVibrationScale = 0;
    InputDeviceVibrationManager::RequestVibration(pad, Request(1, 1));
    EXPECT_EQ(InputDeviceVibrationManager::InstancesOf(*pad).size(), 1u);
    InputDeviceVibrationManager::ControllerVibrationScale = 1;
}

TEST_F(VibrationTest, MutedSilentAndMotorlessRequestsAreRefused) {
    const InputDevicePtr pad = BoundPad();
    InputDeviceVibrationSettings muted = Request(1, 1);
    muted.isMuted = true;
    InputDeviceVibrationManager::RequestVibration(pad, muted);
    InputDeviceVibrationManager::RequestVibration(pad, Request(1, 0));
    EXPECT_TRUE(InputDeviceVibrationManager::InstancesOf(*pad).empty());
    const InputDevicePtr plain = input->AddGamepad(ControllerFamily::Other, "No motors", false);
    InputDeviceVibrationManager::RequestVibration(plain, Request(1, 1));
    EXPECT_TRUE(InputDeviceVibrationManager::InstancesOf(*plain).empty());
    try {
        InputDeviceVibrationManager::RequestVibration(nullptr, Request(1, 1));
        FAIL() << "a null device";
    } catch (const Engine::ArgumentNullError& e) {
        EXPECT_STREQ(e.what(), "device must not be null!");
    }
}

TEST_F(VibrationTest, ADisconnectStopsTheControllerAtOnce) {
    const InputDevicePtr pad = BoundPad();
    InputDeviceVibrationManager::RequestVibration(pad, Request(1, 1));
    Step();
    EXPECT_EQ(pad->LowFrequencyMotorSpeed(), 1.0f);
    input->Disconnect(pad);
    EXPECT_EQ(pad->LowFrequencyMotorSpeed(), 0.0f);
    EXPECT_TRUE(InputDeviceVibrationManager::InstancesOf(*pad).empty());
}

TEST_F(VibrationTest, TwoControllersStopIndependently) {
    const InputDevicePtr first = BoundPad();
    const InputDevicePtr second = input->AddGamepad(ControllerFamily::XInput, "Second");
    players->AddNewPlayer(second);
    InputDeviceVibrationManager::RequestVibration(first, Request(2 * FrameSeconds, 1));
    InputDeviceVibrationManager::RequestVibration(second, Request(1, 0.5f));
    Step(4);
    // The first ran out while the second still runs: the first's motors are stopped.
    EXPECT_EQ(first->LowFrequencyMotorSpeed(), 0.0f);
    EXPECT_EQ(second->LowFrequencyMotorSpeed(), 0.5f);
}

} // namespace
