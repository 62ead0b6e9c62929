#pragma once
// SystemSavedData: game-wide bytes, kept in the persistent store as Base64 text under DataKey.
// Both operations finish, callbacks and events included, before they return.

#include <cstdint>
#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "framework/platform/PlatformSystem.h"

namespace Korvo {

class SystemSavedData : public PlatformSystem::Module {
public:
    using LoadCallback = std::function<void(std::vector<std::uint8_t> bytes)>;
    using WriteCallback = std::function<void(bool success)>;

    static constexpr std::string_view DataKey = "SystemSaveData";

    // Fires onLoadingStarted, hands the stored bytes to the callback (none when nothing, no
    // Base64 text, or the text of more than StoredBytes::MaxBytes is stored), then fires
    // onLoadingFinished with true.
    void LoadSystemSavedData(const LoadCallback& callback);
    // Fires onWritingStarted, stores the bytes, calls back with true, then fires
    // onWritingFinished with true; with more than StoredBytes::MaxBytes, stores nothing and
    // reports false to both.
    void WriteSystemSavedData(std::span<const std::uint8_t> bytesToSave, const WriteCallback& callback);
    bool IsCurrentlyLoading() const { return false; }
    bool IsCurrentlyWriting() const { return false; }

    Engine::Event<> onLoadingStarted;
    Engine::Event<> onWritingStarted;
    Engine::Event<bool> onLoadingFinished;
    Engine::Event<bool> onWritingFinished;
};

} // namespace Korvo
