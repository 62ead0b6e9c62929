#pragma once
// ScoreChart: the profile's bar chart of a mode's last scores, drawn with the UI's own images:
// one bar slot per game kept (GameHistory::GamesKeptPerMode), the oldest at the start side, so
// that in a right-to-left language time runs from right to left. Each bar's height is its score
// over the highest shown; the highest is gold, the others the accent colour. Without scores the
// bars hide and `emptyState` (a label saying so) shows instead.

#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Engine {
class GameObject;
class Image;
} // namespace Engine

namespace Zemlo::UI {

class ScoreChart : public Engine::Behaviour {
public:
    // One per slot, children of the chart's object, made by the layout.
    std::vector<Engine::Ref<Engine::Image>> bars;
    Engine::Ref<Engine::GameObject> emptyState;

    // Shows `scores` (oldest first; only the newest that fit the slots).
    void Show(const std::vector<std::int32_t>& scores, bool rightToLeft);
    // The scores shown, oldest first.
    const std::vector<std::int32_t>& Values() const { return values; }
    // The share of the chart's height the bar of the game at `index` of Values() fills.
    float BarHeight01(std::size_t index) const;
    // The bar that shows the game at `index` of Values().
    Engine::Image* BarFor(std::size_t index) const;

private:
    std::vector<std::int32_t> values;
    bool isRightToLeft = false;
};

} // namespace Zemlo::UI
