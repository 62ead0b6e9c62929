#pragma once
// IPlatformLanguage: the language the device is set to.

#include "framework/language/Language.h"

namespace Korvo {

class IPlatformLanguage {
public:
    virtual ~IPlatformLanguage() = default;
    // The device's system language as the localisation service maps device locales.
    virtual Language::Language CurrentSystemLanguage() const = 0;

protected:
    IPlatformLanguage() = default;
    IPlatformLanguage(const IPlatformLanguage&) = default;
    IPlatformLanguage& operator=(const IPlatformLanguage&) = default;
};

} // namespace Korvo
