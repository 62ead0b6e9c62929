#pragma once
// ButtonAssociation: lets one gamepad control press the button on its object without moving the
// highlight there. While its screen is shown (from AnimatingIn to AnimatingOut) a press of the
// control is delivered as a submit to the components of its object, for the first UI event
// system that is not bound to another device.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/input/InputAction.h"
#include "engine/input/InputActionMap.h"
#include "framework/ui/IScreenVisibilityChangeListener.h"

namespace Korvo::UI {

class ButtonAssociation : public Engine::Behaviour, public IScreenVisibilityChangeListener {
public:
    enum class BindableControl : std::int32_t {
        None = 0,
        FaceButtonNorth = 1,
        FaceButtonSouth = 2,
        FaceButtonEast = 3,
        FaceButtonWest = 4,
        LeftBumper = 5,
        LeftTrigger = 6,
        RightBumper = 7,
        RightTrigger = 8,
        Start = 9,
    };

    BindableControl controlAssociation = BindableControl::None;

    // The control path of `control` ("<Gamepad>/start"; empty for None). A value outside the
    // enumeration is an argument error "Unknown BindableControl: {value}".
    static std::string GetBinding(BindableControl control);

    void ToggleButtonAssociationListener(bool isListening);
    void OnScreenVisibilityDidChange(VisibilityState visibility) override;

protected:
    void OnDestroy() override;

private:
    void OnPerformed(const Engine::InputAction::CallbackContext& context);

    // The action's own map, made again when the association's path changes.
    std::unique_ptr<Engine::InputActionMap> actionMap;
    Engine::InputAction* inputAction = nullptr;
    Engine::EventToken performedSubscription;
    bool isListening = false;
};

} // namespace Korvo::UI
