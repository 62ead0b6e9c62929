#pragma once
// DeviceLocale: the device's language and culture, read from the locale environment the way
// POSIX programs choose their message language: the first non-empty of LC_ALL, LC_MESSAGES and
// LANG decides; "C" and "POSIX" name no language. A value has the form
// language[_TERRITORY][.codeset][@modifier]; the codeset and modifier are ignored.

#include <string>
#include <string_view>

namespace Engine {

struct DeviceLocale {
    // The Chinese script a locale writes.
    enum class HanScript { None, Simplified, Traditional };

    // The ISO 639 language code in lower case ("fr"); empty when the environment names none.
    std::string languageCode;
    // The culture name: language and territory joined by "-" ("fr-CA", "es-419"), or the
    // language code alone when no territory is given; empty when there is no language.
    std::string cultureName;
    // For Chinese, Traditional in Taiwan, Hong Kong and Macau and Simplified elsewhere (also
    // without a territory); None for every other language.
    HanScript script = HanScript::None;

    // The locale of the process's environment.
    static DeviceLocale Current();
    // The locale the three variables' values select; an unset variable is passed as empty.
    static DeviceLocale FromEnvironment(std::string_view lcAll, std::string_view lcMessages, std::string_view lang);

    bool operator==(const DeviceLocale&) const = default;
};

} // namespace Engine
