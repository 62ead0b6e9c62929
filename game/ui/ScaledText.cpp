#include "game/ui/ScaledText.h"

#include "engine/core/GameObject.h"
#include "engine/render/TextLabel.h"
#include "game/services/AccessibilitySystem.h"
#include "game/ui/LayoutKit.h"

namespace Zemlo::UI {

void ScaledText::Apply(float scale) {
    if (auto* label = GetGameObject().GetComponent<Engine::TextLabel>()) {
        label->SetMaxFontSize(roleSize * scale);
        label->SetMinFontSize(roleSize * BestFitShrink);
    }
}

void ScaledText::Awake() {
    if (roleSize > 0) {
        Apply(AccessibilitySystem::CurrentTextScale());
    }
    AccessibilitySystem::OnTextScaleChanged.Add(this, &ScaledText::Apply);
}

void ScaledText::OnDestroy() { AccessibilitySystem::OnTextScaleChanged.Remove(this, &ScaledText::Apply); }

} // namespace Zemlo::UI
