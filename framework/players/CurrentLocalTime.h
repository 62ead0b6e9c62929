#pragma once
// CurrentLocalTime: the device's wall-clock date and time in its time zone, as save data keeps it.

#include "engine/serialization/DateTime.h"

namespace Korvo::Players {

// Now, local time to the tick (100 ns), of kind Local.
Engine::Serialization::DateTime CurrentLocalTime();

} // namespace Korvo::Players
