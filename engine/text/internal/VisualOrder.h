#pragma once
// Bidi reordering of a line's runs (rule L2 of the Unicode bidi algorithm).

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace Engine {

// The indices of items at the given bidi levels in visual order, left to right: from the highest
// level down to the lowest odd one, every maximal sequence at that level or above is reversed.
std::vector<std::size_t> VisualOrder(std::span<const std::uint8_t> levels);

} // namespace Engine
