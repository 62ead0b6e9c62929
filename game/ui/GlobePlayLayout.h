#pragma once
// GlobePlayLayout: lays out what is drawn over the globe in play for the window's shape, and
// tells the globe's camera which part of the window is left free for the lit country. The
// mini-map's square takes the top-left corner (a fifth of the window's larger side, so its side
// follows the window's shape); the prompt's band runs along the top edge from the square's right
// to the end margin, and the countdown bar under it. The free part lies between the top (the
// band, its bar and the square) and the answers' top: either the window's width below all of
// them, or the width right of the square below the bar, whichever can hold a larger country.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Vector2.h"
#include "game/ui/GridLayoutGroupAutoSizer.h"

namespace Zemlo::UI {

class GlobePlayLayout : public Engine::Behaviour {
public:
    // The band's height in a wide and in a tall window, and the bar's, in canvas units.
    static constexpr float WideBandHeight = 150;
    static constexpr float TallBandHeight = 220;
    static constexpr float BarHeight = 16;
    // The band's distance from the window's top and end edges; the gutter between the square
    // and the band and round the free part; the gap between the band and the bar, which is
    // inset in the band's width.
    static constexpr float Margin = 24;
    static constexpr float Gutter = 16;
    static constexpr float BarGap = 12;
    static constexpr float BarInset = 24;
    // The prompt's panel grows by this much about its top centre while the question has focus
    // (content/Resources/Animators/Prompt.json); the band leaves room for it.
    static constexpr float FocusScale = 1.03f;

    // The prompt's panel and the glow behind it, laid out as the band.
    Engine::Ref<Engine::RectTransform> band;
    Engine::Ref<Engine::RectTransform> bandGlow;
    Engine::Ref<Engine::RectTransform> countdown;
    // The answers' grid: the free part ends above its cells.
    Engine::Ref<GridLayoutGroupAutoSizer> answers;

    // The free part last worked out, in viewport units (0 to 1, +Y up).
    Engine::Rect FreeViewport() const { return freeViewport; }

protected:
    void Update() override;
    void OnDisable() override;

private:
    // Places the band and the bar for a root canvas of `canvasSize` units.
    void Place(Engine::Vector2 canvasSize);
    Engine::Rect WorkOutFreeViewport(Engine::RectTransform& canvas);

    Engine::Vector2 placedFor{};
    Engine::Rect freeViewport{0, 0, 1, 1};
};

} // namespace Zemlo::UI
