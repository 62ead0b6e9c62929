#include "engine/serialization/TypeDescription.h"

namespace Engine::Serialization {

bool IsOfKind(const RemotingType& type, RemotingKind kind) {
    switch (kind.binaryType) {
    case BinaryType::Primitive:
    case BinaryType::PrimitiveArray:
        return type.binaryType == kind.binaryType && type.primitive == kind.primitive;
    case BinaryType::Class:
    case BinaryType::SystemClass:
        return type.binaryType == BinaryType::Class || type.binaryType == BinaryType::SystemClass;
    case BinaryType::String:
    case BinaryType::Object:
    case BinaryType::ObjectArray:
    case BinaryType::StringArray:
        return type.binaryType == kind.binaryType;
    }
    return false;
}

} // namespace Engine::Serialization
