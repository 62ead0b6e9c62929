#pragma once
// The registry of types by full name ("GameStates.TitleState": namespaces joined with dots).
//
// Each layer registers its types explicitly, in declaration order, in one list (a
// Register...Types function); nothing relies on static initialisation. A type is registered
// after its base, so a base always precedes its subclasses in registration order.
//
// A registration may list the type's serialised fields, which FieldReader fills from JSON:
//   registry.Register<CountryData>("CountryData").Field("country", &CountryData::country)...;
// a field written through a setter (Property), and named handlers, which scene data and named
// calls reach: .Handler("OnSubmit", &T::OnSubmit), or with one argument
// .Handler("GameButtonPressed", &T::GameButtonPressed) for a method taking a string;
// and a type read from JSON by code of its own has a converter (RegisterConverter). Every field
// is written back by FieldWriter in the form it is read (a Property names its getter too).

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Exceptions.h"
#include "engine/reflect/FieldReader.h"
#include "engine/reflect/FieldWriter.h"
#include "engine/reflect/HandlerArgument.h"
#include "engine/reflect/JsonValue.h"

namespace Engine {

class Object;

// One serialised field: its name in the data and how a value is read into an object and
// written from one.
struct SerialisedField {
    using ReadFunction = std::function<void(FieldReader&, const JsonValue&, void* object)>;
    using WriteFunction = std::function<void(FieldWriter&, const void* object, JsonValue& out)>;

    std::string name;
    ReadFunction read;   // `object` is an instance of exactly the type that registered the field
    WriteFunction write; // the same
    std::type_index valueType = typeid(void); // the field's C++ type
};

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

    // A method without parameters that named calls reach (SendMessage, Invoke), found on this
    // type or its bases; null if none.
    using Handler = std::function<void(Object&)>;
    const Handler* FindHandler(std::string_view name) const;

    // A registered method with its parameter kind (scene wiring), found on this type or its
    // bases; null if none.
    struct NamedHandler {
        std::string name;
        HandlerArgumentKind argument = HandlerArgumentKind::None;
        Handler call;                                                // set when argument is None
        std::function<void(Object&, const HandlerArgument&)> callWith; // the argument of `argument`'s kind
    };
    const NamedHandler* FindNamedHandler(std::string_view name) const;

    // The fields this type registered (not its bases'), in registration order.
    const std::vector<SerialisedField>& Fields() const { return fields; }
    // The field called `name` of this type or of a base, or null.
    const SerialisedField* FindField(std::string_view name) const;

    // The instance `object` as this type (what ReadFields and WriteFields take); null when the
    // type is not an Object type or `object` is not one of it.
    const void* ExactFrom(const Object& object) const { return exactFrom ? exactFrom(object) : nullptr; }

    // Creates an instance viewed as B (as Create) and fills its fields from the JSON object
    // `json` with `reader`. Returns null when the type is not creatable or does not derive
    // from B; a reading error destroys the instance and propagates.
    template <class B>
    std::unique_ptr<B> Create(FieldReader& reader, const JsonValue& json) const {
        static_assert(std::has_virtual_destructor_v<B>, "B must own the instance through a virtual destructor");
        void* exact = nullptr;
        void* instance = CreateAs(typeid(B), exact);
        std::unique_ptr<B> owned(static_cast<B*>(instance));
        if (owned) {
            reader.ReadFields(*this, json, exact);
        }
        return owned;
    }

private:
    friend class TypeRegistry;
    friend class FieldReader;
    friend class FieldWriter;
    template <class T>
    friend class TypeBuilder;

    void* CreateAs(std::type_index target) const;
    // As above; `exact` receives the instance as this type.
    void* CreateAs(std::type_index target, void*& exact) const;

    std::string fullName;
    const TypeInfo* base = nullptr;
    std::type_index cppType = typeid(void);
    std::size_t order = 0;
    std::function<void*()> factory;      // new T, as a T*
    void (*destroy)(void*) = nullptr;       // deletes a T* made by `factory`
    void* (*upcastToBase)(void*) = nullptr; // T* to Base*
    const void* (*exactFrom)(const Object&) = nullptr; // an Object as a T*, or null
    std::vector<NamedHandler> handlers;
    std::vector<SerialisedField> fields;
};

