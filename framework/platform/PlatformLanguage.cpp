#include "framework/platform/PlatformLanguage.h"

#include "framework/language/Localisation.h"

namespace Korvo {

Language::Language PlatformLanguage::CurrentSystemLanguage() const { return Language::Localisation::GetLanguageFromDeviceLanguage(); }

} // namespace Korvo
