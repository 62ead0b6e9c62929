#include "framework/players/SaveGameBase.h"

#include <string>
#include <utility>

#include "framework/players/CurrentLocalTime.h"

namespace Korvo::Players {

SaveGameBase::SaveGameBase(PlatformAccountId platformAccountId)
    : platformAccountId(std::move(platformAccountId)), creationTime(CurrentLocalTime()) {}

SaveGameBase::SaveGameBase(SaveGameEntries& entries) {
    if (entries.HoldsText("platformAccountId")) {
        entries.Get("platformAccountId", platformAccountId.id);
    } else {
        entries.Get("platformAccountId", platformAccountId);
    }
    entries.Get("creationTime", creationTime);
}

} // namespace Korvo::Players
