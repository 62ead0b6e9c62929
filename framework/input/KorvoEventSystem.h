#pragma once
// KorvoEventSystem: a UI event system that belongs to a player (or is the fallback used while no
// player has one). It follows its player's bound device, restricts its "ActionMapUI" map to that
// device plus the pointer devices the hardware has, moves to whatever device drives its map,
// can be paused, and reports changes of its selection and of its device. Every live one is
// listed in AllEventSystems(). Main thread only.

#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/input/EventSystem.h"
#include "engine/input/InputAction.h"
#include "engine/input/InputDevice.h"

namespace Engine {
class InputActionAsset;
class InputActionMap;
} // namespace Engine

namespace Korvo::Players {
class Player;
}

namespace Korvo::Input {

class KorvoEventSystem : public Engine::EventSystem {
public:
    KorvoEventSystem();
    ~KorvoEventSystem() override;

    // Every live event system, in creation order.
    static const std::vector<KorvoEventSystem*>& AllEventSystems();

    // Fired with the newly selected object (or null), the frame after the selection changed.
    Engine::Event<Engine::GameObject*> onSelectedObjectDidChange;
    // Fired with (this, new device or none, previous device or none).
    Engine::Event<KorvoEventSystem&, const Engine::InputDevicePtr&, const Engine::InputDevicePtr&> onDeviceChanged;

    const std::shared_ptr<Players::Player>& GetPlayer() const { return player; }
    // Follows the player's bound device from now on (taking it over at once); the same player
    // (by value) changes nothing.
    void SetPlayer(std::shared_ptr<Players::Player> newPlayer);

    bool IsPaused() const { return isPaused; }
    // Pausing clears the first-selected object and the selection, and stops navigation and the
    // input module; a value equal to the current one changes nothing.
    void SetPaused(bool value);

    const Engine::InputDevicePtr& GetInputDevice() const { return inputDevice; }
    // Binds the device unless it is the bound one or the input system does not support it. A
    // null device is an argument error.
    void SetInputDevice(const Engine::InputDevicePtr& newInputDevice);
    // Unbinds, letting every device drive the map again.
    void ClearInputDevice();

    Engine::UIInputModule* CurrentInputModule() const override;
    // The "ActionMapUI" map of the input module's asset, or null.
    Engine::InputActionMap* ActionMap() const;

protected:
    // The event-system step, then the selection-change notice.
    void Update() override;

private:
    void OnPlayerDeviceChanged(const Engine::InputDevicePtr& device);
    void OnActionTriggered(const Engine::InputAction::CallbackContext& context);
    void HearActionMap();

    std::shared_ptr<Players::Player> player;
    Engine::EventToken playerDeviceSubscription;
    Engine::Ref<Engine::GameObject> selectedObjectLastFrame;
    mutable Engine::Ref<Engine::UIInputModule> inputModule;
    bool isPaused = false;
    Engine::InputDevicePtr inputDevice;
    // The map whose triggered actions are heard, kept alive with its asset until this goes.
    std::shared_ptr<Engine::InputActionAsset> heardAsset;
    Engine::InputActionMap* heardMap = nullptr;
    Engine::EventToken actionSubscription;
};

} // namespace Korvo::Input
