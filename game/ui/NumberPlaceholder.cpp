#include "game/ui/NumberPlaceholder.h"

#include <algorithm>

namespace Zemlo::UI {

std::string ReplaceNumberPlaceholder(std::string text, std::int64_t value, bool rightToLeft) {
    const std::string token = rightToLeft ? "i%" : "%i";
    const std::size_t at = text.find(token);
    if (at == std::string::npos) {
        return text;
    }
    std::string digits = std::to_string(value);
    if (rightToLeft) {
        std::reverse(digits.begin(), digits.end());
    }
    text.replace(at, token.size(), digits);
    return text;
}

} // namespace Zemlo::UI
