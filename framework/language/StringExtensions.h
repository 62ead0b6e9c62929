#pragma once
// String functions for right-to-left text, whose labels are stored in reverse order.

#include <string>
#include <string_view>

namespace Korvo {

class StringExtensions {
public:
    // The UTF-8 text with its UTF-16 code units in reverse order. A character outside the
    // Basic Multilingual Plane becomes two unpaired surrogates, and an unpaired surrogate
    // cannot be written in UTF-8: each is written as U+FFFD, as is each malformed input byte.
    static std::string Reverse(std::string_view text);

    // `full` with every occurrence of `oldValue` replaced by `newValue`, which is reversed
    // first when the current display language reads right to left. An empty oldValue
    // replaces nothing.
    static std::string ReplaceLocalised(std::string_view full, std::string_view oldValue, std::string_view newValue);
};

} // namespace Korvo
