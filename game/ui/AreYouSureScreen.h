#pragma once
// AreYouSureScreen: the yes/no confirmation, shown for every confirmation state: the question and
// the two button labels come from the current state's keys, and the buttons call its OK and
// Cancel. A controller player finds the button the state asked for highlighted first.

#include "engine/core/Ref.h"
#include "framework/ui/KorvoButton.h"
#include "framework/ui/LabelHelper.h"
#include "game/ui/ZemloScreen.h"

namespace Zemlo::UI {

class AreYouSureScreen : public ZemloScreen {
public:
    Engine::Ref<Korvo::UI::LabelHelper> titleLabelHelper;
    Engine::Ref<Korvo::UI::LabelHelper> okLabelHelper;
    Engine::Ref<Korvo::UI::LabelHelper> cancelLabelHelper;
    Engine::Ref<Korvo::UI::KorvoButton> okButton;
    Engine::Ref<Korvo::UI::KorvoButton> cancelButton;

    // OK when the last Setup asked for it, else Cancel.
    Engine::Selectable* GetFirstSelectedButton() const override;

protected:
    void Start() override;
    void OnDestroy() override;
    // Engine::InvalidOperationError when it starts showing in a state that is no confirmation.
    void OnScreenVisibilityStateDidChange(VisibilityState visibilityState) override;

private:
    void OnYesPressed();
    void OnNoPressed();
};

} // namespace Zemlo::UI
