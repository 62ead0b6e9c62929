#pragma once
// GraphPacker: builds the ObjectGraph of a described C++ object (see TypeDescription.h).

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
#include "engine/serialization/TypeDescription.h"

namespace Engine::Serialization {

class GraphPacker {
public:
    // Classes that name no library belong to `defaultLibrary`; objects nested more than
    // `maxDepth` deep raise ArgumentError, as a reader with that depth limit would refuse them.
    GraphPacker(std::string_view defaultLibrary, std::size_t maxDepth);

    // The graph of `root`. Objects shared through std::shared_ptr become one node; a cycle of
    // shared objects raises ArgumentError.
    template <DescribedClass T>
    ObjectGraph Pack(const T& root) {
        Reset();
        graph.root = NodeRef{PackObject(root, nullptr)};
        return std::move(graph);
    }

private:
    struct MemberPacker {
        GraphPacker& packer;
        std::vector<Value>& members;
        std::uint32_t layout;
        bool describesLayout; // the first object of its class lists the members

        template <class F>
        void operator()(std::string_view name, const F& field) {
            members.push_back(packer.PackValue(field));
            if (describesLayout) {
                packer.AddMember(layout, name, RemotingTypeOf<F>(packer.defaultLibrary));
            }
        }
    };

    template <class F>
    Value PackValue(const F& value) {
        if constexpr (PrimitiveField<F>) {
            return Value{std::in_place_type<F>, value};
        } else if constexpr (std::is_same_v<F, std::string>) {
            return AddString(value);
        } else if constexpr (std::is_same_v<F, std::optional<std::string>>) {
            return value ? AddString(*value) : Value{};
        } else if constexpr (DescribedEnum<F>) {
            return PackEnum(value);
        } else if constexpr (DescribedClass<F>) {
            return NodeRef{PackObject(value, nullptr)};
        } else if constexpr (SharedField<F>) {
            if (!value) {
                return Value{};
            }
            using C = typename SharedTraits<F>::Class;
            if (const auto node = FindShared(value.get(), &TypeKey<C>)) {
                return NodeRef{*node};
            }
            return NodeRef{PackObject(*value, value.get())};
        } else if constexpr (ArrayField<F>) {
            using Item = typename VectorTraits<F>::Item;
            ArrayObject array;
            array.itemType = RemotingTypeOf<Item>(defaultLibrary);
            array.items.reserve(value.size());
            for (const auto& item : value) {
                array.items.push_back(PackValue(static_cast<const Item&>(item)));
            }
            return NodeRef{AddNode(std::move(array))};
        } else {
            static_assert(sizeof(F) == 0, "this field type cannot be serialised");
        }
    }

    // The node of `object`; `sharedAddress` is the address it is shared at, if it is shared.
    template <DescribedClass C>
    std::uint32_t PackObject(const C& object, const void* sharedAddress) {
        const std::optional<std::uint32_t> known = FindLayout(&TypeKey<C>);
        const std::uint32_t layout =
            known ? *known : AddLayout(&TypeKey<C>, C::TypeName, LibraryOf<C>(defaultLibrary));
        const std::uint32_t node = AddNode(ClassObject{layout, {}, false});
        if (sharedAddress != nullptr) {
            BeginShared(sharedAddress, &TypeKey<C>, node);
        }
        Enter();
        std::vector<Value> members;
        MemberPacker visitor{*this, members, layout, !known};
        C::Describe(visitor, object);
        Leave();
        if (sharedAddress != nullptr) {
            EndShared(sharedAddress, &TypeKey<C>);
        }
        SetMembers(node, std::move(members));
        return node;
    }

    template <DescribedEnum E>
    Value PackEnum(E value) {
        using Underlying = std::underlying_type_t<E>;
        static_assert(PrimitiveField<Underlying>, "the enum's underlying type is not a primitive");
        std::optional<std::uint32_t> layout = FindLayout(&TypeKey<E>);
        if (!layout) {
            layout = AddLayout(&TypeKey<E>, EnumTypeName<E>(), defaultLibrary);
            AddMember(*layout, "value__", RemotingTypeOf<Underlying>(defaultLibrary));
        }
        ClassObject object{*layout, {}, true};
        object.members.emplace_back(std::in_place_type<Underlying>, static_cast<Underlying>(value));
        return NodeRef{AddNode(std::move(object))};
    }

    void Reset();
    std::optional<std::uint32_t> FindLayout(const void* typeKey) const;
    std::uint32_t AddLayout(const void* typeKey, std::string_view typeName,
                            std::string_view library);
    void AddMember(std::uint32_t layout, std::string_view name, RemotingType type);
    std::uint32_t AddNode(Node node);
    void SetMembers(std::uint32_t node, std::vector<Value> members);
    Value AddString(const std::string& text);
    void Enter();
    void Leave();
    // The node already made for the object at `address`; ArgumentError while it is being made.
    std::optional<std::uint32_t> FindShared(const void* address, const void* typeKey) const;
    void BeginShared(const void* address, const void* typeKey, std::uint32_t node);
    void EndShared(const void* address, const void* typeKey);

    struct SharedKey {
        const void* address;
        const void* typeKey;

        bool operator==(const SharedKey&) const = default;
    };
    struct SharedKeyHash {
        std::size_t operator()(const SharedKey& key) const;
    };
    struct SharedNode {
        std::uint32_t node;
        bool complete;
    };

    std::string defaultLibrary;
    std::size_t maxDepth;
    std::size_t depth = 0;
    ObjectGraph graph;
    std::vector<std::pair<const void*, std::uint32_t>> layoutKeys; // type key → layout
    std::unordered_map<SharedKey, SharedNode, SharedKeyHash> sharedNodes;
};

} // namespace Engine::Serialization
