/*
 * Plays a script as a small state machine: BeforeFrame runs the step at next, and PlayStep either
 * calls Advance to finish it or returns so that the same step runs again next frame. framesOnStep
 * and tapArmed belong to the current step, and Advance resets both. Screenshot and quit steps only
 * record a request, which the caller collects.
 */
#include "framework/ui/InputScriptPlayer.h"

#include <string>
#include <utility>

#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "framework/ui/Screen.h"

namespace Korvo::UI {

namespace {

using Step = Input::InputScript::Step;
using Action = Input::InputScript::Action;

// Searches depth first, parents before their children. An inactive child hides its whole subtree,
// while a match that is not interactable is passed over and the search goes on below and after it.
Engine::RectTransform* FindBelow(Engine::Transform& parent, std::string_view name) {
    for (int i = 0; i < parent.ChildCount(); ++i) {
        Engine::Transform& child = parent.GetChild(i);
        if (!child.GetGameObject().ActiveInHierarchy()) {
            continue;
        }
        if (child.GetGameObject().Name() == name) {
            auto* rect = dynamic_cast<Engine::RectTransform*>(&child);
            const auto* selectable = child.GetGameObject().GetComponent<Engine::Selectable>();
            if (rect != nullptr && (selectable == nullptr || selectable->IsInteractable())) {
                return rect;
            }
        }
        if (Engine::RectTransform* found = FindBelow(child, name)) {
            return found;
        }
    }
    return nullptr;
}

} // namespace

InputScriptPlayer::InputScriptPlayer(Input::InputScript script) : script(std::move(script)) {}

Engine::RectTransform* InputScriptPlayer::FindShownControl(std::string_view name) {
    for (Screen* screen : Screen::GetAllScreens()) {
        if (!screen->IsScreenInputAllowed()) {
            continue;
        }
        if (Engine::RectTransform* found = FindBelow(screen->GetTransform(), name)) {
            return found;
        }
    }
    return nullptr;
}

void InputScriptPlayer::BeforeFrame() {
    if (!IsFinished()) {
        PlayStep(script.Steps()[next]);
    }
}

// Clears the request as it hands it out. A request not collected before the next screenshot step
// is replaced by the later one.
std::optional<std::filesystem::path> InputScriptPlayer::TakeScreenshotRequest() { return std::exchange(screenshotRequest, std::nullopt); }

void InputScriptPlayer::Advance() {
    ++next;
    framesOnStep = 0;
    tapArmed = false;
}

void InputScriptPlayer::PlayStep(const Step& step) {
    const std::string where = script.SourceName() + ":" + std::to_string(step.line) + ": ";
    switch (step.action) {
    case Action::Wait:
        // With frames = 3 the count goes 1, 2, 3 and the third call advances; 0 and 1 both take
        // one frame.
        if (++framesOnStep >= step.frames) {
            Advance();
        }
        return;
    case Action::Key:
    case Action::Pad: {
        // A reference, so that a device added below is stored in the member and reused by later
        // steps.
        Engine::InputDevicePtr& device = step.action == Action::Key ? keyboard : pad;
        if (!device) {
            device = step.action == Action::Key ? input.AddKeyboard() : input.AddGamepad(Engine::ControllerFamily::XInput);
        }
        try {
            input.Click(device, step.argument);
        } catch (const Engine::ArgumentError& e) {
            // Puts the script's name and line in front of the device's message.
            throw Engine::Exception(where + e.what());
        }
        Advance();
        return;
    }
    case Action::Tap: {
        Engine::RectTransform* control = FindShownControl(step.argument);
        if (control == nullptr) {
            // A control that vanishes after being seen must be found again in two frames running
            // before it is tapped.
            tapArmed = false;
            if (++framesOnStep > Input::InputScript::TapWaitFrames) {
                throw Engine::Exception(where + "no control called '" + step.argument + "' was shown within " +
                                        std::to_string(Input::InputScript::TapWaitFrames) + " frames");
            }
            return;
        }
        // A screen takes presses from the frame after it shows.
        if (!tapArmed) {
            tapArmed = true;
            // The arming frame counts toward the limit too, so a control that keeps flickering in
            // and out cannot stall the script forever.
            ++framesOnStep;
            return;
        }
        if (!touchscreen) {
            touchscreen = input.AddTouchscreen();
        }
        // Corners 0 and 2 are taken as diagonal opposites, so their midpoint is the centre: (100,
        // 40) and (300, 100) give (200, 70).
        const auto corners = control->GetWorldCorners();
        input.Tap(touchscreen, {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2});
        Advance();
        return;
    }
    case Action::Screenshot:
        screenshotRequest = step.argument;
        Advance();
        return;
    case Action::Quit:
        quitRequested = true;
        Advance();
        return;
    }
}

} // namespace Korvo::UI
