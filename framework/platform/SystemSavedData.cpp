#include "framework/platform/SystemSavedData.h"

#include <utility>

#include "framework/platform/StoredBytes.h"

namespace Korvo {

void SystemSavedData::LoadSystemSavedData(const LoadCallback& callback) {
    onLoadingStarted.Invoke();
    std::vector<std::uint8_t> bytes = StoredBytes::Read(DataKey);
    if (callback) {
        callback(std::move(bytes));
    }
    onLoadingFinished.Invoke(true);
}

void SystemSavedData::WriteSystemSavedData(std::span<const std::uint8_t> bytesToSave, const WriteCallback& callback) {
    onWritingStarted.Invoke();
    const bool stored = StoredBytes::Write(DataKey, bytesToSave);
    if (callback) {
        callback(stored);
    }
    onWritingFinished.Invoke(stored);
}

} // namespace Korvo
