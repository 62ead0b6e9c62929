#pragma once
// FontFaceId: names one face registered in a FontLibrary; meaningful only to that library.

#include <cstdint>

namespace Engine {

struct FontFaceId {
    static constexpr std::uint32_t InvalidValue = 0xFFFFFFFFu;

    std::uint32_t value = InvalidValue;

    bool IsValid() const { return value != InvalidValue; }
    bool operator==(const FontFaceId&) const = default;
};

} // namespace Engine
