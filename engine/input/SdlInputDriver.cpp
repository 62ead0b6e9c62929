/*
 * Translates SDL events into slot changes for the input manager. The manager's update calls Poll,
 * which empties SDL's queue of input events into Handle; that picks a device and a control name,
 * converts the value and queues a delta event, which the manager delivers later in the same
 * update. Fingers, and the mouse when it stands in for one, share a table of slots from which the
 * primary touch is worked out. Controllers move between a map of open ones and a list of unplugged
 * ones, so that a returning one gets its old device back.
 */
#include "engine/input/SdlInputDriver.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/input/InputManager.h"
#include "engine/render/internal/SdlLibrary.h"

namespace Engine {

namespace {

// Pairs a physical key with a control name. Several keys may share a name, as the main and the
// keypad enter key do.
struct KeyName {
    SDL_Scancode scancode;
    const char* control;
};

// Keys by position (so W, A, S and D are where they are on any layout).
constexpr KeyName Keys[] = {
    {SDL_SCANCODE_SPACE, "space"},        {SDL_SCANCODE_RETURN, "return"},     {SDL_SCANCODE_KP_ENTER, "return"},
    {SDL_SCANCODE_ESCAPE, "escape"},      {SDL_SCANCODE_TAB, "tab"},           {SDL_SCANCODE_BACKSPACE, "backspace"},
    {SDL_SCANCODE_UP, "upArrow"},         {SDL_SCANCODE_DOWN, "downArrow"},    {SDL_SCANCODE_LEFT, "leftArrow"},
    {SDL_SCANCODE_RIGHT, "rightArrow"},   {SDL_SCANCODE_LCTRL, "leftCtrl"},    {SDL_SCANCODE_RCTRL, "rightCtrl"},
    {SDL_SCANCODE_LSHIFT, "leftShift"},   {SDL_SCANCODE_RSHIFT, "rightShift"}, {SDL_SCANCODE_LALT, "leftAlt"},
    {SDL_SCANCODE_RALT, "rightAlt"},     {SDL_SCANCODE_F11, "f11"},
};

// Names the control for a key, or gives null if it has none. Letters and the digits 1 to 9 are
// written into one static buffer, so the result must be used before the next call overwrites it.
// The letter C, for example, lies two after A and becomes "c".
const char* KeyControl(SDL_Scancode scancode) {
    static char letter[2] = {};
    if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z) {
        letter[0] = static_cast<char>('a' + (scancode - SDL_SCANCODE_A));
        return letter;
    }
    if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9) {
        letter[0] = static_cast<char>('1' + (scancode - SDL_SCANCODE_1));
        return letter;
    }
    // SDL places 0 after 9 in its scancodes, so the offset from 1 used above doesn't work for it.
    if (scancode == SDL_SCANCODE_0) {
        return "0";
    }
    for (const KeyName& key : Keys) {
        if (key.scancode == scancode) {
            return key.control;
        }
    }
    return nullptr;
}

// Names buttons by their place on the pad, which relies on the button-label hint the driver's
// constructor sets. Buttons without a control give null, and QueueControl then queues nothing.
const char* ButtonControl(Uint8 button) {
    switch (button) {
    case SDL_CONTROLLER_BUTTON_A:
        return "buttonSouth";
    case SDL_CONTROLLER_BUTTON_B:
        return "buttonEast";
    case SDL_CONTROLLER_BUTTON_X:
        return "buttonWest";
    case SDL_CONTROLLER_BUTTON_Y:
        return "buttonNorth";
    case SDL_CONTROLLER_BUTTON_BACK:
        return "select";
    case SDL_CONTROLLER_BUTTON_START:
        return "start";
    case SDL_CONTROLLER_BUTTON_LEFTSTICK:
        return "leftStickPress";
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK:
        return "rightStickPress";
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
        return "leftShoulder";
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
        return "rightShoulder";
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
        return "dpad/up";
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
        return "dpad/down";
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
        return "dpad/left";
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
        return "dpad/right";
    default:
        return nullptr;
    }
}

// SDL's axis value to ours: sticks -1 to 1 with +Y up, triggers 0 to 1.
std::pair<const char*, float> AxisControl(Uint8 axis, Sint16 raw) {
    // The raw range is lopsided: -32768 / 32767 is slightly below -1, and the clamp brings it back
    // to -1.
    const float value = std::clamp(static_cast<float>(raw) / 32767.0f, -1.0f, 1.0f);
    switch (axis) {
    case SDL_CONTROLLER_AXIS_LEFTX:
        return {"leftStick/x", value};
    case SDL_CONTROLLER_AXIS_LEFTY:
        // SDL's stick Y grows downwards, so the sign is turned: a raw -32767, fully up, becomes 1.
        return {"leftStick/y", -value};
    case SDL_CONTROLLER_AXIS_RIGHTX:
        return {"rightStick/x", value};
    case SDL_CONTROLLER_AXIS_RIGHTY:
        return {"rightStick/y", -value};
    case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
        return {"leftTrigger", std::max(0.0f, value)};
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
        return {"rightTrigger", std::max(0.0f, value)};
    default:
        // A null name makes QueueControl skip the axis.
        return {nullptr, 0};
    }
}

