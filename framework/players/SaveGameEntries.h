#pragma once
// SaveGameEntries: the named entries of a stored save-game record, read one by one by name, so
// that records of older and newer versions load: a stored entry nobody asks for is skipped, and
// asking for an entry that is not stored leaves the field as it is.
//
// The bytes are those BytePacking packs for a record class T: the root object holds one member
// per entry. Only the classes and enums T can hold are read (T's allow-list), within read limits
// sized for saves (StoredBytes::MaxBytes of input); objects of other classes and enums are read for their structure only, within the
// same limits, and never built, so an entry that holds one is skipped with it. Objects inside
// an entry are read by member name too: a field a stored object lacks keeps its default, and a
// stored member no field describes is skipped. Malformed bytes, a
// root of another class, and an entry that is read but stored as another type than its field (or
// holds an object of a class it cannot hold) raise Engine::Serialization::FormatError.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/serialization/GraphUnpacker.h"
#include "engine/serialization/ObjectGraph.h"
#include "engine/serialization/ReadLimits.h"
#include "engine/serialization/TypeCollector.h"
#include "engine/serialization/TypeDescription.h"
#include "engine/serialization/TypeIdentity.h"
#include "framework/util/BytePacking.h"

namespace Korvo::Players {

class SaveGameEntries {
public:
    template <Engine::Serialization::DescribedClass T>
    static SaveGameEntries Read(std::span<const std::uint8_t> bytes) {
        const std::string_view library = Engine::Serialization::LibraryOf<T>(BytePacking::GameLibrary);
        return SaveGameEntries(bytes, Engine::Serialization::TypeCollector(BytePacking::GameLibrary).Collect<T>(),
                               Engine::Serialization::TypeIdentity{std::string(library), std::string(T::TypeName)});
    }

    // The stored entries' names, in stored order.
    std::vector<std::string> Names() const;
    // Whether the entry `name` is stored as text.
    bool HoldsText(std::string_view name) const;

    // Reads the entry `name` (the first one of that name) into `field`: a primitive, a string, a
    // described enum, or a described class held by value or by std::shared_ptr. False, leaving
    // the field as it is, when no such entry is stored.
    template <class F>
    bool Get(std::string_view name, F& field) {
        using namespace Engine::Serialization;
        const std::optional<std::size_t> index = Find(name);
        if (!index) {
            return false;
        }
        const Value& value = ValueOf(*index, KindOf<F>());
        if constexpr (PrimitiveField<F>) {
            const F* primitive = std::get_if<F>(&value);
            if (primitive == nullptr) {
                Fail("the entry " + std::string(name) + " does not hold a value of its declared type");
            }
            field = *primitive;
        } else if constexpr (std::is_same_v<F, std::string>) {
            field = TextOf(value);
        } else if constexpr (DescribedEnum<F>) {
            using Underlying = std::underlying_type_t<F>;
            field = static_cast<F>(
                std::get<Underlying>(EnumValueOf(value, EnumTypeName<F>(), *PrimitiveTypeFor<Underlying>())));
        } else if constexpr (DescribedClass<F>) {
            field = UnpackObject<F>(value);
        } else if constexpr (SharedField<F>) {
            using C = typename SharedTraits<F>::Class;
            if (std::holds_alternative<std::monostate>(value)) {
                field.reset();
            } else {
                field = std::make_shared<C>(UnpackObject<C>(value));
            }
        } else {
            static_assert(sizeof(F) == 0, "this field type is not read from save-game entries");
        }
        return true;
    }

    // As the field visitor of a type's description: reads every described field that is stored.
    template <class F>
    void operator()(std::string_view name, F& field) {
        Get(name, field);
    }

private:
    SaveGameEntries(std::span<const std::uint8_t> bytes, const std::vector<Engine::Serialization::TypeIdentity>& allowed,
                    const Engine::Serialization::TypeIdentity& rootType);

    template <Engine::Serialization::DescribedClass C>
    C UnpackObject(const Engine::Serialization::Value& value) {
        graph.root = value;
        return Engine::Serialization::GraphUnpacker(graph, BytePacking::GameLibrary, noBinder, limits,
                                                    Engine::Serialization::StoredMembers::ByName)
            .Unpack<C>();
    }

    [[noreturn]] static void Fail(const std::string& what);
    const Engine::Serialization::ClassObject& Root() const;
    const Engine::Serialization::ClassLayout& RootLayout() const;
    std::optional<std::size_t> Find(std::string_view name) const;
    // The value of member `index`, whose declared type must be of `kind`.
    const Engine::Serialization::Value& ValueOf(std::size_t index, Engine::Serialization::RemotingKind kind) const;
    const std::string& TextOf(const Engine::Serialization::Value& value) const;
    // The one "value__" member of the enum object `value` refers to.
    const Engine::Serialization::Value& EnumValueOf(const Engine::Serialization::Value& value, std::string_view typeName,
                                                    Engine::Serialization::PrimitiveType underlying) const;

    static const Engine::Serialization::ReadLimits limits;
    static const Engine::Serialization::TypeBinder noBinder;

    Engine::Serialization::ObjectGraph graph;
    std::uint32_t rootNode = 0;
};

} // namespace Korvo::Players
