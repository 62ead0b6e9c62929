#include "framework/quality/QualityDisabler.h"

#include "framework/core/Systems.h"
#include "framework/quality/QualitySystem.h"

namespace Korvo::Quality {

void QualityDisabler::Start() {
    if (QualitySystem* system = Systems::Get<QualitySystem>()) {
        system->Register(*this);
        registered = true;
    }
}

void QualityDisabler::OnDestroy() {
    if (QualitySystem* system = Systems::Get<QualitySystem>(); system && registered) {
        system->Unregister(*this);
    }
}

bool QualityDisabler::IsOn(QualitySettings::QualityLevel QualitySettings::*level) const {
    const QualitySystem* system = Systems::Get<QualitySystem>();
    const QualitySettings* settings = system != nullptr ? system->CurrentQuality() : nullptr;
    return settings != nullptr && settings->*level >= quality;
}

} // namespace Korvo::Quality
