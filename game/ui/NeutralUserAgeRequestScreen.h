#pragma once
// NeutralUserAgeRequestScreen: the age question. The scroller offers the ages 0 to 99, starting
// at 0 on every visit; Confirm is ignored while it shows 0 and otherwise answers whether the
// player is 16 or older.

#include "engine/core/Ref.h"
#include "framework/ui/KorvoButton.h"
#include "framework/ui/KorvoScroller.h"
#include "game/ui/ZemloScreen.h"

namespace Korvo::UI {
class LabelHelper;
}

namespace Zemlo::UI {

class NeutralUserAgeRequestScreen : public ZemloScreen {
public:
    static constexpr int NumOfAges = 100;
    static constexpr int FirstAgeOverTheLimit = 16;

    Engine::Ref<Korvo::UI::KorvoScroller> ageScroller;
    Engine::Ref<Korvo::UI::KorvoButton> confirmButton;

    void OnConfirmButtonPressed();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnScreenVisibilityStateDidChange(VisibilityState visibilityState) override;

private:
    void OnAgeLabelNeedsUpdate(int index, Korvo::UI::LabelHelper* label);
    void RefreshConfirm();
    void OnPreviousPressed();
    void OnNextPressed();
};

} // namespace Zemlo::UI
