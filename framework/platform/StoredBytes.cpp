#include "framework/platform/StoredBytes.h"

#include <optional>
#include <string>

#include "engine/serialization/Base64.h"
#include "engine/serialization/FormatError.h"
#include "engine/storage/PersistentStore.h"

namespace Korvo::StoredBytes {

namespace {

// The length of the Base64 text of MaxBytes bytes.
constexpr std::size_t MaxTextLength = (MaxBytes + 2) / 3 * 4;

} // namespace

std::vector<std::uint8_t> Read(std::string_view key) {
    Engine::PersistentStore& store = Engine::PersistentStore::Current();
    const std::optional<std::size_t> size = store.ValueSize(key);
    if (!size || *size == 0 || *size > MaxTextLength) {
        return {};
    }
    const std::optional<std::string> text = store.GetString(key);
    if (!text) {
        return {};
    }
    try {
        return Engine::Serialization::Base64::Decode(*text);
    } catch (const Engine::Serialization::FormatError&) {
        return {};
    }
}

bool Write(std::string_view key, std::span<const std::uint8_t> bytes) {
    if (bytes.size() > MaxBytes) {
        return false;
    }
    Engine::PersistentStore::Current().SetString(key, Engine::Serialization::Base64::Encode(bytes));
    return true;
}

} // namespace Korvo::StoredBytes
