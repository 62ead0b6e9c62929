#include "game/ui/NumberPlaceholder.h"

#include "framework/text/Formatting.h"
#include "game/ui/TextPlaceholder.h"

namespace Zemlo::UI {

std::string ReplaceNumberPlaceholder(std::string text, std::int64_t value, bool rightToLeft) {
    // The text is passed on without being moved, so it is still intact to return when no
    // placeholder was replaced.
    std::optional<std::string> replaced =
        ReplaceTextPlaceholder(text, "%i", Korvo::Text::Formatting::FormatNumber(value), rightToLeft);
    return replaced ? std::move(*replaced) : std::move(text);
}

} // namespace Zemlo::UI
