#pragma once
// PlayerSaveData: a player's save game, loaded from and written to the platform's player saved
// data (the store entry "GameSaveData", shared by every account on the device) as bytes packed by
// BytePacking. The game reads and changes the record in place; the module holds it.
//
// Stored text that cannot be read (not Base64, longer than any save, or bytes that are not a
// record of the requested type) does not end the load: the record is none, as if nothing were
// stored, and the text is first copied, inside the store, to a key of its own, DamagedSaveKey + "-"
// + the UTC time ("GameSaveData.damaged-20261226T021500Z", with "-2", "-3", ... added when that key
// is taken), so that the fresh record the game then writes destroys nothing. The
// DamagedSavesKept newest copies are kept; one line on standard error names the copy's key.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "framework/players/PlayerModule.h"
#include "framework/players/SaveGameBase.h"
#include "framework/players/SaveGameEntries.h"

namespace Korvo {
class PlayerSavedData;
}

namespace Korvo::Players {

class PlayerSaveData : public PlayerModule {
public:
    // The start of the keys of the copies of stored saves that could not be read.
    static constexpr std::string_view DamagedSaveKey = "GameSaveData.damaged";
    static constexpr std::size_t DamagedSavesKept = 5;

    // The keys of the damaged copies in the store, oldest first.
    static std::vector<std::string> DamagedSaveKeys();

    using PlayerModule::PlayerModule;

    // None until a load has produced a record or the game has assigned a fresh one.
    std::shared_ptr<SaveGameBase> saveGame;

    // While the platform's player saved-data module is loading or writing.
    bool IsDiskOperationInProgress() const;

    // Loads the stored record as a T (derived from SaveGameBase, constructible from
    // SaveGameEntries) into saveGame, then calls back with (the parent, saveGame). Nothing
    // stored keeps saveGame as it was; an unreadable save makes it none. Raises an error while
    // a disk operation is in progress, and when saveGame holds a record of another type than T.
    template <class T>
    void LoadFromDisk(std::function<void(Player&, std::shared_ptr<T>)> callback) {
        static_assert(std::is_base_of_v<SaveGameBase, T>, "LoadFromDisk takes a record derived from SaveGameBase");
        Load(
            [](std::span<const std::uint8_t> bytes) -> std::shared_ptr<SaveGameBase> {
                SaveGameEntries entries = SaveGameEntries::Read<T>(bytes);
                return std::make_shared<T>(entries);
            },
            [this, callback = std::move(callback)] {
                if (!callback) {
                    return;
                }
                std::shared_ptr<T> record = std::dynamic_pointer_cast<T>(saveGame);
                if (saveGame && !record) {
                    RaiseWrongRecordType();
                }
                callback(parent, std::move(record));
            });
    }

    // Packs saveGame and stores it, then passes the module's success flag to the callback (which
    // may be empty). Raises an error when saveGame is none, a disk operation is in progress, or
    // packing fails; saveGame is never changed.
    void WriteToDisk(std::function<void(bool success)> callback);

private:
    using Unpacker = std::shared_ptr<SaveGameBase> (*)(std::span<const std::uint8_t> bytes);

    void Load(Unpacker unpack, std::function<void()> onLoaded);
    // Takes the record the bytes hold; with no bytes the record stays as it was.
    void TakeLoadedBytes(Unpacker unpack, std::span<const std::uint8_t> bytes);
    // Copies the stored save text, if there is any, to a new damaged copy, and drops the oldest
    // copies past DamagedSavesKept.
    static void KeepDamagedSave();
    [[noreturn]] static void RaiseWrongRecordType();
    static PlayerSavedData& SavedDataModule();
};

} // namespace Korvo::Players
