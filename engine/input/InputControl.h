#pragma once
// InputControl: one control of an input device (a button, an axis, a stick, a position), named
// within its device ("buttonSouth", "leftStick/x", "touch0/press"). A control reads its value from
// the device's state slots: a button or axis from one slot, a vector from two (x, y), a d-pad from
// four (up, down, left, right). Controls live as long as their device.

#include <string>
#include <vector>

#include "engine/core/Vector2.h"

namespace Engine {

class InputDevice;

enum class ControlKind {
    Button, // 0 or 1 (analog triggers count as buttons too, 0 to 1)
    Axis,   // one float, -1 to 1 for stick axes
    Vector2,
    Dpad,   // a vector made of four buttons
};

class InputControl {
public:
    InputControl(InputDevice& device, std::string name, ControlKind kind, std::vector<int> slots, std::vector<std::string> usages);

    InputDevice& Device() const { return *device; }
    // The name within the device: "space", "leftStick", "leftStick/x", "touch0/press".
    const std::string& Name() const { return name; }
    // "/" + device layout + "/" + name, as "/Keyboard/space".
    std::string Path() const;
    ControlKind Kind() const { return kind; }
    const std::vector<std::string>& Usages() const { return usages; }
    bool HasUsage(std::string_view usage) const;
    // The device state slots the control reads.
    const std::vector<int>& Slots() const { return slots; }

    // Buttons, triggers and stick axes; positions and other vectors are not.
    bool IsAxisType() const { return kind == ControlKind::Button || kind == ControlKind::Axis; }

    // The value in the device's current state (x only for buttons and axes).
    Vector2 ReadVector() const;
    float ReadFloat() const { return ReadVector().x; }
    // The value the control would have in `state` (one float per slot of the device).
    Vector2 ValueIn(const std::vector<float>& state) const;
    // How far the control is actuated: |value| for buttons and axes, the length for vectors.
    float Magnitude() const { return MagnitudeIn(CurrentState()); }
    float MagnitudeIn(const std::vector<float>& state) const;
    // Whether the magnitude reaches `pressPoint`.
    bool IsPressed(float pressPoint) const { return Magnitude() >= pressPoint; }

private:
    const std::vector<float>& CurrentState() const;

    InputDevice* device;
    std::string name;
    ControlKind kind;
    std::vector<int> slots;
    std::vector<std::string> usages;
};

} // namespace Engine
