#include "game/ui/WindowShapeLayout.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Canvas.h"

namespace Zemlo::UI {

void WindowShapeLayout::Update() {
    auto* own = dynamic_cast<Engine::RectTransform*>(&GetTransform());
    const Engine::RectTransform* canvas = nullptr;
    for (Engine::Transform* at = GetTransform().Parent(); at != nullptr; at = at->Parent()) {
        if (const auto* found = at->GetGameObject().GetComponent<Engine::Canvas>(); found != nullptr && found->IsRootCanvas()) {
            canvas = dynamic_cast<const Engine::RectTransform*>(at);
        }
    }
    if (own == nullptr || canvas == nullptr) {
        return;
    }
    const Engine::Rect rect = canvas->GetRect();
    const int isWide = rect.width > rect.height ? 1 : 0;
    if (isWide == appliedWide) {
        return;
    }
    appliedWide = isWide;
    const Shape& shape = isWide == 1 ? wide : tall;
    own->SetSizeDelta(shape.size);
    own->SetAnchoredPosition(shape.position);
}

} // namespace Zemlo::UI
