#pragma once
// InputEvent: one event the input manager delivers for a device. A state event carries the whole
// new state (one float per slot), a delta-state event only some slots; other kinds (text input,
// for one) carry none and change no control.

#include <utility>
#include <vector>

namespace Engine {

enum class InputEventType { State, DeltaState, Text };

struct InputEvent {
    InputEventType type = InputEventType::DeltaState;
    int deviceId = 0;
    // State: every slot in order. DeltaState: (slot, value) pairs.
    std::vector<float> state;
    std::vector<std::pair<int, float>> delta;

    // The device state after the event, from the state before it.
    std::vector<float> Apply(const std::vector<float>& before) const;
};

} // namespace Engine
