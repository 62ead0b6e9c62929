#pragma once
// SavedGameModeGUIDs: the identifiers of the game modes whose statistics the save game keeps, in
// the order ZemloSaveGame::Validate adds their entries. Each is the mode's GUID and the text is
// fixed: it keys stored statistics.

#include <array>
#include <string_view>

inline constexpr std::array<std::string_view, 16> SavedGameModeGUIDs = {
    "capitalcities", "flags",         "countries",     "currency",        "landmarks",    "regionschina",
    "regionsfrance", "regionsgermany", "regionsindia", "regionsitaly",    "regionsrussia", "regionsswitzerland",
    "regionsuk",     "regionsusa",    "globe",         "people",
};
