#pragma once
// TypeDescription: how C++ types describe themselves to the object-graph binding.
//
// A class names itself and lists its fields, in order, to a visitor; the same listing serves
// packing (the visitor reads the fields) and unpacking (it writes them):
//
//     struct PlayerRecord {
//         static constexpr std::string_view TypeName = "PlayerRecord";
//         std::int32_t livesRemaining = 3;
//         std::optional<std::string> name;
//
//         template <class Visitor, class Self>
//         static void Describe(Visitor& visitor, Self& value) {
//             visitor("livesRemaining", value.livesRemaining);
//             visitor("name", value.name);
//         }
//     };
//
// `TypeName` may be any text, generic names included. An optional `LibraryName` member names
// the class's library; without one the class belongs to the library the packing call names,
// and `LibraryName = SystemLibrary` makes it a system class. A scoped enum describes itself
// with a function found by argument-dependent lookup that returns its type name (enums belong
// to the library the packing call names):
//
//     enum class Difficulty : std::int32_t { Easy, Hard };
//     constexpr std::string_view DescribeEnum(Difficulty) { return "Difficulty"; }
//
// Field types: bool, std::uint8_t, std::int8_t, char16_t, std::int16_t, std::uint16_t,
// std::int32_t, std::uint32_t, std::int64_t, std::uint64_t, float, double, DateTime, TimeSpan
// (primitives); std::string and std::optional<std::string> (null allowed); described enums;
// described classes held by value (never null) or by std::shared_ptr (null allowed, shared
// objects stay shared); std::vector of primitives, of strings, or of described classes held
// by value or by std::shared_ptr.

#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/serialization/DateTime.h"
#include "engine/serialization/RemotingType.h"
#include "engine/serialization/TimeSpan.h"
#include "engine/serialization/TypeIdentity.h"

