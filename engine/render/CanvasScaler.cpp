#include "engine/render/CanvasScaler.h"

#include <cmath>

#include "engine/core/Mathf.h"

namespace Engine {

void CanvasScaler::SetMatchWidthOrHeight(float value) { matchWidthOrHeight = Mathf::Clamp01(value); }

float CanvasScaler::ScaleFactorFor(Vector2Int screenSize) const {
    if (scaleMode == CanvasScaleMode::ConstantPixelSize) {
        return scaleFactor;
    }
    if (screenSize.x <= 0 || screenSize.y <= 0 || referenceResolution.x <= 0 || referenceResolution.y <= 0) {
        return 1.0f;
    }
    const float logWidth = std::log2(static_cast<float>(screenSize.x) / referenceResolution.x);
    const float logHeight = std::log2(static_cast<float>(screenSize.y) / referenceResolution.y);
    return std::exp2(Mathf::Lerp(logWidth, logHeight, matchWidthOrHeight));
}

} // namespace Engine
