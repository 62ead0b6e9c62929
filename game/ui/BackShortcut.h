#pragma once
// BackShortcut: Escape (and a controller's Back or Cancel) presses the button on this object
// while its screen is shown and accepts input, so every screen's way back is also a key. The
// screen must have accepted input in the frame before too, with the UI event systems sending
// their events: a press that closes something shown over the screen (the game service's own
// screens hold the events back while open) does not also take the screen back.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "framework/ui/IScreenVisibilityChangeListener.h"
#include "game/util/UIActionListener.h"

namespace Engine {
class Button;
}
namespace Korvo::UI {
class Screen;
}

namespace Zemlo::UI {

class BackShortcut : public Engine::Behaviour, public Korvo::UI::IScreenVisibilityChangeListener {
public:
    BackShortcut();

    void OnScreenVisibilityDidChange(Korvo::UI::VisibilityState visibility) override;

protected:
    void Awake() override;
    // Notes whether the screen accepts input, for the next frame's presses.
    void Update() override;
    void OnDestroy() override;

private:
    // Whether it pressed the button.
    bool OnCancel();

    Engine::Ref<Korvo::UI::Screen> screen;
    UIActionListener cancel;
    bool wasInputAllowed = false;
};

} // namespace Zemlo::UI
