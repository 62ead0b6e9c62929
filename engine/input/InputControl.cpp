/*
 * Computes a control's value and actuation from the float slots of its device. A control holds
 * slot indices, not values, so several controls can read the same slots, and ValueIn works on the
 * current state or on another array laid out the same way.
 */
#include "engine/input/InputControl.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/input/InputDevice.h"

namespace Engine {

InputControl::InputControl(InputDevice& device, std::string name, ControlKind kind, std::vector<int> slots,
                           std::vector<std::string> usages)
    : device(&device), name(std::move(name)), kind(kind), slots(std::move(slots)), usages(std::move(usages)) {}

std::string InputControl::Path() const { return "/" + device->Layout() + "/" + name; }

bool InputControl::HasUsage(std::string_view usage) const {
    return std::find(usages.begin(), usages.end(), usage) != usages.end();
}

const std::vector<float>& InputControl::CurrentState() const { return device->State(); }

Vector2 InputControl::ReadVector() const { return ValueIn(CurrentState()); }

Vector2 InputControl::ValueIn(const std::vector<float>& state) const {
    // Both lookups are checked: too few slots for the kind, or a state too short for a slot,
    // throws std::out_of_range.
    auto at = [&](std::size_t i) { return state.at(static_cast<std::size_t>(slots.at(i))); };
    switch (kind) {
    case ControlKind::Button:
    case ControlKind::Axis:
        return {at(0), 0};
    case ControlKind::Vector2:
        return {at(0), at(1)};
    case ControlKind::Dpad:
        // Slots run up, down, left, right: right alone gives (1, 0), and opposite directions held
        // together cancel out.
        return {at(3) - at(2), at(0) - at(1)};
    }
    return {};
}

float InputControl::MagnitudeIn(const std::vector<float>& state) const {
    const Vector2 value = ValueIn(state);
    return IsAxisType() ? std::fabs(value.x) : value.Magnitude();
}

} // namespace Engine
