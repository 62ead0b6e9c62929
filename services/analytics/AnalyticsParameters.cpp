#include "services/analytics/AnalyticsParameters.h"

#include <algorithm>
#include <stdexcept>

namespace Services {

void AnalyticsParameters::Add(std::string key, AnalyticsValue value) {
    if (Contains(key)) {
        throw std::invalid_argument("An item with the same key has already been added. Key: " + key);
    }
    entries.emplace_back(std::move(key), std::move(value));
}

bool AnalyticsParameters::Contains(std::string_view key) const {
    return std::any_of(entries.begin(), entries.end(), [key](const Entry& entry) { return entry.first == key; });
}

} // namespace Services
