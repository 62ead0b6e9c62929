#pragma once
// SdlInputDriver: the desktop's devices from SDL: the keyboard, the mouse, touch screens and game
// controllers (SDL's game-controller layer, with its mapping database and SDL_GAMECONTROLLERCONFIG),
// fed to the current input manager every frame. Controllers keep their device id when they are
// unplugged and plugged in again; their family comes from SDL's controller type; rumble and the
// light bar go to the hardware where it has them. Positions are window pixels from the
// bottom-left, the space hit tests use. With `mouseAsTouch` the mouse is no device of its own: its
// left button and movement are one finger on a touch screen (the phone-shaped window). Main
// thread only; the window's own events stay with the window.

#include <map>
#include <memory>
#include <vector>

#include "engine/input/InputDevice.h"

union SDL_Event;

namespace Engine {

namespace Detail {
class SdlLibrary;
}

class InputManager;

class SdlInputDriver {
public:
    // Starts SDL's controller subsystem and adds the keyboard, and the mouse or the touch screen
    // standing in for it. A failure raises Engine::Exception.
    explicit SdlInputDriver(bool mouseAsTouch);
    ~SdlInputDriver();
    SdlInputDriver(const SdlInputDriver&) = delete;
    SdlInputDriver& operator=(const SdlInputDriver&) = delete;

    // Turns one SDL event into device changes and queued input events (events that are not
    // input are ignored).
    void Handle(const SDL_Event& event);

private:
    class Controller;

    // Takes SDL's pending input events (run before the manager delivers the frame's events).
    void Poll();
    void OpenController(int joystickIndex);
    void CloseController(int instanceId);
    void Queue(const InputDevicePtr& device, std::vector<std::pair<int, float>> delta);
    void QueueControl(const InputDevicePtr& device, const char* control, float value);
    void QueueVector(const InputDevicePtr& device, const char* control, Vector2 value);
    void QueueFinger(int finger, bool down, Vector2 position);
    int FingerSlot(long long fingerId, bool allocate);
    const InputDevicePtr& Touchscreen();

    std::unique_ptr<Detail::SdlLibrary> sdl;
    std::shared_ptr<InputManager> manager;
    bool mouseAsTouch;
    InputDevicePtr keyboard;
    InputDevicePtr mouse;
    InputDevicePtr touchscreen;
    // Per finger slot: the SDL finger on it and where it is.
    std::vector<long long> fingers;
    std::vector<Vector2> fingerPositions;
    std::map<int, std::shared_ptr<Controller>> controllers; // by joystick instance id
    std::vector<std::shared_ptr<Controller>> unplugged;
};

} // namespace Engine
