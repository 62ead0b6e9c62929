#pragma once
// BackShortcut: Escape (and a controller's Back or Cancel) presses the button on this object
// while its screen is shown and accepts input, so every screen's way back is also a key.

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
    void OnDestroy() override;

private:
    // Whether it pressed the button.
    bool OnCancel();

    Engine::Ref<Korvo::UI::Screen> screen;
    UIActionListener cancel;
};

} // namespace Zemlo::UI