ControllerFamily FamilyOf(SDL_GameControllerType type) {
    switch (type) {
    case SDL_CONTROLLER_TYPE_PS3:
    case SDL_CONTROLLER_TYPE_PS4:
    case SDL_CONTROLLER_TYPE_PS5:
        return ControllerFamily::DualShock;
    case SDL_CONTROLLER_TYPE_XBOX360:
    case SDL_CONTROLLER_TYPE_XBOXONE:
        return ControllerFamily::XInput;
    case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_PRO:
        return ControllerFamily::SwitchPro;
    default:
        return ControllerFamily::Other;
    }
}

// The finger id of the mouse standing in for a finger; SDL's own are never negative.
constexpr long long MouseFinger = -2;
// A free finger slot.
constexpr long long NoFinger = std::numeric_limits<long long>::min();

// A window point (from the top-left, in points) as pixels from the bottom-left.
Vector2 WindowPixels(Uint32 windowId, float x, float y) {
    SDL_Window* window = SDL_GetWindowFromID(windowId);
    // Without a window there is no size to scale or flip by, so the point is returned as it came.
    if (!window) {
        return {x, y};
    }
    int width = 0;
    int height = 0;
    int pixelWidth = 0;
    int pixelHeight = 0;
    SDL_GetWindowSize(window, &width, &height);
    SDL_GetWindowSizeInPixels(window, &pixelWidth, &pixelHeight);
    // Points and pixels differ on high-density displays. In a window of 800 by 600 points with
    // 1600 by 1200 pixels both scales are 2, and the point (100, 100) becomes (200, 1000). A size
    // of zero falls back to a scale of 1 rather than dividing by zero.
    const float scaleX = width > 0 ? static_cast<float>(pixelWidth) / static_cast<float>(width) : 1;
    const float scaleY = height > 0 ? static_cast<float>(pixelHeight) / static_cast<float>(height) : 1;
    return {x * scaleX, static_cast<float>(pixelHeight) - y * scaleY};
}

} // namespace

// A game controller opened through SDL; it drives its own motors and light bar.
class SdlInputDriver::Controller : public InputDevice {
public:
    // Takes over the open handle. Rumble and light bar support are asked for here once, so the
    // handle must be open already; Reopen doesn't ask again.
    Controller(SDL_GameController* handle, ControllerFamily family, std::string name, std::string guid)
        : InputDevice(DeviceClass::Gamepad, GamepadLayout(family), std::move(name), family), handle(handle), guid(std::move(guid)) {
        AddGamepadControls(SDL_GameControllerHasRumble(handle) == SDL_TRUE, SDL_GameControllerHasLED(handle) == SDL_TRUE);
    }
    ~Controller() override { Close(); }

    // Can be called repeatedly: the handle is cleared, so a second call, or the destructor after
    // an explicit close, does nothing.
    void Close() {
        if (handle) {
            SDL_GameControllerClose(handle);
            handle = nullptr;
        }
    }
    void Reopen(SDL_GameController* newHandle) {
        Close();
        handle = newHandle;
    }
    const std::string& Guid() const { return guid; }

protected:
    // Scales speeds from 0 to 1 to SDL's 16-bit range, so 0.5 becomes 32767. Larger speeds
    // wouldn't fit the type. With both at zero the duration is zero too, which stops the motors.
    // While the controller is unplugged the handle is null and nothing is sent.
    void ApplyMotorSpeeds(float lowFrequency, float highFrequency) override {
        if (handle) {
            // Renewed every frame while the mixer drives the motors; a second covers a stalled frame.
            SDL_GameControllerRumble(handle, static_cast<Uint16>(lowFrequency * 0xFFFF), static_cast<Uint16>(highFrequency * 0xFFFF),
                                     lowFrequency > 0 || highFrequency > 0 ? 1000 : 0);
        }
    }
    void ApplyLightBarColor(Color color) override {
        if (handle) {
            const Color32 c = color.ToColor32();
            SDL_GameControllerSetLED(handle, c.r, c.g, c.b);
        }
    }

private:
    SDL_GameController* handle;
    std::string guid;
};

