#pragma once
// QualityDisabler: the base of the disablers that switch part of a scene by one quality level
// of the current settings: it registers with the quality system when it starts and leaves when
// destroyed. "On" means the settings' level for its kind is at least `quality`.

#include "engine/core/Behaviour.h"
#include "framework/quality/IBaseDisabler.h"
#include "framework/quality/QualitySettings.h"

namespace Korvo::Quality {

class QualityDisabler : public Engine::Behaviour, public IBaseDisabler {
public:
    QualitySettings::QualityLevel quality = QualitySettings::QualityLevel::Medium;

    void Start() override;
    void OnDestroy() override;

protected:
    // Whether `level` of the current settings reaches `quality`; false without settings.
    bool IsOn(QualitySettings::QualityLevel QualitySettings::*level) const;

private:
    bool registered = false;
};

} // namespace Korvo::Quality
