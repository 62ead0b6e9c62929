/*
 * Checks which button holds the highlight as a screen comes and goes, for gamepad, mouse and touch
 * players. MakeMenu builds a hidden screen of three buttons, of which the first is to be
 * highlighted first and the third is never remembered. Show and Hide change the game state and
 * wait until the screen has fully arrived or gone. The tests then compare the event system's
 * current selection, and in places its first selection, with the button they expect.
 */
#include <gtest/gtest.h>

#include "engine/input/InputDevice.h"
#include "framework/input/KorvoEventSystem.h"
#include "tests/framework/ui/ScreenTestFixture.h"

using namespace ScreenTests;

namespace {

using Engine::ControllerFamily;
using Engine::InputDevicePtr;

class ScreenFocusTest : public ScreenTestFixture {
protected:
    ScreenFocusTest() : eventSystem(*eventSystems->FallbackEventSystem()) {}

    // A screen with three buttons, the first one to be highlighted first.
    RecordingScreen& MakeMenu(bool remember) {
        RecordingScreen& screen = MakeScreen("Menu", {.states = {"Tests.StateA"}, .buttons = 3});
        // Both this and the exclusion below are set while the screen is still hidden, since the
        // highlight is chosen when it is shown.
        screen.firstSelectedButton = &ButtonOf(screen, 0);
        screen.rememberButtonSelectionAcrossScreens = remember;
        screen.buttonsToExcludeFromBeingRemembered = {&ButtonOf(screen, 2)};
        return screen;
    }

    void Show(const RecordingScreen& screen) {
        states->ChangeState<StateA>();
        // -1 means that the screen never got there within the frames allowed.
        ASSERT_NE(FramesUntil(screen, VisibilityState::Visible), -1);
    }

    void Hide(const RecordingScreen& screen) {
        states->ChangeState<StateB>();
        ASSERT_NE(FramesUntil(screen, VisibilityState::NotVisible), -1);
    }

    Engine::GameObject* Selected() const { return eventSystem.CurrentSelectedGameObject(); }
    Engine::GameObject* ObjectOf(const RecordingScreen& screen, int index) const { return &ButtonOf(screen, index).GetGameObject(); }

    Korvo::Input::KorvoEventSystem& eventSystem;
};

TEST_F(ScreenFocusTest, AGamepadPlayerGetsTheFirstButtonHighlightedAndLosesItWhenTheScreenHides) {
    RecordingScreen& screen = MakeMenu(false);
    // The pad is bound before the screen is shown, so the highlight comes from the showing itself.
    eventSystem.SetInputDevice(input->AddGamepad(ControllerFamily::XInput, "Pad"));
    Show(screen);
    EXPECT_EQ(Selected(), ObjectOf(screen, 0));
    EXPECT_EQ(eventSystem.FirstSelectedGameObject(), ObjectOf(screen, 0));
    Hide(screen);
    EXPECT_EQ(Selected(), nullptr);
    // Both selections must be cleared, or the event system would keep pointing at a button of a
    // hidden screen.
    EXPECT_EQ(eventSystem.FirstSelectedGameObject(), nullptr);
}

TEST_F(ScreenFocusTest, PointerPlayersGetNoHighlightUntilTheyPickUpAController) {
    RecordingScreen& screen = MakeMenu(false);
    const InputDevicePtr mouse = input->AddMouse();
    const InputDevicePtr pad = input->AddGamepad(ControllerFamily::DualShock, "Pad");
    // The mouse is not a device the input system supports: the event system stays unbound.
    eventSystem.SetInputDevice(mouse);
    ASSERT_EQ(eventSystem.GetInputDevice(), nullptr);
    Show(screen);
    EXPECT_EQ(Selected(), nullptr);

    // The screen is already up, and no frame passes before the check: binding the pad gives the
    // highlight at once.
    eventSystem.SetInputDevice(pad);
    EXPECT_EQ(Selected(), ObjectOf(screen, 0));
}

TEST_F(ScreenFocusTest, ATouchPlayerHasTheFirstButtonReadyButNotHighlighted) {
    // Set before the touchscreen is bound, because the event system has to accept it as a device,
    // which the ASSERT below confirms.
    UseArgs({"--platform", "android"});
    RecordingScreen& screen = MakeMenu(false);
    const InputDevicePtr touch = input->AddTouchscreen();
    eventSystem.SetInputDevice(touch);
    ASSERT_EQ(eventSystem.GetInputDevice(), touch);
    Show(screen);
    // The first selection is set but the current one is not, so the player sees no highlight
    // although the starting button is known.
    EXPECT_EQ(eventSystem.FirstSelectedGameObject(), ObjectOf(screen, 0));
    EXPECT_EQ(Selected(), nullptr);
}

TEST_F(ScreenFocusTest, RememberedAndExcludedSelections) {
    struct Case {
        bool remember;
        // Both arrays are indexed by visit: the button selected before leaving, and the one
        // expected on coming back.
        int selectedBeforeHiding[2];
        int highlightedOnReturn[2];
    };
    const Case cases[] = {
        // Remembered: the second visit returns to button 1; leaving from the excluded button 2
        // keeps the entry from before.
        {true, {1, 2}, {1, 1}},
        // Not remembered: always the first button.
        {false, {1, 2}, {0, 0}},
        // Excluded at once: nothing remembered, back to the first.
        {true, {2, 2}, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "remember " << c.remember << " leaving from " << c.selectedBeforeHiding[0]);
        RecordingScreen& screen = MakeMenu(c.remember);
        eventSystem.SetInputDevice(input->AddGamepad(ControllerFamily::XInput, "Pad"));
        // A visit shows the screen twice: once to choose a button and leave, once to see what is
        // highlighted. In the first case, visit 0 leaves from button 1 and finds 1 again; visit 1
        // leaves from the excluded button 2, which stores nothing, and so finds 1 once more.
        for (int visit = 0; visit < 2; ++visit) {
            Show(screen);
            eventSystem.SetSelectedGameObject(ObjectOf(screen, c.selectedBeforeHiding[visit]));
            Hide(screen);
            Show(screen);
            EXPECT_EQ(Selected(), ObjectOf(screen, c.highlightedOnReturn[visit])) << "visit " << visit;
            Hide(screen);
        }
        // What was remembered must not carry over, so the next case starts with a new screen.
        Engine::Object::Destroy(&screen.GetGameObject());
        Step();
    }
}

TEST_F(ScreenFocusTest, ADirectionPressBringsBackALostHighlight) {
    RecordingScreen& screen = MakeMenu(false);
    const InputDevicePtr pad = input->AddGamepad(ControllerFamily::XInput, "Pad");
    eventSystem.SetInputDevice(pad);
    Show(screen);
    eventSystem.SetSelectedGameObject(nullptr); // as a tap on the screen leaves it
    // A frame without input leaves the selection empty, so what brings it back below is the press
    // and not the passing of time.
    Step();
    ASSERT_EQ(Selected(), nullptr);
    input->Press(pad, "dpad/down");
    Step();
    // The press restores the first button and does not also move on: "down" from button 0 would
    // otherwise have ended on button 1.
    EXPECT_EQ(Selected(), ObjectOf(screen, 0));
}

} // namespace
