#pragma once
// The enumeration names of languages ("EnglishGB"), as data files and messages spell them.

#include <optional>
#include <string>
#include <string_view>

#include "framework/language/Language.h"

namespace Korvo::Language {

// The enumeration name of `language`, or its number for a value outside the enumeration.
std::string GetLanguageName(Language language);

// The language whose enumeration name is exactly `name` (None and NumOfLanguages included).
std::optional<Language> ParseLanguageName(std::string_view name);

} // namespace Korvo::Language
