#pragma once
// InputAction: a named action of an action map, driven by its bindings. A button action starts
// when a bound control moves off rest, is performed when it reaches the press point and is
// cancelled when it falls back (below three quarters of the press point, or to rest before
// being performed). A value action starts when a bound control moves, is performed on every
// change while it is off rest and is cancelled at rest; when several controls drive it, the one
// actuated most wins. A pass-through action is performed on every change of any bound control,
// with that control's value. Composite "Dpad" bindings give the vector of their parts (each
// pressed at the press point), scaled to length 1. Main thread only.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Vector2.h"
#include "engine/input/InputBinding.h"

namespace Engine {

class InputActionMap;
class InputControl;
class InputDevice;

enum class InputActionType { Button, Value, PassThrough };
enum class InputActionPhase { Disabled, Waiting, Started, Performed, Canceled };

class InputAction {
public:
    // What a callback is told; the pointers are valid during the callback only.
    struct CallbackContext {
        InputAction* action = nullptr;
        // The control that caused the change.
        InputControl* control = nullptr;
        InputActionPhase phase = InputActionPhase::Waiting;
        Vector2 value;

        float ReadValue() const { return value.x; }
        Vector2 ReadVector2() const { return value; }
    };

    // Builds the parts of a composite binding added by AddCompositeBinding.
    class CompositeSyntax {
    public:
        explicit CompositeSyntax(InputBinding& binding) : binding(&binding) {}
        CompositeSyntax& With(std::string partName, std::string path);

    private:
        InputBinding* binding;
    };

    InputAction(InputActionMap& map, std::string name, InputActionType type);
    InputAction(const InputAction&) = delete;
    InputAction& operator=(const InputAction&) = delete;

    const std::string& Name() const { return name; }
    InputActionType Type() const { return type; }
    InputActionMap& ActionMap() const { return *map; }
    const std::vector<InputBinding>& Bindings() const { return bindings; }

    void AddBinding(std::string path);
    CompositeSyntax AddCompositeBinding(std::string composite);

    // Disabled while the map is disabled, else the phase of the last change.
    InputActionPhase Phase() const;
    Vector2 ReadVector2() const { return value; }
    float ReadValue() const { return value.x; }
    // Whether `control` drives one of the bindings.
    bool IsBoundTo(const InputControl& control) const;

    Event<const CallbackContext&> started;
    Event<const CallbackContext&> performed;
    Event<const CallbackContext&> canceled;

private:
    friend class InputActionMap;

    // Re-evaluates the action after `changed` took a new value; `devices` are those that may
    // drive it.
    void OnControlChanged(InputControl& changed, const std::vector<InputDevice*>& devices, float pressPoint);
    // Back to rest, cancelling a started or performed button or value action.
    void Reset();
    // The bindings' value on `device`; `control` receives the control that gave it.
    Vector2 ValueOn(const InputDevice& device, float pressPoint, InputControl*& control, float& magnitude) const;
    Vector2 BindingValue(const InputBinding& binding, const InputDevice& device, float pressPoint, InputControl*& control,
                         float& magnitude) const;
    void Fire(InputActionPhase phase, InputControl* control);

    InputActionMap* map;
    std::string name;
    InputActionType type;
    std::vector<InputBinding> bindings;
    InputActionPhase phase = InputActionPhase::Waiting;
    Vector2 value;
};

} // namespace Engine
