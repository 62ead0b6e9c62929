#include "game/ui/StartAlignedLabel.h"

#include "engine/core/GameObject.h"
#include "engine/render/TextLabel.h"
#include "framework/ui/LabelHelper.h"

namespace Zemlo::UI {

void StartAlignedLabel::Awake() {
    if (auto* label = GetGameObject().GetComponent<Korvo::UI::LabelHelper>()) {
        label->onLabelDidRefresh.Add(this, &StartAlignedLabel::OnLabelDidRefresh);
        OnLabelDidRefresh(*label);
    }
}

void StartAlignedLabel::OnDestroy() {
    if (auto* label = GetGameObject().GetComponent<Korvo::UI::LabelHelper>()) {
        label->onLabelDidRefresh.Remove(this, &StartAlignedLabel::OnLabelDidRefresh);
    }
}

void StartAlignedLabel::OnLabelDidRefresh(Korvo::UI::LabelHelper& label) {
    if (Engine::TextLabel* text = label.Label()) {
        text->SetHorizontalAlignment(text->RightToLeft() ? Engine::HorizontalAlignment::Right : Engine::HorizontalAlignment::Left);
    }
}

} // namespace Zemlo::UI
