#include "framework/platform/PlayerSavedData.h"

#include <utility>

#include "framework/platform/StoredBytes.h"

namespace Korvo {

void PlayerSavedData::LoadPlayerSavedData(const std::string& /*platformAccountId*/, const LoadCallback& callback) {
    onLoadingStarted.Invoke();
    std::vector<std::uint8_t> bytes = StoredBytes::Read(cDataKey);
    if (callback) {
        callback(std::move(bytes));
    }
    onLoadingFinished.Invoke(true);
}

void PlayerSavedData::WritePlayerSavedData(const std::string& /*platformAccountId*/, std::span<const std::uint8_t> bytesToSave,
                                           const WriteCallback& callback) {
    onWritingStarted.Invoke();
    const bool stored = StoredBytes::Write(cDataKey, bytesToSave);
    if (callback) {
        callback(stored);
    }
    onWritingFinished.Invoke(stored);
}

} // namespace Korvo
