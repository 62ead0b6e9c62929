#pragma once
// HeadlessInput: the input driver for tests and automation. It adds scripted devices to the
// current input manager and queues their events as a real driver would (delivered at the next
// frame's Input phase): key and button presses, stick and trigger values, mouse moves and clicks,
// taps and drags on the touch screen at screen positions (pixels from the bottom-left), and
// controllers that connect, get lost and come back. Main thread only.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Vector2.h"
#include "engine/input/InputDevice.h"

namespace Engine {

class InputManager;

class HeadlessInput {
public:
    // Drives the current runtime's input manager.
    HeadlessInput();

    InputDevicePtr AddKeyboard();
    InputDevicePtr AddMouse();
    InputDevicePtr AddTouchscreen();
    InputDevicePtr AddGamepad(ControllerFamily family, std::string displayName = "Controller", bool hasDualMotors = true,
                              bool hasLightBar = false);
    void Disconnect(const InputDevicePtr& device);
    void Reconnect(const InputDevicePtr& device);
    void Remove(const InputDevicePtr& device);

    // A button or key down (value 1) or up (value 0); an unknown control is an argument error.
    void Press(const InputDevicePtr& device, std::string_view control) { Set(device, control, 1); }
    void Release(const InputDevicePtr& device, std::string_view control) { Set(device, control, 0); }
    // Down, then up, in two events of the same frame.
    void Click(const InputDevicePtr& device, std::string_view control);
    // A button, trigger or axis value.
    void Set(const InputDevicePtr& device, std::string_view control, float value);
    // A stick, position or scroll value.
    void SetVector(const InputDevicePtr& device, std::string_view control, Vector2 value);
    // A whole-state event repeating the device's current state (changes no control when nothing
    // else is queued for the device).
    void RepeatState(const InputDevicePtr& device);

    // Fingers on the touch screen; the first finger down is the primary touch.
    void TouchDown(const InputDevicePtr& touchscreen, int finger, Vector2 position);
    void TouchMove(const InputDevicePtr& touchscreen, int finger, Vector2 position);
    void TouchUp(const InputDevicePtr& touchscreen, int finger);
    // A finger down and up at `position`.
    void Tap(const InputDevicePtr& touchscreen, Vector2 position, int finger = 0);

private:
    void QueueSlots(const InputDevicePtr& device, std::vector<std::pair<int, float>> delta);
    void QueuePrimaryTouch(const InputDevicePtr& touchscreen, std::vector<std::pair<int, float>>& delta);
    const InputControl& Control(const InputDevicePtr& device, std::string_view name) const;

    InputManager* manager;
    // Per finger: where it is while down.
    std::array<std::optional<Vector2>, InputDevice::MaxTouches> touches;
    std::optional<int> primaryFinger;
};

} // namespace Engine
