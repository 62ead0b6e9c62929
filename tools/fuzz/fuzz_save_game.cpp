// libFuzzer target for the game's own save record, read as the load path reads it: the bytes
// through SaveGameEntries into a ZemloSaveGame, which is validated, has its statistics table used
// as a game uses it, and is packed again. Every input must either be refused with FormatError or
// give a record whose packed bytes read back to the same bytes.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/serialization/FormatError.h"
#include "framework/players/SaveGameEntries.h"
#include "game/services/SavedGameModeGUIDs.h"
#include "game/services/ZemloSaveGame.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

ZemloSaveGame Load(std::span<const std::uint8_t> bytes) {
    Korvo::Players::SaveGameEntries entries = Korvo::Players::SaveGameEntries::Read<ZemloSaveGame>(bytes);
    return ZemloSaveGame(entries);
}

// What a finished game, a new mode's removal and the profile's reset do to the table.
void PlayOn(ZemloSaveGame& record) {
    ZemloSaveGame::GameModeSavedDataTable& table = *record.gameModeSavedData;
    for (const std::string_view guid : SavedGameModeGUIDs) {
        const std::string key(guid);
        ZemloSaveGame::GameModeSavedData data = table[key];
        data.numOfGamesPlayed += 1;
        data.lifetimeScore += 250;
        data.highScore = data.highScore > 250 ? data.highScore : 250;
        table.Set(key, data);
    }
    // Every pair the table walks to is found by its key.
    for (auto pairs = table.GetEnumerator(); pairs.MoveNext();) {
        if (!table.ContainsKey(pairs.Current().first)) {
            __builtin_trap();
        }
    }
    table.Remove(std::string(SavedGameModeGUIDs.back()));
    record.Validate();
    if (!table.ContainsKey(std::string(SavedGameModeGUIDs.back()))) {
        __builtin_trap();
    }
    record.ResetGameModeHighScores();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        ZemloSaveGame record = Load(std::span<const std::uint8_t>(data, size));
        record.Validate();
        if (!record.gameModeSavedData) {
            __builtin_trap();
        }
        PlayOn(record);
        // The packed record is one this version reads back to the same bytes.
        const Bytes packed = record.Pack();
        if (Load(packed).Pack() != packed) {
            __builtin_trap();
        }
    } catch (const Engine::Serialization::FormatError&) {
    }
    return 0;
}
