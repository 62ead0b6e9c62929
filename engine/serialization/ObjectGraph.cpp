#include "engine/serialization/ObjectGraph.h"

namespace Engine::Serialization {

std::optional<PrimitiveType> PrimitiveTypeOf(const Value& value) {
    struct Visitor {
        std::optional<PrimitiveType> operator()(std::monostate) const { return std::nullopt; }
        std::optional<PrimitiveType> operator()(NodeRef) const { return std::nullopt; }
        std::optional<PrimitiveType> operator()(bool) const { return PrimitiveType::Boolean; }
        std::optional<PrimitiveType> operator()(std::uint8_t) const { return PrimitiveType::Byte; }
        std::optional<PrimitiveType> operator()(std::int8_t) const { return PrimitiveType::SByte; }
        std::optional<PrimitiveType> operator()(char16_t) const { return PrimitiveType::Char; }
        std::optional<PrimitiveType> operator()(std::int16_t) const { return PrimitiveType::Int16; }
        std::optional<PrimitiveType> operator()(std::uint16_t) const {
            return PrimitiveType::UInt16;
        }
        std::optional<PrimitiveType> operator()(std::int32_t) const { return PrimitiveType::Int32; }
        std::optional<PrimitiveType> operator()(std::uint32_t) const {
            return PrimitiveType::UInt32;
        }
        std::optional<PrimitiveType> operator()(std::int64_t) const { return PrimitiveType::Int64; }
        std::optional<PrimitiveType> operator()(std::uint64_t) const {
            return PrimitiveType::UInt64;
        }
        std::optional<PrimitiveType> operator()(float) const { return PrimitiveType::Single; }
        std::optional<PrimitiveType> operator()(double) const { return PrimitiveType::Double; }
        std::optional<PrimitiveType> operator()(TimeSpan) const { return PrimitiveType::TimeSpan; }
        std::optional<PrimitiveType> operator()(DateTime) const { return PrimitiveType::DateTime; }
    };
    return std::visit(Visitor{}, value);
}

bool SlotAccepts(const RemotingType& slot, const Node& node) {
    const auto* array = std::get_if<ArrayObject>(&node);
    switch (slot.binaryType) {
    case BinaryType::Primitive:
        return false;
    case BinaryType::String:
        return std::holds_alternative<std::string>(node);
    case BinaryType::Object:
        return true;
    case BinaryType::SystemClass:
    case BinaryType::Class:
        return !std::holds_alternative<std::string>(node);
    case BinaryType::ObjectArray:
        return array != nullptr && array->itemType.binaryType == BinaryType::Object;
    case BinaryType::StringArray:
        return array != nullptr && array->itemType.binaryType == BinaryType::String;
    case BinaryType::PrimitiveArray:
        return array != nullptr && array->itemType.binaryType == BinaryType::Primitive &&
               array->itemType.primitive == slot.primitive;
    }
    return false;
}

} // namespace Engine::Serialization
