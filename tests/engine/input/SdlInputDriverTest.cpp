#include "engine/input/SdlInputDriver.h"

#include <SDL.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/InputManager.h"
#include "tests/engine/EngineTestFixture.h"

namespace {

using Engine::DeviceClass;
using Engine::InputDeviceChange;
using Engine::InputDevicePtr;
using Engine::InputManager;

SDL_Event Key(Uint32 type, SDL_Scancode scancode, Uint8 repeat = 0) {
    SDL_Event event{};
    event.type = type;
    event.key.keysym.scancode = scancode;
    event.key.repeat = repeat;
    return event;
}

SDL_Event MouseButton(Uint32 type, int x, int y) {
    SDL_Event event{};
    event.type = type;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.x = x;
    event.button.y = y;
    return event;
}

// Rumble the virtual controller was asked for, by SDL.
struct Rumble {
    Uint16 low = 0;
    Uint16 high = 0;
    int calls = 0;
};

class SdlInputDriverTest : public EngineTests::EngineTest {
protected:
    InputDevicePtr Current(DeviceClass deviceClass) { return InputManager::Current().CurrentDevice(deviceClass); }

    // Plugs in a virtual controller that SDL's controller layer takes as an Xbox One controller.
    int PlugController() {
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        desc.vendor_id = 0x045e;
        desc.product_id = 0x02ea;
        desc.name = "Virtual Xbox";
        desc.userdata = &rumble;
        desc.Rumble = [](void* userdata, Uint16 low, Uint16 high) {
            auto* r = static_cast<Rumble*>(userdata);
            r->low = low;
            r->high = high;
            ++r->calls;
            return 0;
        };
        const int index = SDL_JoystickAttachVirtualEx(&desc);
        EXPECT_GE(index, 0) << SDL_GetError();
        return index;
    }

    Rumble rumble;
};

TEST_F(SdlInputDriverTest, KeysAreKeyboardControlsAndRepeatsAddNothing) {
    Engine::SdlInputDriver driver(false);
    const InputDevicePtr keyboard = Current(DeviceClass::Keyboard);
    ASSERT_NE(keyboard, nullptr);
    ASSERT_NE(Current(DeviceClass::Mouse), nullptr);
    driver.Handle(Key(SDL_KEYDOWN, SDL_SCANCODE_W));
    driver.Handle(Key(SDL_KEYDOWN, SDL_SCANCODE_KP_ENTER));
    Step();
    EXPECT_EQ(keyboard->FindControl("w")->ReadFloat(), 1.0f);
    EXPECT_EQ(keyboard->FindControl("return")->ReadFloat(), 1.0f);
    driver.Handle(Key(SDL_KEYUP, SDL_SCANCODE_W));
    driver.Handle(Key(SDL_KEYDOWN, SDL_SCANCODE_W, 1)); // an auto-repeat after the release
    Step();
    EXPECT_EQ(keyboard->FindControl("w")->ReadFloat(), 0.0f);
}

TEST_F(SdlInputDriverTest, WithTheMouseAsAFingerAClickIsATouchAndThereIsNoMouse) {
    Engine::SdlInputDriver driver(true);
    EXPECT_EQ(Current(DeviceClass::Mouse), nullptr);
    const InputDevicePtr touch = Current(DeviceClass::Touchscreen);
    ASSERT_NE(touch, nullptr);
    driver.Handle(MouseButton(SDL_MOUSEBUTTONDOWN, 30, 40));
    Step();
    EXPECT_EQ(touch->FindControl("touch0/press")->ReadFloat(), 1.0f);
    EXPECT_EQ(touch->FindControl("press")->ReadFloat(), 1.0f);
    // Without a window the point is taken as it comes.
    EXPECT_EQ(touch->FindControl("touch0/position")->ReadVector().x, 30.0f);
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = 80;
    motion.motion.y = 40;
    driver.Handle(motion);
    driver.Handle(MouseButton(SDL_MOUSEBUTTONUP, 80, 40));
    Step();
    EXPECT_EQ(touch->FindControl("touch0/position")->ReadVector().x, 80.0f);
    EXPECT_EQ(touch->FindControl("touch0/press")->ReadFloat(), 0.0f);
    EXPECT_EQ(touch->FindControl("press")->ReadFloat(), 0.0f);
    // Moving without the button is no touch.
    motion.motion.x = 200;
    driver.Handle(motion);
    Step();
    EXPECT_EQ(touch->FindControl("touch0/position")->ReadVector().x, 80.0f);
}

TEST_F(SdlInputDriverTest, AVirtualControllerIsAnXboxPadThatKeepsItsIdWhenPluggedInAgainAndRumbles) {
    Engine::SdlInputDriver driver(false);
    std::vector<InputDeviceChange> changes;
    InputManager::Current().onDeviceChange.Add([&](const InputDevicePtr&, InputDeviceChange change) { changes.push_back(change); });
    const int index = PlugController();
    Step();
    const InputDevicePtr pad = Current(DeviceClass::Gamepad);
    ASSERT_NE(pad, nullptr);
    EXPECT_EQ(pad->Family(), Engine::ControllerFamily::XInput);
    EXPECT_EQ(pad->Layout(), "XInputController");
    EXPECT_TRUE(pad->HasDualMotors());
    const int id = pad->DeviceId();

    SDL_Joystick* joystick = SDL_JoystickOpen(index);
    ASSERT_NE(joystick, nullptr);
    SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_A, SDL_PRESSED);
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTY, -32767);
    SDL_JoystickUpdate();
    Step();
    EXPECT_EQ(pad->FindControl("buttonSouth")->ReadFloat(), 1.0f);
    EXPECT_EQ(pad->FindControl("leftStick/y")->ReadFloat(), 1.0f) << "SDL's up is negative, ours positive";

    pad->SetMotorSpeeds(0.5f, 1.0f);
    EXPECT_GE(rumble.calls, 1);
    EXPECT_EQ(rumble.low, 0x7FFF);
    EXPECT_EQ(rumble.high, 0xFFFF);

    SDL_JoystickClose(joystick);
    SDL_JoystickDetachVirtual(index);
    Step();
    EXPECT_FALSE(pad->Connected());
    PlugController();
    Step();
    EXPECT_TRUE(pad->Connected());
    EXPECT_EQ(pad->DeviceId(), id);
    EXPECT_EQ(changes, (std::vector<InputDeviceChange>{InputDeviceChange::Added, InputDeviceChange::Disconnected,
                                                       InputDeviceChange::Reconnected}));
    SDL_JoystickDetachVirtual(0);
}

} // namespace
