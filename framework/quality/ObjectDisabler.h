#pragma once
// ObjectDisabler: deactivates (or destroys) its object on chosen platforms, in chosen
// languages, or below a quality level of the settings' object level. It decides once when
// created, and again, registered with the quality system, whenever content has loaded or the
// settings change; it leaves the quality system when content unloads.

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "framework/language/LanguageBitmask.h"
#include "framework/loading/ILoaded.h"
#include "framework/loading/IUnloaded.h"
#include "framework/platform/PlatformType.h"
#include "framework/quality/IBaseDisabler.h"
#include "framework/quality/QualitySettings.h"

namespace Korvo::Quality {

class ObjectDisabler : public Engine::Behaviour, public IBaseDisabler, public Loading::ILoaded, public Loading::IUnloaded {
public:
    enum class BehaviourType : std::int32_t { Disable = 0, Destroy = 1 };

    BehaviourType behaviour = BehaviourType::Disable;
    bool disableBasedOnPlatform = true;
    PlatformType platforms = PlatformType::None;
    bool disableBasedOnLanguage = true;
    Language::LanguageBitmask languages = Language::LanguageBitmask::None;
    bool disableBasedOnQuality = false;
    QualitySettings::QualityLevel quality = QualitySettings::QualityLevel::Medium;

    void Awake() override { Refresh(); }
    void OnDestroy() override;
    void OnLoaded() override;
    void OnUnload() override;
    void OnQualityRegistered() override { Refresh(); }
    void OnQualityChanged() override { Refresh(); }

    // Whether the rules disable the object now.
    bool IsDisabled() const;
    // Applies the rules; a behaviour outside the enumeration raises "Uncaught Exception: <value>".
    void Refresh();

private:
    bool registered = false;
};

} // namespace Korvo::Quality
