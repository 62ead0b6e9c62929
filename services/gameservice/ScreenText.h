#pragma once
// ScreenText: how the game service's own screens get their texts in the player's language: the
// translation of a key, numbers as the culture writes them, the language's tag and reading
// direction, and the player's text size. The owner of the service supplies it; each is asked
// again whenever a screen opens.

#include <cstdint>
#include <functional>
#include <string>

namespace Services {

struct ScreenText {
    // The text of `key` in reading order; the key itself when it has none.
    std::function<std::string(const std::string& key)> translate;
    std::function<std::string(std::int64_t number)> formatNumber;
    // BCP 47, choosing the fonts.
    std::function<std::string()> languageTag;
    std::function<bool()> rightToLeft;
    // The player's text size, 1 for 100 %; none: 1.
    std::function<float()> textScale;
};

} // namespace Services
