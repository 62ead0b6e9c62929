#pragma once
// FocusRing: the ring around the control a keyboard or controller player has selected
// (docs/ART.md, "Focus"). The image on its object shows while `control` is selected by a UI
// event system and can be used; a pointer press leaves nothing selected, so pointer players see
// only the highlighted shade. The ring fades in over FadeInSeconds, breathes between 0.75 and
// full opacity every BreathSeconds for RestAfterSeconds, then rests at full opacity so that a
// still screen draws no more frames; it goes at once when the selection leaves.

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"

namespace Zemlo::UI {

class FocusRing : public Engine::Behaviour {
public:
    static constexpr float FadeInSeconds = 0.1f;
    static constexpr float BreathSeconds = 1.2f;
    static constexpr float RestAfterSeconds = 6.0f;

    Engine::Ref<Engine::Selectable> control;

    // The ring's opacity after it has shown for `seconds` (0 before it shows).
    static float Opacity(float seconds);

    // Whether the ring is showing now.
    bool IsShown() const { return shownFor >= 0; }

protected:
    void LateUpdate() override;

private:
    // Seconds of real time since the ring appeared; negative while hidden.
    float shownFor = -1;
    // SceneChanges' and Selectable's state counts when the ring last looked: while neither has
    // moved and the ring is hidden or at rest, it has nothing to look at.
    std::uint64_t lookedAtScene = 0;
    std::uint64_t lookedAtState = 0;
};

} // namespace Zemlo::UI
