#pragma once
// PlatformLanguage: the device's system language, read from its locale on every call. The
// localisation service asks this module when no language override is installed.

#include "framework/platform/IPlatformLanguage.h"
#include "framework/platform/PlatformSystem.h"

namespace Korvo {

class PlatformLanguage : public PlatformSystem::Module, public IPlatformLanguage {
public:
    Language::Language CurrentSystemLanguage() const override;
};

} // namespace Korvo
