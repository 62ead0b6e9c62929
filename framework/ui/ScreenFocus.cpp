// The controller focus of a screen: which button each UI event system highlights while the
// screen is shown, remembered across visits, following device changes and direction input.

#include <algorithm>

#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputActionMap.h"
#include "engine/input/InputControl.h"
#include "engine/input/UIInputModule.h"
#include "framework/core/Systems.h"
#include "framework/input/InputSystem.h"
#include "framework/input/KorvoEventSystem.h"
#include "framework/ui/Screen.h"

namespace Korvo::UI {

namespace {

bool IsSupported(const Engine::InputDevice* device) {
    const Input::InputSystem* inputSystem = Systems::Get<Input::InputSystem>();
    return device && inputSystem && inputSystem->IsDeviceSupported(device);
}

} // namespace

bool Screen::IsChildButton(const Engine::Selectable* selectable) const {
    return std::any_of(childButtons.begin(), childButtons.end(),
                       [selectable](const Engine::Ref<Engine::Selectable>& b) { return b.Get() == selectable; });
}

void Screen::SelectFirstButtonsAndFollowEventSystems() {
    StopFollowingEventSystems();
    // A copy: selection handlers run while the list is walked.
    const std::vector<Input::KorvoEventSystem*> eventSystems = Input::KorvoEventSystem::AllEventSystems();
    for (Input::KorvoEventSystem* eventSystem : eventSystems) {
        SelectFirstSelectedButton(*eventSystem);
        FollowedEventSystem followed;
        followed.eventSystem = eventSystem;
        followed.deviceChanged = eventSystem->onDeviceChanged.Add(
            [this](Input::KorvoEventSystem& system, const Engine::InputDevicePtr& device, const Engine::InputDevicePtr& previous) {
                OnEventSystemDeviceChanged(system, device, previous);
            });
        Engine::UIInputModule* module = eventSystem->CurrentInputModule();
        Engine::InputActionMap* map = eventSystem->ActionMap();
        Engine::InputAction* navigate = map ? map->FindAction("Navigate") : nullptr;
        if (!module || !navigate) {
            eventSystem->onDeviceChanged.Remove(followed.deviceChanged);
            throw Engine::InvalidOperationError("The UI input module of event system " + eventSystem->GetGameObject().Name() +
                                                " has no action map \"ActionMapUI\" with an action \"Navigate\"");
        }
        followed.navigateAsset = module->ActionsAsset();
        followed.navigate = navigate;
        followed.navigatePerformed =
            navigate->performed.Add([this](const Engine::InputAction::CallbackContext& context) { OnNavigateAction(context); });
        followedEventSystems.push_back(std::move(followed));
    }
}

void Screen::RememberSelectionsAndStopFollowing() {
    for (Input::KorvoEventSystem* eventSystem : Input::KorvoEventSystem::AllEventSystems()) {
        if (eventSystem->IsPaused()) {
            continue;
        }
        Engine::GameObject* selected = eventSystem->CurrentSelectedGameObject();
        Engine::Selectable* selectable = selected ? selected->GetComponent<Engine::Selectable>() : nullptr;
        if (selectable && IsChildButton(selectable)) {
            if (!rememberButtonSelectionAcrossScreens) {
                lastSelectedButton[eventSystem->InstanceId()] = nullptr;
            } else if (std::none_of(buttonsToExcludeFromBeingRemembered.begin(), buttonsToExcludeFromBeingRemembered.end(),
                                    [selectable](const Engine::Ref<Engine::Selectable>& b) { return b.Get() == selectable; })) {
                lastSelectedButton[eventSystem->InstanceId()] = selectable;
            }
            eventSystem->SetFirstSelectedGameObject(nullptr);
            eventSystem->SetSelectedGameObject(nullptr);
        } else {
            lastSelectedButton[eventSystem->InstanceId()] = nullptr;
        }
    }
    StopFollowingEventSystems();
}

void Screen::StopFollowingEventSystems() {
    for (FollowedEventSystem& followed : followedEventSystems) {
        if (Input::KorvoEventSystem* eventSystem = followed.eventSystem.Get()) {
            eventSystem->onDeviceChanged.Remove(followed.deviceChanged);
        }
        if (followed.navigate) {
            followed.navigate->performed.Remove(followed.navigatePerformed);
        }
    }
    followedEventSystems.clear();
}

void Screen::SelectFirstSelectedButton(Input::KorvoEventSystem& eventSystem) {
    Engine::Selectable* target = GetFirstSelectedButton();
    if (!target || eventSystem.IsPaused()) {
        return;
    }
    const Engine::InputDevicePtr& device = eventSystem.GetInputDevice();
    if (!IsSupported(device.get())) {
        return;
    }
    if (rememberButtonSelectionAcrossScreens) {
        auto remembered = lastSelectedButton.find(eventSystem.InstanceId());
        if (remembered != lastSelectedButton.end() && remembered->second) {
            target = remembered->second.Get();
        }
    }
    eventSystem.SetSelectedGameObject(nullptr);
    eventSystem.SetFirstSelectedGameObject(&target->GetGameObject());
    const Engine::DeviceClass deviceClass = device->Class();
    if (deviceClass == Engine::DeviceClass::Touchscreen || deviceClass == Engine::DeviceClass::Mouse) {
        return; // pointer players get no highlight
    }
    eventSystem.SetSelectedGameObject(&target->GetGameObject());
}

void Screen::OnEventSystemDeviceChanged(Input::KorvoEventSystem& eventSystem, const Engine::InputDevicePtr& inputDevice,
                                        const Engine::InputDevicePtr& previousInputDevice) {
    if (IsSupported(inputDevice.get()) && !IsSupported(previousInputDevice.get())) {
        SelectFirstSelectedButton(eventSystem);
    } else if (inputDevice && inputDevice->Class() == Engine::DeviceClass::Mouse) {
        eventSystem.SetSelectedGameObject(nullptr);
    }
}

void Screen::OnNavigateAction(const Engine::InputAction::CallbackContext& context) {
    if (!context.control) {
        return;
    }
    const Engine::InputDevice& device = context.control->Device();
    const std::vector<Input::KorvoEventSystem*> eventSystems = Input::KorvoEventSystem::AllEventSystems();
    for (Input::KorvoEventSystem* eventSystem : eventSystems) {
        if (eventSystem->CurrentSelectedGameObject()) {
            continue;
        }
        const Engine::InputActionMap* map = eventSystem->ActionMap();
        if (!map || !map->Devices()) {
            continue;
        }
        const auto& devices = *map->Devices();
        if (std::any_of(devices.begin(), devices.end(), [&device](const Engine::InputDevicePtr& d) { return d.get() == &device; })) {
            SelectFirstSelectedButton(*eventSystem);
        }
    }
}

} // namespace Korvo::UI
