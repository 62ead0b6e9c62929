#include "game/ui/TextPlaceholder.h"

#include "engine/text/ReversedText.h"

namespace Zemlo::UI {

std::optional<std::string> ReplaceTextPlaceholder(std::string text, std::string_view token, std::string_view value, bool rightToLeft) {
    const std::string stored = rightToLeft ? Engine::ReverseCodeUnits(token) : std::string(token);
    const std::size_t at = text.find(stored);
    if (at == std::string::npos) {
        return std::nullopt;
    }
    text.replace(at, stored.size(), rightToLeft ? Engine::ReverseCodeUnits(value) : std::string(value));
    return text;
}

} // namespace Zemlo::UI
