#pragma once
// TextPlaceholder: puts a value into a label's finished text in place of its token ("%s", "%i").
// The label helper stores right-to-left text reversed (by UTF-16 code units), so there the token
// is found reversed and the value goes in reversed too.

#include <optional>
#include <string>
#include <string_view>

namespace Zemlo::UI {

// The text with its first token replaced; nullopt when the text has no token.
std::optional<std::string> ReplaceTextPlaceholder(std::string text, std::string_view token, std::string_view value, bool rightToLeft);

} // namespace Zemlo::UI