// Adds the optional parts of a registration: builder returned by TypeRegistry::Register.
template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : info(info) {}

    // Makes `method` reachable by `name` (button wiring, SendMessage, delayed calls). The method
    // takes no parameter, or one bool, int32, float or string (by value or const reference),
    // which scene data supplies.
    template <class Method>
    TypeBuilder& Handler(std::string name, Method method) {
        static_assert(std::is_base_of_v<Object, T>, "handlers are registered on object types");
        using Traits = MethodTraits<Method>;
        static_assert(std::is_base_of_v<typename Traits::Class, T>, "the method must belong to the registered type or a base");
        TypeInfo::NamedHandler handler;
        handler.name = std::move(name);
        if constexpr (std::is_void_v<typename Traits::Parameter>) {
            handler.call = [method](Object& self) { (dynamic_cast<T&>(self).*method)(); };
            handler.callWith = [method](Object& self, const HandlerArgument&) { (dynamic_cast<T&>(self).*method)(); };
        } else {
            using Parameter = typename Traits::Parameter;
            static_assert(std::is_same_v<Parameter, bool> || std::is_same_v<Parameter, std::int32_t> ||
                              std::is_same_v<Parameter, float> || std::is_same_v<Parameter, std::string>,
                          "a handler's parameter is a bool, int32, float or string");
            handler.argument = KindOf(HandlerArgument(std::in_place_type<Parameter>));
            handler.callWith = [method](Object& self, const HandlerArgument& argument) {
                (dynamic_cast<T&>(self).*method)(std::get<Parameter>(argument));
            };
        }
        info.handlers.push_back(std::move(handler));
        return *this;
    }

    // Makes `member` a serialised field called `name` (see FieldReader for the field types).
    // A name already used by this type or a base raises an invalid-operation error.
    template <class M, class C>
    TypeBuilder& Field(std::string name, M C::*member) {
        static_assert(std::is_base_of_v<C, T>, "the member must belong to the registered type or a base");
        if (info.FindField(name)) {
            throw InvalidOperationError("The field " + name + " of " + info.fullName + " is already registered");
        }
        auto read = [member](FieldReader& reader, const JsonValue& json, void* object) {
            reader.Read(json, static_cast<T*>(object)->*member);
        };
        auto write = [member](FieldWriter& writer, const void* object, JsonValue& out) {
            writer.Write(static_cast<const T*>(object)->*member, out);
        };
        info.fields.push_back(SerialisedField{std::move(name), std::move(read), std::move(write), typeid(M)});
        return *this;
    }

    // Makes a getter and a setter a serialised field called `name`: the value is read as the
    // setter's parameter type and passed to it, and written from what the getter returns.
    template <class G, class CG, class CS, class V>
    TypeBuilder& Property(std::string name, G (CG::*getter)() const, void (CS::*setter)(V)) {
        static_assert(std::is_base_of_v<CG, T> && std::is_base_of_v<CS, T>,
                      "the getter and the setter must belong to the registered type or a base");
        if (info.FindField(name)) {
            throw InvalidOperationError("The field " + name + " of " + info.fullName + " is already registered");
        }
        auto read = [setter](FieldReader& reader, const JsonValue& json, void* object) {
            std::remove_cvref_t<V> value{};
            reader.Read(json, value);
            (static_cast<T*>(object)->*setter)(std::move(value));
        };
        auto write = [getter](FieldWriter& writer, const void* object, JsonValue& out) {
            const std::remove_cvref_t<V> value = (static_cast<const T*>(object)->*getter)();
            writer.Write(value, out);
        };
        info.fields.push_back(SerialisedField{std::move(name), std::move(read), std::move(write), typeid(std::remove_cvref_t<V>)});
        return *this;
    }

private:
    // The class and the one parameter (void for none, without reference or const) of a method.
    template <class M>
    struct MethodTraits;
    template <class R, class C>
    struct MethodTraits<R (C::*)()> {
        using Class = C;
        using Parameter = void;
    };
    template <class R, class C>
    struct MethodTraits<R (C::*)() const> : MethodTraits<R (C::*)()> {};
    template <class R, class C, class P>
    struct MethodTraits<R (C::*)(P)> {
        using Class = C;
        using Parameter = std::remove_cvref_t<P>;
    };
    template <class R, class C, class P>
    struct MethodTraits<R (C::*)(P) const> : MethodTraits<R (C::*)(P)> {};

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
            info.destroy = [](void* p) { delete static_cast<T*>(p); };
        }
        if constexpr (std::is_base_of_v<Object, T>) {
            info.exactFrom = [](const Object& object) -> const void* { return dynamic_cast<const T*>(&object); };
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

    // Makes fields of type T readable by `read`, which fills the value from its JSON node and
    // reports faults through the reader (FieldReader::Read of a field type, or Fail), and
    // writable by `write`, which gives the JSON that `read` takes back (none: writing a T fails).
    // A second converter for T raises an invalid-operation error.
    using Converter = std::function<void(FieldReader&, const JsonValue&, void* value)>;
    using ConverterWriter = std::function<void(FieldWriter&, const void* value, JsonValue& out)>;
    template <class T>
    void RegisterConverter(void (*read)(FieldReader&, const JsonValue&, T&),
                           void (*write)(FieldWriter&, const T&, JsonValue&) = nullptr) {
        ConverterWriter writer;
        if (write) {
            writer = [write](FieldWriter& fieldWriter, const void* value, JsonValue& out) {
                write(fieldWriter, *static_cast<const T*>(value), out);
            };
        }
        AddConverter(
            typeid(T),
            [read](FieldReader& reader, const JsonValue& json, void* value) { read(reader, json, *static_cast<T*>(value)); },
            std::move(writer));
    }
    // The converter of `type`, or null.
    const Converter* FindConverter(std::type_index type) const;
    // The writing half of the converter of `type`, or null (no converter, or one that only reads).
    const ConverterWriter* FindConverterWriter(std::type_index type) const;

private:
    TypeInfo& Add(std::string fullName, std::type_index type, std::type_index base);
    void AddConverter(std::type_index type, Converter converter, ConverterWriter writer);

    std::vector<std::unique_ptr<TypeInfo>> types;
    std::vector<const TypeInfo*> ordered;
    std::unordered_map<std::string, const TypeInfo*> byName;
    std::unordered_map<std::type_index, const TypeInfo*> byType;
    std::unordered_map<std::type_index, Converter> converters;
    std::unordered_map<std::type_index, ConverterWriter> converterWriters;
};

} // namespace Engine
