#pragma once
// LoadingOperationProgress: the band of percent a stage of a loading operation moves the
// loading system's progress through.

#include <algorithm>

namespace Korvo::Loading {

struct LoadingOperationProgress {
    float start = 0.0f;
    float end = 0.0f;

    // The progress before item `index` of `count`: start + (end - start) * clamp(index / count, 0, 1).
    float At(float index, float count) const {
        const float fraction = count > 0.0f ? std::clamp(index / count, 0.0f, 1.0f) : 0.0f;
        return start + (end - start) * fraction;
    }
};

} // namespace Korvo::Loading
