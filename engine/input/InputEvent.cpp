/*
 * Computes the slot values that follow an event without touching the device, so a caller can
 * compare them with the old ones before storing them.
 */
#include "engine/input/InputEvent.h"

namespace Engine {

std::vector<float> InputEvent::Apply(const std::vector<float>& before) const {
    switch (type) {
    case InputEventType::State:
        return state.size() == before.size() ? state : before;
    case InputEventType::DeltaState: {
        std::vector<float> after = before;
        for (const auto& [slot, value] : delta) {
            // Slots outside the device's range are skipped, and the other pairs still apply.
            if (slot >= 0 && static_cast<std::size_t>(slot) < after.size()) {
                after[static_cast<std::size_t>(slot)] = value;
            }
        }
        return after;
    }
    case InputEventType::Text:
        break;
    }
    return before;
}

} // namespace Engine
