#pragma once
// PrivacySetting: one privacy setting given to the advertising service.

#include <string>

namespace Services {

struct PrivacySetting {
    std::string category;
    std::string key;
    std::string value;

    bool operator==(const PrivacySetting&) const = default;
};

} // namespace Services
