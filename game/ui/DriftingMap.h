#pragma once
// DriftingMap: scrolls its RectTransform to the start side by its own width every `period`
// seconds of real time, looping without a seam: its object holds two copies of the map side by
// side, each as wide as the strip's rect, the second one width to the end side. The offset
// moves in whole steps of `stepPixels` screen pixels, so between two steps the frame is the same
// and the frame renderer draws nothing. The map drifts for `restAfterSeconds` after each change
// of the game's state and then holds still until the next one, so a screen left alone draws
// nothing at all. With reduced motion it holds still.

#include "engine/core/Behaviour.h"

namespace Zemlo::UI {

class DriftingMap : public Engine::Behaviour {
public:
    float period = 240.0f;
    float stepPixels = 1.0f;
    float restAfterSeconds = 20.0f;

    // The offset, in the strip's units, at `phase` (0 to 1) of the period: the drift snapped
    // down to whole steps of `stepUnits` (none when it is not positive).
    static float SnappedOffset(float phase, float width, float stepUnits);

protected:
    void Update() override;

private:
    // Real seconds the map has drifted.
    float driftTime = 0;
};

} // namespace Zemlo::UI