SdlInputDriver::SdlInputDriver(bool mouseAsTouch)
    : manager(InputManager::CurrentShared()), mouseAsTouch(mouseAsTouch), fingers(InputDevice::MaxTouches, NoFinger),
      fingerPositions(InputDevice::MaxTouches) {
    // Face buttons by position: south is south on every maker's controller.
    SDL_SetHint(SDL_HINT_GAMECONTROLLER_USE_BUTTON_LABELS, "0");
    // The driver makes its own finger from the mouse and ignores SDL's mouse made of touches.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // Started after the hints, so they are already in place when SDL begins to handle controllers.
    sdl = std::make_unique<Detail::SdlLibrary>(SDL_INIT_GAMECONTROLLER, "Game controllers can't be used");
    keyboard = manager->AddDevice(InputDevice::MakeKeyboard());
    if (mouseAsTouch) {
        // Made at once here, so the touch screen exists before the first click. Without the mouse
        // standing in, it is added when the first finger arrives.
        Touchscreen();
    } else {
        mouse = manager->AddDevice(InputDevice::MakeMouse());
    }
    manager->onBeforeUpdate.Add(this, &SdlInputDriver::Poll);
}

SdlInputDriver::~SdlInputDriver() {
    // The manager is shared and may outlive the driver, so it must not keep a callback into it.
    manager->onBeforeUpdate.Remove(this, &SdlInputDriver::Poll);
    // The manager's list of known devices still holds these controllers, so their own destructors
    // may run much later. The handles are closed here, while SDL's controller subsystem is still
    // held. Unplugged controllers were closed when they left.
    for (auto& [id, controller] : controllers) {
        controller->ResetHaptics();
        controller->Close();
    }
}

// Adds the touch screen to the manager on first use and returns the same device from then on.
const InputDevicePtr& SdlInputDriver::Touchscreen() {
    if (!touchscreen) {
        touchscreen = manager->AddDevice(InputDevice::MakeTouchscreen());
    }
    return touchscreen;
}

void SdlInputDriver::Poll() {
    SDL_PumpEvents();
    SDL_Event events[64];
    int count = 0;
    // Takes events from SDL_KEYDOWN upwards; lower types, such as quit and window events, stay in
    // SDL's queue for others. With 150 waiting, the rounds take 64, 64 and 22, and the next one
    // finds none and ends the loop. An error gives a negative count and ends it as well.
    while ((count = SDL_PeepEvents(events, 64, SDL_GETEVENT, SDL_KEYDOWN, SDL_LASTEVENT)) > 0) {
        for (int i = 0; i < count; ++i) {
            Handle(events[i]);
        }
    }
}

void SdlInputDriver::Queue(const InputDevicePtr& device, std::vector<std::pair<int, float>> delta) {
    InputEvent event;
    // A delta names only the slots that change, so the device's other slots keep their values.
    event.type = InputEventType::DeltaState;
    event.deviceId = device->DeviceId();
    event.delta = std::move(delta);
    manager->QueueEvent(std::move(event));
}

void SdlInputDriver::QueueControl(const InputDevicePtr& device, const char* control, float value) {
    // A null name, or one the device doesn't have, queues nothing, so callers can pass on the
    // result of a name lookup unchecked.
    if (const InputControl* found = control ? device->FindControl(control) : nullptr) {
        Queue(device, {{found->Slots()[0], value}});
    }
}

void SdlInputDriver::QueueVector(const InputDevicePtr& device, const char* control, Vector2 value) {
    if (const InputControl* found = device->FindControl(control)) {
        // Both axes travel in one event, so no listener sees a new x beside an old y.
        Queue(device, {{found->Slots()[0], value.x}, {found->Slots()[1], value.y}});
    }
}

// Finds the slot a finger holds or, if allowed, gives it the lowest free one. With fingers 7 and 9
// in slots 0 and 1, lifting 7 frees slot 0; the next finger gets it while 9 stays in 1. An unknown
// finger that may not allocate, or a full table, gives -1, and callers then drop the event.
int SdlInputDriver::FingerSlot(long long fingerId, bool allocate) {
    for (std::size_t i = 0; i < fingers.size(); ++i) {
        if (fingers[i] == fingerId) {
            return static_cast<int>(i);
        }
    }
    if (allocate) {
        for (std::size_t i = 0; i < fingers.size(); ++i) {
            if (fingers[i] == NoFinger) {
                fingers[i] = fingerId;
                return static_cast<int>(i);
            }
        }
    }
    return -1;
}

