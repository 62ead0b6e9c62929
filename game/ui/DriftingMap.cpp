#include "game/ui/DriftingMap.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"

namespace Zemlo::UI {

void DriftingMap::Update() {
    auto& rect = static_cast<Engine::RectTransform&>(GetGameObject().GetTransform());
    const float width = rect.GetRect().width;
    if (period <= 0 || width <= 0) {
        return;
    }
    const float phase = std::fmod(Engine::Time::UnscaledTime(), period) / period;
    const Engine::Vector2 position = rect.AnchoredPosition();
    rect.SetAnchoredPosition({-phase * width, position.y});
}

} // namespace Zemlo::UI
