#pragma once
// GraphUnpacker: fills a described C++ object (see TypeDescription.h) from an ObjectGraph,
// checking every class, member and value against the type's description.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/serialization/ObjectGraph.h"
#include "engine/serialization/ReadLimits.h"
#include "engine/serialization/TypeDescription.h"
#include "engine/serialization/TypeIdentity.h"

namespace Engine::Serialization {

// How the stored members of a class meet the fields its type describes.
enum class StoredMembers {
    // One stored member for every field, and no other.
    MustMatch,
    // By name: a field with no stored member keeps its value, and a stored member no field
    // describes is skipped, so that objects of older and newer versions of a type read.
    ByName,
};

class GraphUnpacker {
public:
    // Classes that name no library belong to `defaultLibrary`. A stored class is read as the
    // type `binder` maps it to or, without a binder, as the type of the same identity. The
    // graph, binder and limits must outlive the unpacker.
    GraphUnpacker(const ObjectGraph& graph, std::string_view defaultLibrary,
                  const TypeBinder& binder, const ReadLimits& limits,
                  StoredMembers members = StoredMembers::MustMatch);

    // The object the graph's root holds. An object the reader skipped, a stored class that is
    // not the described one, a member missing or left over (unless read ByName), a value of another type, a null
    // where the field cannot be null, a cycle through objects, nesting deeper than
    // ReadLimits::maxDepth, or more slots or text than the limits allow raise FormatError. Objects the graph shares stay shared
    // when held through std::shared_ptr and are copied when held by value.
    template <DescribedClass T>
    T Unpack() {
        T result{};
        UnpackObject(RootNode(), result);
        return result;
    }

private:
    struct MemberUnpacker {
        GraphUnpacker& unpacker;
        const ClassObject& object;
        const ClassLayout& layout;
        std::size_t position = 0;

        template <class F>
        void operator()(std::string_view name, F& field) {
            const std::optional<std::size_t> index =
                unpacker.MemberIndex(layout, position++, name, KindOf<F>());
            if (index) {
                unpacker.UnpackValue(object.members[*index], field);
            }
        }
    };

    template <class F>
    void UnpackValue(const Value& value, F& out) {
        if constexpr (PrimitiveField<F>) {
            const F* primitive = std::get_if<F>(&value);
            if (primitive == nullptr) {
                Fail("a value is not of the member's primitive type");
            }
            out = *primitive;
        } else if constexpr (std::is_same_v<F, std::string>) {
            out = StringAt(value);
        } else if constexpr (std::is_same_v<F, std::optional<std::string>>) {
            if (std::holds_alternative<std::monostate>(value)) {
                out.reset();
            } else {
                out = StringAt(value);
            }
        } else if constexpr (DescribedEnum<F>) {
            using Underlying = std::underlying_type_t<F>;
            static_assert(PrimitiveField<Underlying>,
                          "the enum's underlying type is not a primitive");
            const Value& raw =
                EnumValue(NodeOf(value), EnumTypeName<F>(), *PrimitiveTypeFor<Underlying>());
            out = static_cast<F>(std::get<Underlying>(raw));
        } else if constexpr (DescribedClass<F>) {
            UnpackObject(NodeOf(value), out);
        } else if constexpr (SharedField<F>) {
            using C = typename SharedTraits<F>::Class;
            if (std::holds_alternative<std::monostate>(value)) {
                out.reset();
                return;
            }
            const std::uint32_t node = NodeOf(value);
            if (const std::shared_ptr<void>* built = FindShared(node, &TypeKey<C>)) {
                out = std::static_pointer_cast<C>(*built);
                return;
            }
            auto object = std::make_shared<C>();
            UnpackObject(node, *object);
            AddShared(node, &TypeKey<C>, object);
            out = std::move(object);
        } else if constexpr (ArrayField<F>) {
            using Item = typename VectorTraits<F>::Item;
            const ArrayObject& array = ArrayAt(NodeOf(value), KindOf<Item>());
            CountSlots(array.items.size());
            out.clear();
            out.reserve(array.items.size());
            for (const Value& item : array.items) {
                Item element{};
                UnpackValue(item, element);
                out.push_back(std::move(element));
            }
        } else {
            static_assert(sizeof(F) == 0, "this field type cannot be serialised");
        }
    }

    template <DescribedClass C>
    void UnpackObject(std::uint32_t node, C& out) {
        const ClassObject& object = ClassAt(node, LibraryOf<C>(defaultLibrary), C::TypeName);
        const ClassLayout& layout = graph.layouts[object.layout];
        CountSlots(object.members.size());
        Enter(node);
        MemberUnpacker visitor{*this, object, layout};
        C::Describe(visitor, out);
        if (members == StoredMembers::MustMatch && visitor.position != layout.memberNames.size()) {
            Fail("the stored " + layout.typeName + " has members its type does not describe");
        }
        Leave(node);
    }

    [[noreturn]] static void Fail(const std::string& what);
    std::uint32_t RootNode() const;
    // The node `value` refers to; FormatError for null.
    std::uint32_t NodeOf(const Value& value) const;
    // The object at `node`, which must be of the class the binder maps to (library, typeName).
    const ClassObject& ClassAt(std::uint32_t node, std::string_view library,
                               std::string_view typeName);
    const std::string& StringAt(const Value& value);
    const ArrayObject& ArrayAt(std::uint32_t node, RemotingKind itemKind) const;
    // The stored value of an enum object: its one member "value__".
    const Value& EnumValue(std::uint32_t node, std::string_view typeName,
                           PrimitiveType underlying);
    // The index of the stored member `name`, expected at `position`, of `kind`; none when it is
    // not stored and members are read ByName.
    std::optional<std::size_t> MemberIndex(const ClassLayout& layout, std::size_t position, std::string_view name,
                            RemotingKind kind) const;
    void CountSlots(std::size_t count);
    void Enter(std::uint32_t node);
    void Leave(std::uint32_t node);
    const std::shared_ptr<void>* FindShared(std::uint32_t node, const void* typeKey) const;
    void AddShared(std::uint32_t node, const void* typeKey, std::shared_ptr<void> object);

    struct SharedObject {
        const void* typeKey;
        std::shared_ptr<void> object;
    };

    const ObjectGraph& graph;
    std::string defaultLibrary;
    const TypeBinder& binder;
    const ReadLimits& limits;
    StoredMembers members;
    std::size_t depth = 0;
    std::size_t slots = 0;
    std::size_t textBytes = 0;
    std::vector<bool> building; // per node: being filled now
    std::vector<std::optional<std::optional<TypeIdentity>>> boundLayouts; // binder's answers
    std::unordered_map<std::uint32_t, SharedObject> shared;
};

} // namespace Engine::Serialization
