/*
 * Checks two components that let a controller button click a UI button: ButtonAssociation, bound
 * to a fixed control, and UIActionMapAssociation, bound to a named UI action. MakeShortcut builds
 * a hidden screen whose one button carries the component and counts its clicks. Show and Hide
 * change the game state to bring that screen in and out, and Tap sends a press and release from a
 * chosen pad. Most checks compare the click count after a tap, so the whole path from device to
 * onClick is covered.
 */
#include <gtest/gtest.h>

#include "engine/core/Exceptions.h"
#include "engine/input/InputControl.h"
#include "engine/input/InputDevice.h"
#include "framework/input/KorvoEventSystem.h"
#include "framework/ui/ButtonAssociation.h"
#include "framework/ui/KorvoButton.h"
#include "framework/ui/UIActionMapAssociation.h"
#include "tests/framework/ui/ScreenTestFixture.h"

using namespace ScreenTests;

namespace {

using Engine::ControllerFamily;
using Engine::InputDevicePtr;
using Korvo::UI::ButtonAssociation;
using Korvo::UI::KorvoButton;
using Korvo::UI::UIActionMapAssociation;

class ControllerShortcutTest : public ScreenTestFixture {
protected:
    ControllerShortcutTest() : eventSystem(*eventSystems->FallbackEventSystem()) {}

    // A screen with one button carrying `Shortcut`, set up by `configure`; not yet shown.
    template <class Shortcut>
    Shortcut& MakeShortcut(std::function<void(Shortcut&)> configure) {
        // MakeScreen has to run addToButton before it returns: the lambda holds references to this
        // function's locals, and the return line below reads the component it adds.
        RecordingScreen& screen = MakeScreen("Pause", {.states = {"Tests.StateA"},
                                                       .buttons = 1,
                                                       .korvoButtons = true,
                                                       .addToButton = [&](Engine::GameObject& object) {
                                                           configure(object.AddComponent<Shortcut>());
                                                       }});
        auto& button = *screen.GetGameObject().GetComponentInChildren<KorvoButton>();
        button.onClick.Add([this] { ++clicks; });
        return *button.GetGameObject().GetComponent<Shortcut>();
    }

    void Show() {
        states->ChangeState<StateA>();
        Step(25); // shown, its group interactable
    }

    void Hide() {
        states->ChangeState<StateB>();
        Step(15);
    }

    // Presses and releases `control` on `device`, far enough apart to pass the button's guard.
    void Tap(const InputDevicePtr& device, const char* control) {
        // Press to press takes 1 + 15 = 16 frames of 1/60 s, about 0.27 s. That is longer than the
        // button's 0.2 s guard, so a refused click in these tests is never due to tapping too
        // fast.
        input->Press(device, control);
        Step();
        input->Release(device, control);
        Step(15);
    }

    Korvo::Input::KorvoEventSystem& eventSystem;
    InputDevicePtr pad1 = input->AddGamepad(ControllerFamily::XInput, "Pad 1");
    InputDevicePtr pad2 = input->AddGamepad(ControllerFamily::DualShock, "Pad 2");
    int clicks = 0;
};

TEST_F(ControllerShortcutTest, AStartAssociationSubmitsForItsOwnControllerOnlyWhileTheScreenIsShown) {
    MakeShortcut<ButtonAssociation>([](ButtonAssociation& a) { a.controlAssociation = ButtonAssociation::BindableControl::Start; });
    Tap(pad1, "start");
    EXPECT_EQ(clicks, 0); // hidden

    Show();
    eventSystem.SetInputDevice(pad1);
    // This flag is static and outlives the fixture, so the last line turns it back on. The checks
    // in between are EXPECTs, which carry on after a failure and so still reach that line.
    Korvo::Players::PlayerInput::IsDeviceHotswappingActive = false;
    Tap(pad2, "start"); // the only event system is bound to another controller
    EXPECT_EQ(clicks, 0);
    Tap(pad1, "start");
    EXPECT_EQ(clicks, 1);
    // The right controller with another button must not count: the association listens to Start
    // alone.
    Tap(pad1, "buttonNorth");
    EXPECT_EQ(clicks, 1);

    eventSystem.ClearInputDevice(); // unbound: any controller's Start
    Tap(pad2, "start");
    EXPECT_EQ(clicks, 2);
    Hide();
    Tap(pad2, "start");
    EXPECT_EQ(clicks, 2);
    Korvo::Players::PlayerInput::IsDeviceHotswappingActive = true;
}

TEST_F(ControllerShortcutTest, EveryBindableControlHasItsPathAndOthersAreRefused) {
    using Control = ButtonAssociation::BindableControl;
    EXPECT_EQ(ButtonAssociation::GetBinding(Control::None), "");
    EXPECT_EQ(ButtonAssociation::GetBinding(Control::FaceButtonWest), "<Gamepad>/buttonWest");
    EXPECT_EQ(ButtonAssociation::GetBinding(Control::LeftBumper), "<Gamepad>/leftShoulder");
    EXPECT_EQ(ButtonAssociation::GetBinding(Control::RightTrigger), "<Gamepad>/rightTrigger");
    try {
        // A value outside the enum has to raise an error that names the number, instead of giving
        // back a path that would match nothing.
        ButtonAssociation::GetBinding(static_cast<Control>(12));
        // FAIL returns from the test and does not throw, so the catch below cannot swallow it.
        FAIL() << "no error";
    } catch (const Engine::ArgumentError& error) {
        EXPECT_STREQ(error.what(), "Unknown BindableControl: 12");
    }
}

TEST_F(ControllerShortcutTest, AUIActionAssociationSubmitsOnItsActionUnlessNoneOrDisabled) {
    struct Case {
        const char* action;
        bool enabled;
        int clicks;
    };
    // The tap is the same in each case, so the differing counts come from the settings: the left
    // shoulder triggers PageScrollLeft, "None" turns the shortcut off, and a disabled component
    // ignores even its own action.
    const Case cases[] = {{"PageScrollLeft", true, 1}, {"None", true, 0}, {"PageScrollLeft", false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action + std::string(c.enabled ? "" : " disabled"));
        // The counter is shared by the buttons of successive cases, so it starts again from zero.
        clicks = 0;
        UIActionMapAssociation& association = MakeShortcut<UIActionMapAssociation>([&](UIActionMapAssociation& a) {
            a.actionAssociation = c.action;
            a.SetIsEnabled(c.enabled);
        });
        Show();
        Tap(pad1, "leftShoulder");
        Tap(pad1, "buttonWest"); // bound to no action of interest
        EXPECT_EQ(clicks, c.clicks);
        Hide();
        // The button's parent is the screen. Destroying it takes the old button along, whose
        // onClick would otherwise go on adding to the same counter in the next case.
        Engine::Object::Destroy(&association.GetGameObject().GetTransform().Parent()->GetGameObject());
        Step();
    }
}

// A wrong action name does not fail when it is set or when the screen is shown; the error comes
// with the first button press that has to look the action up.
TEST_F(ControllerShortcutTest, AnActionTheUIMapLacksIsAnError) {
    UIActionMapAssociation& association =
        MakeShortcut<UIActionMapAssociation>([](UIActionMapAssociation& a) { a.actionAssociation = "NoSuchAction"; });
    Show();
    eventSystem.SetInputDevice(pad1);
    // The handler is called directly so that the exception reaches the test instead of passing
    // through the input update.
    EXPECT_THROW(association.OnAnyButtonPressed(pad1->FindControl("buttonSouth")), Engine::InvalidOperationError);
}

} // namespace
