#include "framework/platform/StoredBytes.h"

#include <string>

#include "engine/serialization/Base64.h"
#include "engine/serialization/FormatError.h"
#include "engine/storage/PersistentStore.h"

namespace Korvo::StoredBytes {

std::vector<std::uint8_t> Read(std::string_view key) {
    const std::string text = Engine::PersistentStore::Current().GetString(key, "");
    try {
        return Engine::Serialization::Base64::Decode(text);
    } catch (const Engine::Serialization::FormatError&) {
        return {};
    }
}

void Write(std::string_view key, std::span<const std::uint8_t> bytes) {
    Engine::PersistentStore::Current().SetString(key, Engine::Serialization::Base64::Encode(bytes));
}

} // namespace Korvo::StoredBytes
