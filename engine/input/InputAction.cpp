#include "engine/input/InputAction.h"

#include <cmath>
#include <utility>

#include "engine/input/InputActionMap.h"
#include "engine/input/InputControl.h"
#include "engine/input/InputControlPath.h"
#include "engine/input/InputDevice.h"

namespace Engine {

namespace {

float MagnitudeOf(const InputControl& control, Vector2 value) {
    return control.IsAxisType() ? std::fabs(value.x) : value.Magnitude();
}

} // namespace

InputAction::CompositeSyntax& InputAction::CompositeSyntax::With(std::string partName, std::string path) {
    binding->parts.push_back({std::move(partName), std::move(path)});
    return *this;
}

InputAction::InputAction(InputActionMap& map, std::string name, InputActionType type)
    : map(&map), name(std::move(name)), type(type) {}

void InputAction::AddBinding(std::string path) { bindings.push_back(InputBinding{std::move(path), false, {}}); }

InputAction::CompositeSyntax InputAction::AddCompositeBinding(std::string composite) {
    bindings.push_back(InputBinding{std::move(composite), true, {}});
    return CompositeSyntax(bindings.back());
}

InputActionPhase InputAction::Phase() const { return map->Enabled() ? phase : InputActionPhase::Disabled; }

bool InputAction::IsBoundTo(const InputControl& control) const {
    for (const InputBinding& binding : bindings) {
        if (!binding.isComposite && InputControlPath::Matches(binding.path, control)) {
            return true;
        }
        for (const InputBinding::Part& part : binding.parts) {
            if (InputControlPath::Matches(part.path, control)) {
                return true;
            }
        }
    }
    return false;
}

Vector2 InputAction::BindingValue(const InputBinding& binding, const InputDevice& device, float pressPoint,
                                  InputControl*& control, float& magnitude) const {
    control = nullptr;
    magnitude = 0;
    if (!binding.isComposite) {
        Vector2 best;
        for (InputControl* candidate : InputControlPath::Resolve(binding.path, device)) {
            const Vector2 v = candidate->ReadVector();
            const float m = MagnitudeOf(*candidate, v);
            if (!control || m > magnitude) {
                control = candidate;
                magnitude = m;
                best = v;
            }
        }
        return best;
    }
    // "Dpad": each part pressed at the press point; the sum of their directions, unit length.
    Vector2 sum;
    for (const InputBinding::Part& part : binding.parts) {
        for (InputControl* candidate : InputControlPath::Resolve(part.path, device)) {
            if (!control) {
                control = candidate;
            }
            if (!candidate->IsPressed(pressPoint)) {
                continue;
            }
            if (part.name == "Up") {
                sum.y = 1;
            } else if (part.name == "Down") {
                sum.y = sum.y > 0 ? 0 : -1;
            } else if (part.name == "Left") {
                sum.x = sum.x > 0 ? 0 : -1;
            } else if (part.name == "Right") {
                sum.x = 1;
            }
        }
    }
    const Vector2 direction = sum.Normalized();
    magnitude = direction.Magnitude();
    return direction;
}

Vector2 InputAction::ValueOn(const InputDevice& device, float pressPoint, InputControl*& control, float& magnitude) const {
    Vector2 best;
    control = nullptr;
    magnitude = 0;
    for (const InputBinding& binding : bindings) {
        InputControl* bindingControl = nullptr;
        float m = 0;
        const Vector2 v = BindingValue(binding, device, pressPoint, bindingControl, m);
        if (bindingControl && (!control || m > magnitude)) {
            control = bindingControl;
            magnitude = m;
            best = v;
        }
    }
    return best;
}

void InputAction::OnControlChanged(InputControl& changed, const std::vector<InputDevice*>& devices, float pressPoint) {
    if (type == InputActionType::PassThrough) {
        for (const InputBinding& binding : bindings) {
            if (!binding.isComposite && InputControlPath::Matches(binding.path, changed)) {
                value = changed.ReadVector();
                Fire(InputActionPhase::Performed, &changed);
                return;
            }
        }
        return;
    }
    // The most actuated control over every device that may drive the action.
    InputControl* control = nullptr;
    float magnitude = 0;
    Vector2 newValue;
    for (InputDevice* device : devices) {
        InputControl* deviceControl = nullptr;
        float m = 0;
        const Vector2 v = ValueOn(*device, pressPoint, deviceControl, m);
        if (deviceControl && (!control || m > magnitude || (m == magnitude && device == &changed.Device()))) {
            control = deviceControl;
            magnitude = m;
            newValue = v;
        }
    }
    if (!control) {
        return;
    }
    const Vector2 previous = value;
    value = newValue;
    if (type == InputActionType::Button) {
        if (magnitude >= pressPoint) {
            if (phase == InputActionPhase::Waiting) {
                Fire(InputActionPhase::Started, control);
            }
            if (phase != InputActionPhase::Performed) {
                Fire(InputActionPhase::Performed, control);
            }
        } else if (magnitude > 0) {
            if (phase == InputActionPhase::Waiting) {
                Fire(InputActionPhase::Started, control);
            } else if (phase == InputActionPhase::Performed && magnitude < pressPoint * 0.75f) {
                Fire(InputActionPhase::Canceled, control);
                phase = InputActionPhase::Waiting;
            }
        } else if (phase != InputActionPhase::Waiting) {
            Fire(InputActionPhase::Canceled, control);
            phase = InputActionPhase::Waiting;
        }
        return;
    }
    if (magnitude > 0) {
        if (phase == InputActionPhase::Waiting) {
            Fire(InputActionPhase::Started, control);
        }
        if (previous.x != value.x || previous.y != value.y || phase == InputActionPhase::Started) {
            Fire(InputActionPhase::Performed, control);
        }
    } else if (phase != InputActionPhase::Waiting) {
        Fire(InputActionPhase::Canceled, control);
        phase = InputActionPhase::Waiting;
    }
}

void InputAction::Reset() {
    // A pass-through action holds nothing between changes, so there is nothing to cancel.
    if (type != InputActionType::PassThrough && (phase == InputActionPhase::Started || phase == InputActionPhase::Performed)) {
        value = {};
        Fire(InputActionPhase::Canceled, nullptr);
    }
    phase = InputActionPhase::Waiting;
    value = {};
}

void InputAction::Fire(InputActionPhase newPhase, InputControl* control) {
    phase = newPhase;
    const CallbackContext context{this, control, newPhase, value};
    switch (newPhase) {
    case InputActionPhase::Started:
        started.Invoke(context);
        break;
    case InputActionPhase::Performed:
        performed.Invoke(context);
        break;
    case InputActionPhase::Canceled:
        canceled.Invoke(context);
        break;
    default:
        return;
    }
    map->onActionTriggered.Invoke(context);
}

} // namespace Engine