// Queues one finger's change together with the primary touch in a single event. The caller must
// have updated the finger table first: a lifted finger is already marked free, or it could still
// be chosen as the primary touch.
void SdlInputDriver::QueueFinger(int finger, bool down, Vector2 position) {
    const InputDevicePtr& touch = Touchscreen();
    const std::string name = "touch" + std::to_string(finger);
    const InputControl* press = touch->FindControl(name + "/press");
    const InputControl* at = touch->FindControl(name + "/position");
    std::vector<std::pair<int, float>> delta{{at->Slots()[0], position.x}, {at->Slots()[1], position.y}, {press->Slots()[0], down ? 1.0f : 0.0f}};
    // Remembered because a later change of another finger may make this one the primary touch,
    // whose position is then read from here.
    fingerPositions[static_cast<std::size_t>(finger)] = position;
    // The primary touch is the lowest finger down.
    int primary = -1;
    // With fingers in slots 0 and 1, lifting the first makes slot 1 primary: the press stays at 1
    // and the position moves to the second finger.
    for (std::size_t i = 0; i < fingers.size(); ++i) {
        if (fingers[i] != NoFinger) {
            primary = static_cast<int>(i);
            break;
        }
    }
    const InputControl* primaryPress = touch->FindControl("press");
    const InputControl* primaryAt = touch->FindControl("position");
    delta.emplace_back(primaryPress->Slots()[0], primary >= 0 ? 1.0f : 0.0f);
    // With no finger left the primary position is not sent, so it stays where the last touch was.
    if (primary >= 0) {
        const Vector2 p = fingerPositions[static_cast<std::size_t>(primary)];
        delta.emplace_back(primaryAt->Slots()[0], p.x);
        delta.emplace_back(primaryAt->Slots()[1], p.y);
    }
    Queue(touch, std::move(delta));
}

void SdlInputDriver::OpenController(int joystickIndex) {
    SDL_GameController* handle = SDL_GameControllerOpen(joystickIndex);
    if (!handle) {
        Log::Warning("A game controller was plugged in but can't be opened: " + Detail::SdlError());
        return;
    }
    // Room for the 32 hexadecimal digits of a GUID and the closing zero.
    char guidText[33] = {};
    SDL_JoystickGetGUIDString(SDL_JoystickGetDeviceGUID(joystickIndex), guidText, sizeof guidText);
    const char* rawName = SDL_GameControllerName(handle);
    const std::string name = rawName ? rawName : "Game controller";
    // The joystick index only serves to open the device; later events name a controller by its
    // instance id, so that is the key of the map.
    const int instanceId = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(handle));
    // The same controller plugged in again keeps its device.
    const auto again = std::find_if(unplugged.begin(), unplugged.end(), [&](const std::shared_ptr<Controller>& c) {
        // Both GUID and name must agree. If several unplugged controllers match, the one that left
        // first is taken, since the list is in order of leaving.
        return c->Guid() == guidText && c->DisplayName() == name;
    });
    if (again != unplugged.end()) {
        // Copied before the erase, which would otherwise drop the list's pointer and leave nothing
        // to reopen.
        std::shared_ptr<Controller> controller = *again;
        unplugged.erase(again);
        // The new handle and the map entry are in place before the manager announces the return,
        // so a listener can already use the motors and the light bar.
        controller->Reopen(handle);
        controllers[instanceId] = controller;
        manager->ReconnectDevice(controller);
        return;
    }
    auto controller = std::make_shared<Controller>(handle, FamilyOf(SDL_GameControllerGetType(handle)), name, guidText);
    controllers[instanceId] = controller;
    manager->AddDevice(controller);
}

void SdlInputDriver::CloseController(int instanceId) {
    const auto found = controllers.find(instanceId);
    // A controller that could not be opened was never entered, so its removal ends here.
    if (found == controllers.end()) {
        return;
    }
    std::shared_ptr<Controller> controller = found->second;
    controllers.erase(found);
    // Disconnecting resets the haptics, so it comes before Close, while there is still a handle to
    // send the reset to.
    manager->DisconnectDevice(controller);
    controller->Close();
    // Kept with its GUID and name for OpenController to match, which is how the device id survives
    // unplugging.
    unplugged.push_back(std::move(controller));
}

