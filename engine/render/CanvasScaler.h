#pragma once
// CanvasScaler: sets the scale factor of the root canvas on its object. At a constant pixel size
// a canvas unit is `scaleFactor` pixels; scaled with the screen, the canvas is laid out for a
// reference resolution and scaled to the screen by matching its width (match 0), its height
// (match 1) or a blend between them, taken on a logarithmic scale so that halving one side and
// doubling the other cancel out. Scaled by the shorter side, the screen's shorter side holds the
// reference's shorter side whichever way the screen is turned (a phone held upright or a wide
// window get the same size of type and controls).

#include "engine/core/Behaviour.h"
#include "engine/core/SceneChanges.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector2Int.h"

namespace Engine {

enum class CanvasScaleMode { ConstantPixelSize, ScaleWithScreenSize, ScaleWithShorterSide };

class CanvasScaler : public Behaviour {
public:
    CanvasScaleMode ScaleMode() const { return scaleMode; }
    void SetScaleMode(CanvasScaleMode value) { SceneChanges::Set(scaleMode, value); }
    // The factor of ConstantPixelSize.
    float ScaleFactor() const { return scaleFactor; }
    void SetScaleFactor(float value) { SceneChanges::Set(scaleFactor, value); }
    // The canvas size ScaleWithScreenSize lays out for, in canvas units.
    Vector2 ReferenceResolution() const { return referenceResolution; }
    void SetReferenceResolution(Vector2 value) { SceneChanges::Set(referenceResolution, value); }
    // 0 matches the width, 1 the height; clamped to [0, 1].
    float MatchWidthOrHeight() const { return matchWidthOrHeight; }
    void SetMatchWidthOrHeight(float value);

    // The canvas scale factor on a screen of `screenSize` pixels (1 for an empty screen or reference).
    float ScaleFactorFor(Vector2Int screenSize) const;

private:
    CanvasScaleMode scaleMode = CanvasScaleMode::ConstantPixelSize;
    float scaleFactor = 1.0f;
    Vector2 referenceResolution{800.0f, 600.0f};
    float matchWidthOrHeight = 0.0f;
};

} // namespace Engine
