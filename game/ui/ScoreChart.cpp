#include "game/ui/ScoreChart.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Image.h"
#include "game/ui/Palette.h"

namespace Zemlo::UI {

namespace {

// A bar of a score of 0 still shows as a sliver on the base line.
constexpr float SmallestBar = 0.02f;

} // namespace

void ScoreChart::Show(const std::vector<std::int32_t>& scores, bool rightToLeft) {
    const std::size_t kept = std::min(scores.size(), bars.size());
    values.assign(scores.end() - static_cast<std::ptrdiff_t>(kept), scores.end());
    isRightToLeft = rightToLeft;
    const std::int32_t highest = values.empty() ? 0 : *std::max_element(values.begin(), values.end());
    const float slots = static_cast<float>(bars.size());
    for (std::size_t slot = 0; slot < bars.size(); ++slot) {
        Engine::Image* bar = bars[slot].Get();
        if (bar == nullptr) {
            continue;
        }
        bar->GetGameObject().SetActive(slot < values.size());
        if (slot >= values.size()) {
            continue;
        }
        const float height = highest > 0 ? std::max(SmallestBar, static_cast<float>(values[slot]) / static_cast<float>(highest)) : SmallestBar;
        const float start = static_cast<float>(rightToLeft ? bars.size() - 1 - slot : slot) / slots;
        auto& rect = static_cast<Engine::RectTransform&>(bar->GetTransform());
        rect.SetAnchorMin({start, 0});
        rect.SetAnchorMax({start + 1 / slots, height});
        bar->SetColor(values[slot] == highest && highest > 0 ? Palette::Gold : Palette::Accent);
    }
    if (Engine::GameObject* empty = emptyState.Get()) {
        empty->SetActive(values.empty());
    }
}

float ScoreChart::BarHeight01(std::size_t index) const {
    const Engine::Image* bar = BarFor(index);
    return bar != nullptr ? static_cast<const Engine::RectTransform&>(bar->GetTransform()).AnchorMax().y : 0.0f;
}

Engine::Image* ScoreChart::BarFor(std::size_t index) const { return index < values.size() ? bars[index].Get() : nullptr; }

} // namespace Zemlo::UI
