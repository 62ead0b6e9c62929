#pragma once
// StartAlignedLabel: keeps the label on its object aligned to the start side of its language:
// left for left-to-right text, right for right-to-left text, after every refresh.

#include "engine/core/Behaviour.h"

namespace Korvo::UI {
class LabelHelper;
}

namespace Zemlo::UI {

class StartAlignedLabel : public Engine::Behaviour {
protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnLabelDidRefresh(Korvo::UI::LabelHelper& label);
};

} // namespace Zemlo::UI
