#include "framework/ui/SubmitToEventSystem.h"

#include "engine/input/ExecuteEvents.h"
#include "engine/ui/EventHandlers.h"
#include "framework/input/KorvoEventSystem.h"

namespace Korvo::UI {

bool SubmitToEventSystem(Engine::GameObject& target, const Engine::InputDevice& device,
                         const std::function<bool(Input::KorvoEventSystem&)>& accepts) {
    const std::vector<Input::KorvoEventSystem*> eventSystems = Input::KorvoEventSystem::AllEventSystems();
    for (Input::KorvoEventSystem* eventSystem : eventSystems) {
        const Engine::InputDevicePtr& bound = eventSystem->GetInputDevice();
        if (bound && bound->DeviceId() != device.DeviceId()) {
            continue;
        }
        if (!accepts(*eventSystem)) {
            continue;
        }
        Engine::BaseEventData data;
        for (Engine::ISubmitHandler* handler : target.GetComponents<Engine::ISubmitHandler>()) {
            const auto* behaviour = dynamic_cast<const Engine::Behaviour*>(handler);
            if (!behaviour || behaviour->IsActiveAndEnabled()) {
                handler->OnSubmit(data);
            }
        }
        return true;
    }
    return false;
}

} // namespace Korvo::UI
