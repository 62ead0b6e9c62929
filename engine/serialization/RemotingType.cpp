#include "engine/serialization/RemotingType.h"

namespace Engine::Serialization {

std::optional<PrimitiveType> PrimitiveTypeFromCode(std::uint8_t code) {
    switch (code) {
    case 1: case 2: case 3: case 6: case 7: case 8: case 9: case 10: case 11: case 12: case 13:
    case 14: case 15: case 16:
        return static_cast<PrimitiveType>(code);
    default:
        return std::nullopt;
    }
}

} // namespace Engine::Serialization
