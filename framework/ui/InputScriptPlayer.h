#pragma once
// InputScriptPlayer: plays an InputScript into the running game through the headless input
// driver (its own keyboard, controller and touch screen, added when a step first needs them).
// Call BeforeFrame once before each frame's step. A control that never shows, or a key or
// button the device lacks, raises an Engine::Exception naming the script's line.

#include <cstddef>
#include <filesystem>
#include <optional>

#include "engine/input/HeadlessInput.h"
#include "engine/input/InputDevice.h"
#include "framework/input/InputScript.h"

namespace Engine {
class RectTransform;
}

namespace Korvo::UI {

class InputScriptPlayer {
public:
    // Needs the running game's input manager.
    explicit InputScriptPlayer(Input::InputScript script);

    // Plays the step due before this frame: a key, a button, a tap, a screenshot request, the
    // quit, or one frame of a wait or of waiting for a control. Each step takes a frame at least.
    void BeforeFrame();
    // The file the frame about to be drawn goes to, once per screenshot step.
    std::optional<std::filesystem::path> TakeScreenshotRequest();
    bool IsFinished() const { return next >= script.Steps().size(); }
    bool IsQuitRequested() const { return quitRequested; }

    // The control called `name` below a shown screen that takes input, active and, if it is a
    // selectable, interactable; the first found in the screens' order.
    static Engine::RectTransform* FindShownControl(std::string_view name);

private:
    void PlayStep(const Input::InputScript::Step& step);
    void Advance();

    Input::InputScript script;
    std::size_t next = 0;
    // Frames spent on the current step.
    int framesOnStep = 0;
    // A tap's control was found last frame; it is tapped if it is still there.
    bool tapArmed = false;
    bool quitRequested = false;
    std::optional<std::filesystem::path> screenshotRequest;
    Engine::HeadlessInput input;
    Engine::InputDevicePtr keyboard;
    Engine::InputDevicePtr pad;
    Engine::InputDevicePtr touchscreen;
};

} // namespace Korvo::UI
