/*
 * Checks when a KorvoButton accepts a click: not twice within its guard time, not beneath a screen
 * of higher priority, and repeatedly while held if it is set to do so. ShowButton brings up a
 * screen with one button and waits until it takes input. The tests then send gamepad presses or
 * call the button's event handlers, and read the shared click counter.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/input/InputDevice.h"
#include "framework/input/KorvoEventSystem.h"
#include "framework/ui/KorvoButton.h"
#include "tests/framework/ui/ScreenTestFixture.h"

using namespace ScreenTests;

namespace {

using Engine::ControllerFamily;
using Engine::InputDevicePtr;
using Korvo::UI::KorvoButton;

class KorvoButtonTest : public ScreenTestFixture {
protected:
    KorvoButtonTest() : eventSystem(*eventSystems->FallbackEventSystem()) {}

    // A shown screen with one KorvoButton, highlighted for a gamepad player.
    KorvoButton& ShowButton(int priority = 0) {
        // The priority is part of the name, so two screens shown together can be told apart.
        RecordingScreen& screen = MakeScreen("Menu" + std::to_string(priority),
                                             {.states = {"Tests.StateA"}, .priority = priority, .buttons = 1, .korvoButtons = true});
        auto& button = *screen.GetGameObject().GetComponentInChildren<KorvoButton>();
        screen.firstSelectedButton = &button;
        button.onClick.Add([this] { ++clicks; });
        states->ChangeState<StateA>();
        EXPECT_NE(FramesUntil(screen, VisibilityState::Visible), -1);
        Step(); // its canvas group turns interactable at the next animation step
        return button;
    }

    // Presses and releases south on the pad over two frames.
    void PressSouth() {
        input->Press(pad, "buttonSouth");
        Step();
        input->Release(pad, "buttonSouth");
        Step();
    }

    Korvo::Input::KorvoEventSystem& eventSystem;
    InputDevicePtr pad = input->AddGamepad(ControllerFamily::XInput, "Pad");
    int clicks = 0;
};

TEST_F(KorvoButtonTest, ASecondSubmitWithinTheGuardIsRefused) {
    struct Case {
        int framesBetween; // of 1/60 s, counted from press to press
        int clicks;
    };
    // The guard lies between the two cases at 0.2 s. Six frames are 6/60 = 0.1 s, so the second
    // press is dropped; fifteen are 0.25 s, so it counts.
    const Case cases[] = {{6, 1}, {15, 2}}; // 0.1 s and 0.25 s
    for (const Case& c : cases) {
        SCOPED_TRACE(c.framesBetween);
        eventSystem.SetInputDevice(pad);
        KorvoButton& button = ShowButton();
        ASSERT_EQ(eventSystem.CurrentSelectedGameObject(), &button.GetGameObject());
        clicks = 0;
        PressSouth();
        // PressSouth itself takes two frames, so waiting 6 - 2 = 4 more puts the second press six
        // frames after the first.
        Step(c.framesBetween - 2);
        PressSouth();
        EXPECT_EQ(clicks, c.clicks);
        states->ChangeState<StateB>();
        Step(20);
        // Removes the screen so that the next case finds no older button competing for the
        // highlight.
        Engine::Object::Destroy(&button.ParentScreen()->GetGameObject());
        Step();
    }
}

TEST_F(KorvoButtonTest, AButtonBelowAHigherPriorityScreenIgnoresSubmits) {
    eventSystem.SetInputDevice(pad);
    KorvoButton& low = ShowButton(0);
    KorvoButton& high = ShowButton(10);
    Engine::BaseEventData submit;
    // Both buttons add to the same counter, so 0 after the lower one and 1 after the higher one
    // shows which of them accepted the submit.
    low.OnSubmit(submit);
    EXPECT_EQ(clicks, 0);
    high.OnSubmit(submit);
    EXPECT_EQ(clicks, 1);
}

TEST_F(KorvoButtonTest, ATapClicksButLeavesNothingSelectedAndFreesTheEventSystemsDevice) {
    eventSystem.SetInputDevice(pad);
    KorvoButton& button = ShowButton();
    ASSERT_EQ(eventSystem.CurrentSelectedGameObject(), &button.GetGameObject());
    Engine::PointerEventData tap;
    button.OnPointerEnter(tap);
    button.OnPointerDown(tap);
    // The handlers are called by hand here, so the selection step between down and up has to be
    // made by hand as well. The same event data goes through the whole sequence.
    eventSystem.ApplySelectionRequest(tap);
    button.OnPointerUp(tap);
    button.OnPointerClick(tap);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(eventSystem.CurrentSelectedGameObject(), nullptr);
    // The pad was bound at the start, so null here means that the tap itself released it.
    EXPECT_EQ(eventSystem.GetInputDevice(), nullptr);
}

TEST_F(KorvoButtonTest, AHeldContinuousButtonRepeatsEveryGuardUntilThePointerLeaves) {
    KorvoButton& button = ShowButton();
    button.willSubmitContinuouslyWhenHeld = true;
    Engine::PointerEventData pointer;
    button.OnPointerEnter(pointer);
    button.OnPointerDown(pointer);
    Step(60); // one second held: a submit at once, then one every 0.2 s
    // Submits fall at 0, 0.2, 0.4, 0.6 and 0.8 s, which makes five.
    EXPECT_EQ(clicks, 5);
    button.OnPointerExit(pointer);
    // Half a second would be room for two more submits, so an unchanged count shows that leaving
    // the button ended the repeat.
    Step(30);
    EXPECT_EQ(clicks, 5);
}

} // namespace
