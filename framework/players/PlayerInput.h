#pragma once
// PlayerInput: a player's input binding, at most one device: the device the player last used,
// picked up from the input system's any-button notice and dropped when it disconnects. With one
// local player (and hot-swapping on) a press on another supported device moves the binding there;
// with several, a press binds only a device no other player holds. Main thread only.

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/input/InputDevice.h"
#include "framework/players/PlayerModule.h"

namespace Engine {
class InputControl;
}

namespace Korvo::Input {
class InputSystem;
class KorvoEventSystem;
} // namespace Korvo::Input

namespace Korvo::Players {

class PlayerInput : public PlayerModule {
public:
    // Whether a single player may switch to another device by using it.
    static inline bool IsDeviceHotswappingActive = true;
    // Fired with (player, new device or none) after any player's binding changed.
    static inline Engine::Event<Player&, const Engine::InputDevicePtr&> OnAnyPlayerInputDeviceChanged;

    explicit PlayerInput(Player& parent) : PlayerModule(parent) {}

    // Hears the input system's disconnect, connect and any-button notices (when it exists).
    void Setup() override;
    void Cleanup() override;

    const Engine::InputDevicePtr& GetInputDevice() const { return inputDevice; }
    bool HasInputDevice() const { return inputDevice != nullptr; }
    // Binds the device and fires both notices, unless the bound device has its id. A null device
    // is an argument error.
    void SetInputDevice(const Engine::InputDevicePtr& newDevice);
    // Unbinds and fires both notices with none (also when nothing was bound).
    void ClearInputDevice();

    // Fired with the new device or none.
    Engine::Event<const Engine::InputDevicePtr&> onInputDeviceChanged;
    // The player's UI event system.
    Engine::Ref<Input::KorvoEventSystem> eventSystem;

private:
    void OnControllerDisconnected(const Engine::InputDevicePtr& device);
    void OnControllerConnected(const Engine::InputDevicePtr& device);
    void OnAnyDeviceAnyButtonPressed(Engine::InputControl* control);

    Engine::InputDevicePtr inputDevice;
    Input::InputSystem* inputSystem = nullptr;
};

} // namespace Korvo::Players
