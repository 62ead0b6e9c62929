#pragma once
// ShortDate: a date as a culture writes it in short form ("23/12/2026" in en-GB, "12/23/2026" in
// en-US, "23.12.2026" in de-DE, "2026/12/23" in ja-JP), with a four-digit year and Latin digits.

#include <string>
#include <string_view>

#include "engine/serialization/DateTime.h"

namespace Korvo::Text {

class ShortDate {
public:
    // The calendar date of `dateTime` as its ticks read (no time-zone conversion, whatever its
    // kind), in the short date pattern of `cultureName` ("fr-CA"; an empty or unknown name gives
    // the invariant form "12/23/2026").
    static std::string Format(const Engine::Serialization::DateTime& dateTime, std::string_view cultureName);
    // Format in the device's culture (Engine::DeviceLocale).
    static std::string FormatForDevice(const Engine::Serialization::DateTime& dateTime);
};

} // namespace Korvo::Text
