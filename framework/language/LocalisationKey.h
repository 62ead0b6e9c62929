#pragma once
// LocalisationKey: the key of a text in the translation table ("GameMode_Countries"). Keys
// match exactly and case-sensitively. A null key and an empty key behave alike: both are empty.

#include <string>
#include <string_view>
#include <utility>

namespace Korvo::Language {

class LocalisationKey {
public:
    std::string key;

    LocalisationKey() = default;
    LocalisationKey(std::string key) : key(std::move(key)) {}
    // A null pointer gives the empty key.
    LocalisationKey(const char* key) : key(key != nullptr ? key : "") {}

    bool IsEmpty() const { return key.empty(); }
    const std::string& ToString() const { return key; }

    operator const std::string&() const { return key; }
    operator std::string_view() const { return key; }

    bool operator==(const LocalisationKey&) const = default;
};

} // namespace Korvo::Language
