#pragma once
// VisibilityState: where a screen is in its show and hide cycle.

#include <cstdint>

namespace Korvo::UI {

enum class VisibilityState : std::int32_t {
    NotVisible = 0,   // hidden; canvas off
    AnimatingIn = 1,  // playing its show animation
    Visible = 2,      // fully shown: takes input and gets per-frame screen updates
    AnimatingOut = 3, // playing its hide animation
};

} // namespace Korvo::UI
