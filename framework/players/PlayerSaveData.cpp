#include "framework/players/PlayerSaveData.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"
#include "engine/serialization/FormatError.h"
#include "engine/storage/PersistentStore.h"
#include "engine/storage/UtcStamp.h"
#include "framework/core/Systems.h"
#include "framework/platform/PlatformSystem.h"
#include "framework/platform/PlayerSavedData.h"
#include "framework/players/Player.h"

namespace Korvo::Players {

bool PlayerSaveData::IsDiskOperationInProgress() const {
    const PlayerSavedData& module = SavedDataModule();
    return module.IsCurrentlyLoading() || module.IsCurrentlyWriting();
}

void PlayerSaveData::Load(Unpacker unpack, std::function<void()> onLoaded) {
    if (IsDiskOperationInProgress()) {
        throw Engine::Exception("Cannot load save game from disk - disk operation already in progress");
    }
    SavedDataModule().LoadPlayerSavedData(parent.platformAccountId,
                                          [this, unpack, onLoaded = std::move(onLoaded)](std::vector<std::uint8_t> bytes) {
                                              TakeLoadedBytes(unpack, bytes);
                                              onLoaded();
                                          });
}

void PlayerSaveData::TakeLoadedBytes(Unpacker unpack, std::span<const std::uint8_t> bytes) {
    if (bytes.empty()) {
        // Stored text that is not Base64 reaches us as no bytes too.
        KeepDamagedSave();
        return;
    }
    try {
        saveGame = unpack(bytes);
    } catch (const Engine::Serialization::FormatError&) {
        saveGame = nullptr;
        KeepDamagedSave();
    }
}

void PlayerSaveData::WriteToDisk(std::function<void(bool success)> callback) {
    if (!saveGame) {
        throw Engine::Exception("Cannot write save game to disk - SaveGame is null!");
    }
    if (IsDiskOperationInProgress()) {
        throw Engine::Exception("Cannot write save game to disk - disk operation already in progress");
    }
    std::vector<std::uint8_t> bytes;
    try {
        bytes = saveGame->Pack();
    } catch (const Engine::Exception&) {
        bytes.clear();
    }
    if (bytes.empty()) {
        throw Engine::Exception("Cannot write save game to disk - byte packing failed");
    }
    SavedDataModule().WritePlayerSavedData(parent.platformAccountId, bytes,
                                           [callback = std::move(callback)](bool success) {
                                               if (callback) {
                                                   callback(success);
                                               }
                                           });
}

namespace {

// The UTC time of a damaged copy's key and, when that key was taken, its number (1 for none).
std::pair<std::string_view, long> CopyOrder(std::string_view key) {
    const std::string_view rest = key.substr(std::min(key.size(), PlayerSaveData::DamagedSaveKey.size() + 1));
    const std::size_t dash = rest.find('-');
    if (dash == std::string_view::npos) {
        return {rest, 1};
    }
    long number = 0;
    const std::string_view digits = rest.substr(dash + 1);
    std::from_chars(digits.data(), digits.data() + digits.size(), number);
    return {rest.substr(0, dash), number};
}

} // namespace

std::vector<std::string> PlayerSaveData::DamagedSaveKeys() {
    std::vector<std::string> keys = Engine::PersistentStore::Current().KeysStartingWith(std::string(DamagedSaveKey) + "-");
    std::stable_sort(keys.begin(), keys.end(),
                     [](const std::string& a, const std::string& b) { return CopyOrder(a) < CopyOrder(b); });
    return keys;
}

void PlayerSaveData::KeepDamagedSave() {
    Engine::PersistentStore& store = Engine::PersistentStore::Current();
    if (store.ValueSize(PlayerSavedData::cDataKey).value_or(0) == 0) {
        return;
    }
    // Numbered past the newest copy made in the same second (never the one dropped), so that
    // the keys keep sorting in the order the copies were made.
    const std::string stamp = Engine::UtcStamp(std::chrono::system_clock::now());
    std::string key = std::string(DamagedSaveKey) + "-" + stamp;
    long last = 0;
    for (const std::string& copy : DamagedSaveKeys()) {
        const auto [copyStamp, number] = CopyOrder(copy);
        if (copyStamp == stamp) {
            last = std::max(last, number);
        }
    }
    if (last > 0) {
        key += '-';
        key += std::to_string(last + 1);
    }
    // Copied inside the store: a text of any size is never held in memory whole.
    if (!store.CopyValue(PlayerSavedData::cDataKey, key)) {
        return; // the store has logged why
    }
    Engine::Log::Error("Saved game: the stored save \"" + std::string(PlayerSavedData::cDataKey) +
                       "\" cannot be read; it was copied to \"" + key + "\"");
    const std::vector<std::string> copies = DamagedSaveKeys();
    for (std::size_t i = 0; i + DamagedSavesKept < copies.size(); ++i) {
        store.DeleteKey(copies[i]);
    }
}

void PlayerSaveData::RaiseWrongRecordType() {
    throw Engine::Exception("Cannot load save game from disk - SaveGame is not of the requested type");
}

PlayerSavedData& PlayerSaveData::SavedDataModule() {
    PlatformSystem* platform = Systems::Get<PlatformSystem>();
    if (platform == nullptr || !platform->playerSavedData) {
        throw Engine::InvalidOperationError("The platform's player saved-data module is not available");
    }
    return *platform->playerSavedData;
}

} // namespace Korvo::Players
