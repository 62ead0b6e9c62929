#include "engine/render/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Mathf.h"

namespace Engine {

void CanvasScaler::SetMatchWidthOrHeight(float value) { SceneChanges::Set(matchWidthOrHeight, Mathf::Clamp01(value)); }

float CanvasScaler::ScaleFactorFor(Vector2Int screenSize) const {
    if (scaleMode == CanvasScaleMode::ConstantPixelSize) {
        return scaleFactor;
    }
    if (screenSize.x <= 0 || screenSize.y <= 0 || referenceResolution.x <= 0 || referenceResolution.y <= 0) {
        return 1.0f;
    }
    if (scaleMode == CanvasScaleMode::ScaleWithShorterSide) {
        const float shorterScreen = static_cast<float>(std::min(screenSize.x, screenSize.y));
        return shorterScreen / std::min(referenceResolution.x, referenceResolution.y);
    }
    const float logWidth = std::log2(static_cast<float>(screenSize.x) / referenceResolution.x);
    const float logHeight = std::log2(static_cast<float>(screenSize.y) / referenceResolution.y);
    return std::exp2(Mathf::Lerp(logWidth, logHeight, matchWidthOrHeight));
}

} // namespace Engine
