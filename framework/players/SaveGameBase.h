#pragma once
// SaveGameBase: the base of a player's persistent record: the account that owns it and when it
// was first created. A derived record describes itself (see engine/serialization/TypeDescription.h)
// with the base's entries first, then its own, and reads itself back entry by entry from
// SaveGameEntries through its deserialising constructor, which calls the base's first.

#include <cstdint>
#include <vector>

#include "engine/serialization/DateTime.h"
#include "framework/players/PlatformAccountId.h"
#include "framework/players/SaveGameEntries.h"

namespace Korvo::Players {

class SaveGameBase {
public:
    PlatformAccountId platformAccountId;
    // Local time of the device.
    Engine::Serialization::DateTime creationTime;

    // Both fields at their defaults.
    SaveGameBase() = default;
    // For the account, created now.
    explicit SaveGameBase(PlatformAccountId platformAccountId);
    // Reads "platformAccountId" (a PlatformAccountId, or its plain text) and "creationTime";
    // an entry that is not stored leaves its field at the default.
    explicit SaveGameBase(SaveGameEntries& entries);
    virtual ~SaveGameBase() = default;

    // Puts every game field back to its default; the account and creation time stay.
    virtual void Reset() = 0;
    // The whole record packed into bytes by BytePacking.
    virtual std::vector<std::uint8_t> Pack() const = 0;

    template <class Visitor, class Self>
    static void Describe(Visitor& visitor, Self& value) {
        visitor("platformAccountId", value.platformAccountId);
        visitor("creationTime", value.creationTime);
    }
};

} // namespace Korvo::Players