namespace Engine::Serialization {

template <class T>
concept DescribedClass = std::is_class_v<T> && requires {
    { T::TypeName } -> std::convertible_to<std::string_view>;
};

// Scoped enums only: they have a fixed underlying type, so every stored value is a valid one.
template <class E>
concept DescribedEnum =
    std::is_enum_v<E> && !std::is_convertible_v<E, std::underlying_type_t<E>> &&
    requires(E value) {
        { DescribeEnum(value) } -> std::convertible_to<std::string_view>;
    };

// The primitive type C++ type T stands for, if any.
template <class T>
constexpr std::optional<PrimitiveType> PrimitiveTypeFor() {
    if constexpr (std::is_same_v<T, bool>) {
        return PrimitiveType::Boolean;
    } else if constexpr (std::is_same_v<T, std::uint8_t>) {
        return PrimitiveType::Byte;
    } else if constexpr (std::is_same_v<T, std::int8_t>) {
        return PrimitiveType::SByte;
    } else if constexpr (std::is_same_v<T, char16_t>) {
        return PrimitiveType::Char;
    } else if constexpr (std::is_same_v<T, std::int16_t>) {
        return PrimitiveType::Int16;
    } else if constexpr (std::is_same_v<T, std::uint16_t>) {
        return PrimitiveType::UInt16;
    } else if constexpr (std::is_same_v<T, std::int32_t>) {
        return PrimitiveType::Int32;
    } else if constexpr (std::is_same_v<T, std::uint32_t>) {
        return PrimitiveType::UInt32;
    } else if constexpr (std::is_same_v<T, std::int64_t>) {
        return PrimitiveType::Int64;
    } else if constexpr (std::is_same_v<T, std::uint64_t>) {
        return PrimitiveType::UInt64;
    } else if constexpr (std::is_same_v<T, float>) {
        return PrimitiveType::Single;
    } else if constexpr (std::is_same_v<T, double>) {
        return PrimitiveType::Double;
    } else if constexpr (std::is_same_v<T, TimeSpan>) {
        return PrimitiveType::TimeSpan;
    } else if constexpr (std::is_same_v<T, DateTime>) {
        return PrimitiveType::DateTime;
    } else {
        return std::nullopt;
    }
}

template <class T>
concept PrimitiveField = PrimitiveTypeFor<T>().has_value();

template <class T>
concept StringField =
    std::is_same_v<T, std::string> || std::is_same_v<T, std::optional<std::string>>;

template <class T>
struct SharedTraits {
    static constexpr bool IsShared = false;
};

template <DescribedClass C>
struct SharedTraits<std::shared_ptr<C>> {
    static constexpr bool IsShared = true;
    using Class = C;
};

template <class T>
concept SharedField = SharedTraits<T>::IsShared;

// A field that refers to an object of a described class: by value or shared.
template <class T>
concept ObjectField = DescribedClass<T> || SharedField<T>;

template <class T>
struct ObjectTraits {
    using Class = T;
};

template <SharedField T>
struct ObjectTraits<T> {
    using Class = typename SharedTraits<T>::Class;
};

template <class T>
struct VectorTraits {
    static constexpr bool IsVector = false;
};

template <class T>
struct VectorTraits<std::vector<T>> {
    static constexpr bool IsVector = true;
    using Item = T;
};

template <class T>
concept ArrayField = VectorTraits<T>::IsVector &&
                     (PrimitiveField<typename VectorTraits<T>::Item> ||
                      StringField<typename VectorTraits<T>::Item> ||
                      ObjectField<typename VectorTraits<T>::Item>);

// The library a described class belongs to, given the library of classes that name none.
template <DescribedClass C>
constexpr std::string_view LibraryOf(std::string_view defaultLibrary) {
    if constexpr (requires { C::LibraryName; }) {
        return C::LibraryName;
    } else {
        return defaultLibrary;
    }
}

template <DescribedEnum E>
constexpr std::string_view EnumTypeName() {
    return DescribeEnum(E{});
}

// A key unique to type T, to find what was already worked out for it.
template <class T>
inline constexpr char TypeKey = 0;

// The kind of declared type a stored member (or array item) needs to be read into a field of
// type F: Class stands for Class and SystemClass, as a binder may move a type between them.
struct RemotingKind {
    BinaryType binaryType;
    PrimitiveType primitive;
};

template <class F>
constexpr RemotingKind KindOf() {
    if constexpr (PrimitiveField<F>) {
        return {BinaryType::Primitive, *PrimitiveTypeFor<F>()};
    } else if constexpr (StringField<F>) {
        return {BinaryType::String, PrimitiveType::Int32};
    } else if constexpr (DescribedEnum<F> || ObjectField<F>) {
        return {BinaryType::Class, PrimitiveType::Int32};
    } else if constexpr (ArrayField<F>) {
        using Item = typename VectorTraits<F>::Item;
        if constexpr (PrimitiveField<Item>) {
            return {BinaryType::PrimitiveArray, *PrimitiveTypeFor<Item>()};
        } else if constexpr (StringField<Item>) {
            return {BinaryType::StringArray, PrimitiveType::Int32};
        } else {
            return {BinaryType::Class, PrimitiveType::Int32};
        }
    } else {
        static_assert(sizeof(F) == 0, "this field type cannot be serialised");
    }
}

// Whether a declared type is of `kind`.
bool IsOfKind(const RemotingType& type, RemotingKind kind);

// The declared type of a member of C++ type F.
template <class F>
RemotingType RemotingTypeOf(std::string_view defaultLibrary) {
    RemotingType type;
    if constexpr (PrimitiveField<F>) {
        type.binaryType = BinaryType::Primitive;
        type.primitive = *PrimitiveTypeFor<F>();
    } else if constexpr (StringField<F>) {
        type.binaryType = BinaryType::String;
    } else if constexpr (DescribedEnum<F>) {
        type.binaryType = defaultLibrary.empty() ? BinaryType::SystemClass : BinaryType::Class;
        type.className = EnumTypeName<F>();
        type.library = defaultLibrary;
    } else if constexpr (ObjectField<F>) {
        using C = typename ObjectTraits<F>::Class;
        const std::string_view library = LibraryOf<C>(defaultLibrary);
        type.binaryType = library.empty() ? BinaryType::SystemClass : BinaryType::Class;
        type.className = C::TypeName;
        type.library = library;
    } else if constexpr (ArrayField<F>) {
        using Item = typename VectorTraits<F>::Item;
        if constexpr (PrimitiveField<Item>) {
            type.binaryType = BinaryType::PrimitiveArray;
            type.primitive = *PrimitiveTypeFor<Item>();
        } else if constexpr (StringField<Item>) {
            type.binaryType = BinaryType::StringArray;
        } else {
            type = RemotingTypeOf<Item>(defaultLibrary);
            type.className += "[]";
        }
    } else {
        static_assert(sizeof(F) == 0, "this field type cannot be serialised");
    }
    return type;
}

} // namespace Engine::Serialization
