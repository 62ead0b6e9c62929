#pragma once
// HeadlessScreens: a running game's screens seen and touched as a player would, without a window:
// a frame renderer (over the null renderer, or an offscreen SDL one where pixels are wanted) that
// the pointer's hit tests ask, and the headless input driver with a touchscreen for taps. Both
// hook into the current runtime, so a new run wants new ones (see RealGame::Restart).

#include <functional>
#include <memory>
#include <stdexcept>
#include <utility>

#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector2Int.h"
#include "engine/input/HeadlessInput.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/SdlRenderer.h"
#include "framework/ui/Screen.h"

class HeadlessScreens {
public:
    // `step` runs the game that many frames; `drawn` draws with the offscreen SDL renderer.
    HeadlessScreens(std::function<void(int)> step, Engine::Vector2Int size, bool drawn = false) : step(std::move(step)) {
        if (drawn) {
            renderer = Engine::SdlRenderer::Offscreen(size);
        } else {
            auto null = std::make_unique<Engine::NullRenderer>(size);
            nullRenderer = null.get();
            renderer = std::move(null);
        }
        frames = std::make_unique<Engine::FrameRenderer>(*renderer);
    }
    ~HeadlessScreens() {
        touchscreen = nullptr;
        input.reset();
        frames.reset();
    }
    HeadlessScreens(const HeadlessScreens&) = delete;
    HeadlessScreens& operator=(const HeadlessScreens&) = delete;

    // The screen of that type, shown or not, or null.
    template <class T>
    static T* Find() {
        for (Korvo::UI::Screen* screen : Korvo::UI::Screen::GetAllScreens()) {
            if (auto* found = dynamic_cast<T*>(screen)) {
                return found;
            }
        }
        return nullptr;
    }
    // The screen of that type once it has finished arriving, or null.
    template <class T>
    static T* FindVisible() {
        T* screen = Find<T>();
        return screen != nullptr && screen->GetVisibilityState() == Korvo::UI::VisibilityState::Visible ? screen : nullptr;
    }

    // The middle of a UI object's rect on the screen.
    static Engine::Vector2 MiddleOf(Engine::Transform& object) {
        const auto corners = static_cast<Engine::RectTransform&>(object).GetWorldCorners();
        return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    }

    // The input driver, made on first use (after the runtime it drives).
    Engine::HeadlessInput& Input() {
        if (!input) {
            input = std::make_unique<Engine::HeadlessInput>();
        }
        return *input;
    }
    // The touchscreen that taps use, added on first use.
    const Engine::InputDevicePtr& Touchscreen() {
        if (!touchscreen) {
            touchscreen = Input().AddTouchscreen();
        }
        return touchscreen;
    }
    // A tap at a screen position (pixels from the bottom-left), then `settleFrames` frames for the
    // press to land.
    void TapAt(Engine::Vector2 position, int settleFrames = 3) {
        Input().Tap(Touchscreen(), position);
        step(settleFrames);
    }
    // A tap on the middle of a UI object.
    void Tap(Engine::Transform& object, int settleFrames = 3) { TapAt(MiddleOf(object), settleFrames); }

    Engine::Renderer& Renderer() { return *renderer; }
    // A new window size, as when the player resizes the window; only without drawing.
    void Resize(Engine::Vector2Int size) {
        if (nullRenderer == nullptr) {
            throw std::logic_error("the offscreen renderer keeps its size");
        }
        nullRenderer->SetOutputSize(size);
    }
    Engine::Vector2Int Size() const { return renderer->OutputSize(); }
    Engine::FrameRenderer& Frames() { return *frames; }

private:
    std::function<void(int)> step;
    std::unique_ptr<Engine::Renderer> renderer;
    Engine::NullRenderer* nullRenderer = nullptr;
    std::unique_ptr<Engine::FrameRenderer> frames;
    std::unique_ptr<Engine::HeadlessInput> input;
    Engine::InputDevicePtr touchscreen;
};
