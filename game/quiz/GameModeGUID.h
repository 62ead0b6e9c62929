#pragma once
// GameModeGUID: the stable identifier of a game mode ("capitalcities"). It keys the mode's
// saved statistics and is reported to analytics, so its text never changes.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

class GameModeGUID {
public:
    std::string GUID;

    GameModeGUID() = default;
    GameModeGUID(std::string guid) : GUID(std::move(guid)) {}
    GameModeGUID(const char* guid) : GUID(guid != nullptr ? guid : "") {}

    operator const std::string&() const { return GUID; }

    // Ordinal comparison of the identifier's text (one overload per kind of text, so that
    // none needs a conversion).
    bool operator==(const GameModeGUID& other) const { return GUID == other.GUID; }
    bool operator==(const std::string& other) const { return GUID == other; }
    bool operator==(std::string_view other) const { return GUID == other; }
    bool operator==(const char* other) const { return other != nullptr && GUID == std::string_view(other); }
    bool Equals(std::string_view other) const { return GUID == other; }

    const std::string& ToString() const { return GUID; }
};

template <>
struct std::hash<GameModeGUID> {
    std::size_t operator()(const GameModeGUID& guid) const noexcept { return std::hash<std::string>{}(guid.GUID); }
};
