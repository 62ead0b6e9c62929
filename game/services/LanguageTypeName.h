#pragma once
// The name the Language enumeration is packed under in save data.

#include <string_view>

#include "framework/language/Language.h"

namespace Korvo::Language {

constexpr std::string_view DescribeEnum(Language) { return "Korvo.Language.Language"; }

} // namespace Korvo::Language
