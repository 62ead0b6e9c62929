#pragma once
// HighlightOutline: the outline of a card (docs/ART.md, "Card"). The image on its object takes
// `normal` while the selectable `control` rests and `highlighted` while it is highlighted,
// selected or pressed, easing between them over ButtonMotion::HighlightSeconds; a disabled
// control rests. It sets the colour only while it changes, so a still card draws no frames.

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"

namespace Zemlo::UI {

class HighlightOutline : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Selectable> control;
    Engine::Color normal;
    Engine::Color highlighted;

    // Whether the outline stands (or heads) in its highlighted colour.
    bool IsHighlighted() const { return target == 1; }

protected:
    void LateUpdate() override;

private:
    float target = 0;   // 0 normal, 1 highlighted
    float progress = 0; // how far the colour is from normal to highlighted
    bool painted = false;
};

} // namespace Zemlo::UI
