#include "framework/input/KorvoEventSystem.h"

#include <algorithm>
#include <utility>

#include "engine/core/Exceptions.h"
#include "engine/input/InputActionMap.h"
#include "engine/input/InputControl.h"
#include "engine/input/InputManager.h"
#include "engine/input/UIInputModule.h"
#include "framework/input/InputSystem.h"
#include "framework/platform/Hardware.h"
#include "framework/platform/PlatformSystem.h"
#include "framework/players/ActionMapUI.h"
#include "framework/players/Player.h"

namespace Korvo::Input {

namespace {

std::vector<KorvoEventSystem*>& Live() {
    static std::vector<KorvoEventSystem*> live;
    return live;
}

} // namespace

const std::vector<KorvoEventSystem*>& KorvoEventSystem::AllEventSystems() { return Live(); }

KorvoEventSystem::KorvoEventSystem() { Live().push_back(this); }

KorvoEventSystem::~KorvoEventSystem() {
    std::erase(Live(), this);
    if (player) {
        player->input->onInputDeviceChanged.Remove(playerDeviceSubscription);
    }
    if (heardMap) {
        heardMap->onActionTriggered.Remove(actionSubscription);
    }
}

Engine::UIInputModule* KorvoEventSystem::CurrentInputModule() const {
    if (!inputModule) {
        inputModule = GetComponent<Engine::UIInputModule>();
    }
    return inputModule.Get();
}

Engine::InputActionMap* KorvoEventSystem::ActionMap() const {
    const Engine::UIInputModule* module = CurrentInputModule();
    return module && module->ActionsAsset() ? module->ActionsAsset()->FindActionMap(Players::ActionMapUI::Name) : nullptr;
}

void KorvoEventSystem::SetPlayer(std::shared_ptr<Players::Player> newPlayer) {
    if (Players::Player::AreEqual(player.get(), newPlayer.get())) {
        return;
    }
    if (player) {
        player->input->onInputDeviceChanged.Remove(playerDeviceSubscription);
        playerDeviceSubscription = {};
    }
    player = std::move(newPlayer);
    if (!player) {
        return;
    }
    if (const Engine::InputDevicePtr& bound = player->input->GetInputDevice()) {
        SetInputDevice(bound);
    }
    playerDeviceSubscription =
        player->input->onInputDeviceChanged.Add([this](const Engine::InputDevicePtr& device) { OnPlayerDeviceChanged(device); });
}

void KorvoEventSystem::OnPlayerDeviceChanged(const Engine::InputDevicePtr& device) {
    if (device) {
        SetInputDevice(device);
    } else {
        ClearInputDevice();
    }
}

void KorvoEventSystem::SetPaused(bool value) {
    if (value == isPaused) {
        return;
    }
    isPaused = value;
    if (isPaused) {
        SetFirstSelectedGameObject(nullptr);
        SetSelectedGameObject(nullptr);
    }
    sendNavigationEvents = !isPaused;
    if (Engine::UIInputModule* module = CurrentInputModule()) {
        module->SetEnabled(!isPaused);
    }
}

void KorvoEventSystem::SetInputDevice(const Engine::InputDevicePtr& newInputDevice) {
    if (!newInputDevice) {
        throw Engine::ArgumentNullError("newInputDevice cannot be null!");
    }
    const InputSystem* inputSystem = Systems::Get<InputSystem>();
    if ((inputDevice && inputDevice->DeviceId() == newInputDevice->DeviceId()) || !inputSystem ||
        !inputSystem->IsDeviceSupported(newInputDevice.get())) {
        return;
    }
    Engine::InputDevicePtr previous = std::exchange(inputDevice, newInputDevice);
    if (Engine::InputActionMap* map = ActionMap()) {
        std::vector<Engine::InputDevicePtr> devices{newInputDevice};
        const PlatformSystem* platform = Systems::Get<PlatformSystem>();
        const Hardware* hardware = platform ? platform->hardware.get() : nullptr;
        const Engine::InputManager& manager = Engine::InputManager::Current();
        if (hardware && hardware->IsMouseInputSupported()) {
            if (Engine::InputDevicePtr mouse = manager.CurrentDevice(Engine::DeviceClass::Mouse)) {
                devices.push_back(std::move(mouse));
            }
        }
        if (hardware && hardware->IsTouchInputSupported()) {
            if (Engine::InputDevicePtr touch = manager.CurrentDevice(Engine::DeviceClass::Touchscreen)) {
                devices.push_back(std::move(touch));
            }
        }
        map->SetDevices(std::move(devices));
    }
    HearActionMap();
    const Engine::InputDevicePtr bound = inputDevice;
    onDeviceChanged.Invoke(*this, bound, previous);
}

void KorvoEventSystem::ClearInputDevice() {
    if (!inputDevice) {
        return;
    }
    Engine::InputDevicePtr previous = std::exchange(inputDevice, nullptr);
    if (Engine::InputActionMap* map = ActionMap()) {
        map->ClearDevices();
    }
    onDeviceChanged.Invoke(*this, nullptr, previous);
}

void KorvoEventSystem::HearActionMap() {
    Engine::InputActionMap* map = ActionMap();
    if (!map || map == heardMap) {
        return;
    }
    if (heardMap) {
        heardMap->onActionTriggered.Remove(actionSubscription);
    }
    heardAsset = CurrentInputModule()->ActionsAsset();
    actionSubscription = map->onActionTriggered.Add([this](const Engine::InputAction::CallbackContext& context) { OnActionTriggered(context); });
    heardMap = map;
}

void KorvoEventSystem::OnActionTriggered(const Engine::InputAction::CallbackContext& context) {
    if (context.control && (!inputDevice || context.control->Device().DeviceId() != inputDevice->DeviceId())) {
        SetInputDevice(context.control->Device().shared_from_this());
    }
}

void KorvoEventSystem::Update() {
    EventSystem::Update();
    Engine::GameObject* selected = CurrentSelectedGameObject();
    if (selected != selectedObjectLastFrame.Get()) {
        onSelectedObjectDidChange.Invoke(selected);
    }
    selectedObjectLastFrame = selected;
}

} // namespace Korvo::Input