void SdlInputDriver::Handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        // Repeats of a held key carry no change: its control is already at 1.
        if (event.key.repeat == 0) {
            QueueControl(keyboard, KeyControl(event.key.keysym.scancode), event.type == SDL_KEYDOWN ? 1.0f : 0.0f);
        }
        break;
    case SDL_MOUSEMOTION: {
        if (event.motion.which == SDL_TOUCH_MOUSEID) {
            break;
        }
        const Vector2 at = WindowPixels(event.motion.windowID, static_cast<float>(event.motion.x), static_cast<float>(event.motion.y));
        if (mouseAsTouch) {
            // Movement never takes a slot, so a mouse moved with no button held is no touch and is
            // ignored.
            if (const int finger = FingerSlot(MouseFinger, false); finger >= 0) {
                QueueFinger(finger, true, at);
            }
        } else {
            QueueVector(mouse, "position", at);
        }
        break;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        if (event.button.which == SDL_TOUCH_MOUSEID) {
            break;
        }
        const bool down = event.type == SDL_MOUSEBUTTONDOWN;
        const Vector2 at = WindowPixels(event.button.windowID, static_cast<float>(event.button.x), static_cast<float>(event.button.y));
        if (mouseAsTouch) {
            if (event.button.button == SDL_BUTTON_LEFT) {
                // Pressing may take a slot, while releasing only looks one up. A release whose
                // press found the table full therefore gives -1 and is dropped.
                const int finger = FingerSlot(MouseFinger, down);
                if (finger >= 0) {
                    if (!down) {
                        // Freed before QueueFinger looks for the primary touch; the slot's number
                        // is still good for reporting the release.
                        fingers[static_cast<std::size_t>(finger)] = NoFinger;
                    }
                    QueueFinger(finger, down, at);
                }
            }
            break;
        }
        const char* control = event.button.button == SDL_BUTTON_LEFT    ? "leftButton"
                              : event.button.button == SDL_BUTTON_RIGHT  ? "rightButton"
                              : event.button.button == SDL_BUTTON_MIDDLE ? "middleButton"
                                                                         : nullptr;
        // Queued ahead of the button, so whatever reacts to the press finds the pointer where the
        // click happened. Other buttons have a null name and send just this position.
        QueueVector(mouse, "position", at);
        QueueControl(mouse, control, down ? 1.0f : 0.0f);
        break;
    }
    case SDL_MOUSEWHEEL:
        if (!mouseAsTouch && event.wheel.which != SDL_TOUCH_MOUSEID) {
            // With a flipped direction SDL reports the scroll with opposite signs; multiplying by
            // -1 turns it back.
            const float direction = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            // The return to zero has to be an event of its own. Without it, two equal steps of 1
            // would leave the slot at 1, and the second would not count as a change.
            QueueVector(mouse, "scroll", {event.wheel.preciseX * direction, event.wheel.preciseY * direction});
            QueueVector(mouse, "scroll", {0, 0}); // the wheel's scroll is one step, not a held value
        }
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        const bool up = event.type == SDL_FINGERUP;
        // Only a finger going down may take a slot; movement or lifting of a finger without one is
        // dropped below.
        const int finger = FingerSlot(static_cast<long long>(event.tfinger.fingerId), event.type == SDL_FINGERDOWN);
        if (finger < 0) {
            break;
        }
        Vector2 at{event.tfinger.x, event.tfinger.y};
        if (SDL_Window* window = SDL_GetWindowFromID(event.tfinger.windowID)) {
            int width = 0;
            int height = 0;
            SDL_GetWindowSizeInPixels(window, &width, &height);
            // SDL gives fingers as fractions of the window from the top-left. In a window of 1000
            // by 500 pixels, (0.25, 0.2) becomes (250, 400).
            at = {event.tfinger.x * static_cast<float>(width), (1 - event.tfinger.y) * static_cast<float>(height)};
        }
        // The slot is freed first here too, so the lifted finger can't be chosen as the primary
        // touch.
        if (up) {
            fingers[static_cast<std::size_t>(finger)] = NoFinger;
        }
        QueueFinger(finger, !up, at);
        break;
    }
    case SDL_CONTROLLERDEVICEADDED:
        // For an added device this field is a joystick index, for a removed one an instance id,
        // which is why the two methods take different numbers.
        OpenController(event.cdevice.which);
        break;
    case SDL_CONTROLLERDEVICEREMOVED:
        CloseController(event.cdevice.which);
        break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        // Input from a controller that isn't in the map, such as one that failed to open, is
        // dropped.
        if (const auto found = controllers.find(event.cbutton.which); found != controllers.end()) {
            QueueControl(found->second, ButtonControl(event.cbutton.button), event.cbutton.state == SDL_PRESSED ? 1.0f : 0.0f);
        }
        break;
    case SDL_CONTROLLERAXISMOTION:
        if (const auto found = controllers.find(event.caxis.which); found != controllers.end()) {
            const auto [control, value] = AxisControl(event.caxis.axis, event.caxis.value);
            QueueControl(found->second, control, value);
        }
        break;
    default:
        break;
    }
}

} // namespace Engine
