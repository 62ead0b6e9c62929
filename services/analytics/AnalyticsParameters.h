#pragma once
// AnalyticsParameters: the parameters of one analytics event, keyed by name, kept in the order in
// which they were added.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Services {

using AnalyticsValue = std::variant<std::string, std::int32_t, float>;

class AnalyticsParameters {
public:
    using Entry = std::pair<std::string, AnalyticsValue>;

    // Appends `key`; an argument error (std::invalid_argument) when the key is already present.
    void Add(std::string key, AnalyticsValue value);
    bool Contains(std::string_view key) const;
    void Clear() { entries.clear(); }

    std::size_t Size() const { return entries.size(); }
    bool IsEmpty() const { return entries.empty(); }
    std::vector<Entry>::const_iterator begin() const { return entries.begin(); }
    std::vector<Entry>::const_iterator end() const { return entries.end(); }

    bool operator==(const AnalyticsParameters&) const = default;

private:
    std::vector<Entry> entries;
};

} // namespace Services
