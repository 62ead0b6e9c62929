#pragma once
// The registry of types by full name ("GameStates.TitleState": namespaces joined with dots).
//
// Each layer registers its types explicitly, in declaration order, in one list (a
// Register...Types function); nothing relies on static initialisation. A type is registered
// after its base, so a base always precedes its subclasses in registration order.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Exceptions.h"

namespace Engine {

class Object;

class TypeInfo {
public:
    const std::string& FullName() const { return fullName; }
    const TypeInfo* Base() const { return base; }
    std::type_index CppType() const { return cppType; }
    // True when the type can be created with its parameterless constructor.
    bool IsCreatable() const { return static_cast<bool>(factory); }
    // Position in the registry's registration order.
    std::size_t Order() const { return order; }

    bool IsOrDerivesFrom(const TypeInfo& other) const;

    // Creates an instance viewed as B, which must be this type or one of its registered bases.
    // Returns null when the type is not creatable or does not derive from B.
    template <class B>
    std::unique_ptr<B> Create() const {
        void* instance = CreateAs(typeid(B));
        return std::unique_ptr<B>(static_cast<B*>(instance));
    }

    // A method that scene data and named calls reach, found on this type or its bases; null if none.
    using Handler = std::function<void(Object&)>;
    const Handler* FindHandler(std::string_view name) const;

private:
    friend class TypeRegistry;
    template <class T>
    friend class TypeBuilder;

    void* CreateAs(std::type_index target) const;

    std::string fullName;
    const TypeInfo* base = nullptr;
    std::type_index cppType = typeid(void);
    std::size_t order = 0;
    std::function<void*()> factory;      // new T, as a T*
    void* (*upcastToBase)(void*) = nullptr; // T* to Base*
    std::vector<std::pair<std::string, Handler>> handlers;
};

// Adds the optional parts of a registration: builder returned by TypeRegistry::Register.
template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : info(info) {}

    // Makes `method` reachable by `name` (button wiring, SendMessage, delayed calls).
    template <class Method>
    TypeBuilder& Handler(std::string name, Method method) {
        static_assert(std::is_base_of_v<Object, T>, "handlers are registered on object types");
        info.handlers.emplace_back(std::move(name), [method](Object& self) { (dynamic_cast<T&>(self).*method)(); });
        return *this;
    }

private:
    TypeInfo& info;
};

class TypeRegistry {
public:
    TypeRegistry() = default;
    TypeRegistry(const TypeRegistry&) = delete;
    TypeRegistry& operator=(const TypeRegistry&) = delete;

    // Registers T with `fullName` and its direct base `Base` (void for a root type), which
    // must be registered already. Raises an invalid-operation error for a second registration
    // of the type or the name, or an unregistered base.
    template <class T, class Base = void>
    TypeBuilder<T> Register(std::string fullName) {
        static_assert(std::is_void_v<Base> || std::is_base_of_v<Base, T>, "Base must be a base of T");
        TypeInfo& info = Add(std::move(fullName), typeid(T), typeid(Base));
        if constexpr (!std::is_void_v<Base>) {
            info.upcastToBase = [](void* p) -> void* { return static_cast<Base*>(static_cast<T*>(p)); };
        }
        if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
            info.factory = []() -> void* { return new T(); };
        }
        return TypeBuilder<T>(info);
    }

    const TypeInfo* Find(std::string_view fullName) const;
    const TypeInfo* Find(std::type_index type) const;
    template <class T>
    const TypeInfo* Find() const {
        return Find(typeid(T));
    }

    // Every registered type, in registration order.
    const std::vector<const TypeInfo*>& All() const { return ordered; }

    // The creatable types that are or derive from `base`, in registration order.
    std::vector<const TypeInfo*> CreatableTypesDerivedFrom(const TypeInfo& base) const;

private:
    TypeInfo& Add(std::string fullName, std::type_index type, std::type_index base);

    std::vector<std::unique_ptr<TypeInfo>> types;
    std::vector<const TypeInfo*> ordered;
    std::unordered_map<std::string, const TypeInfo*> byName;
    std::unordered_map<std::type_index, const TypeInfo*> byType;
};

} // namespace Engine
