#include "framework/players/PlayerSaveData.h"

#include <string>
#include <vector>

#include "engine/core/Exceptions.h"
#include "engine/serialization/FormatError.h"
#include "engine/storage/PersistentStore.h"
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

void PlayerSaveData::KeepDamagedSave() {
    Engine::PersistentStore& store = Engine::PersistentStore::Current();
    const std::string text = store.GetString(PlayerSavedData::cDataKey, "");
    if (!text.empty()) {
        store.SetString(DamagedSaveKey, text);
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
