#pragma once
// CultureInfo: a culture by name ("fr-CA") and the ICU locale that formats for it ("fr_CA").

#include <string>

namespace Korvo::Language {

struct CultureInfo {
    std::string name;
    std::string icuLocaleId;

    bool operator==(const CultureInfo&) const = default;
};

} // namespace Korvo::Language
