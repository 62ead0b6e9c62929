#pragma once
// ScaledText: sizes the label on its object for its type-scale role times the player's text
// size (AccessibilitySystem), following changes at once. The label best-fits from the scaled
// size down to BestFitShrink of the role's own size, so a larger text never overflows a box
// that fits the normal one.

#include "engine/core/Behaviour.h"

namespace Zemlo::UI {

class ScaledText : public Engine::Behaviour {
public:
    // The role's size at 100 % (docs/ART.md, "Type"); set it, then Apply, when the object is awake already.
    float roleSize = 0;

    // Sizes the label for `scale` (1 for 100 %).
    void Apply(float scale);

protected:
    void Awake() override;
    void OnDestroy() override;
};

} // namespace Zemlo::UI
