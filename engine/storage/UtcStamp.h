#pragma once
// UtcStamp: a moment as the UTC time in the basic ISO 8601 form, "20261223T071500Z", which sorts
// as the moments do; used in the names of what is kept aside after damage.

#include <chrono>
#include <string>

namespace Engine {

std::string UtcStamp(std::chrono::system_clock::time_point when);

} // namespace Engine
