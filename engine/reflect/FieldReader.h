#pragma once
// FieldReader: fills serialised fields (see TypeBuilder::Field) from parsed JSON, keeping the
// path of the value being read ("countryData[3].population") so that every error names it.
//
// Field types: bool, int32, int64, float, std::string, enumerations (stored as integers),
// std::vector of a field type (a JSON array), std::map of string keys to a field type (a JSON
// object of key to value), types with a registered converter, registered
// record types (a JSON object of their fields), and Ref<T> of a registered T (a reference, see
// ReferenceResolver; null for none). An object member that names no field is an error; a field
// the object does not mention keeps the value it had.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/reflect/JsonValue.h"

namespace Engine {

class ReferenceResolver;
class TypeInfo;
class TypeRegistry;

class FieldReader {
public:
    // Reads with the converters and record types of `registry`; `file` names the source in errors.
    FieldReader(const TypeRegistry& registry, std::string file);

    // Fills the fields of `instance`, an object of exactly the registered `type`, and of its
    // registered bases from the members of the JSON object `json`.
    void ReadFields(const TypeInfo& type, const JsonValue& json, void* instance);

    // Reads one value of a field type.
    template <class M>
    void Read(const JsonValue& json, M& value);

    // Raises FieldError naming the file, the value being read and `problem`.
    [[noreturn]] void Fail(std::string problem) const;

    // The resolver of reference fields (none by default: a reference is then an error).
    void SetResolver(ReferenceResolver* value) { resolver = value; }
    const TypeRegistry& Registry() const { return registry; }
    const std::string& File() const { return file; }
    // The path of the value being read ("objects[2].components[0].color").
    const std::string& Path() const { return path; }

    // Extends the path for the lifetime of the scope.
    class PathScope {
    public:
        PathScope(FieldReader& reader, std::string_view member);
        PathScope(FieldReader& reader, std::size_t index);
        ~PathScope() { reader.path.resize(mark); }
        PathScope(const PathScope&) = delete;
        PathScope& operator=(const PathScope&) = delete;

    private:
        FieldReader& reader;
        std::size_t mark;
    };

    // Replaces the path for the lifetime of the scope (a deferred reference reports where it was).
    class PathReplacement {
    public:
        PathReplacement(FieldReader& reader, std::string replacement);
        ~PathReplacement() { reader.path = std::move(saved); }
        PathReplacement(const PathReplacement&) = delete;
        PathReplacement& operator=(const PathReplacement&) = delete;

    private:
        FieldReader& reader;
        std::string saved;
    };

private:
    template <class M>
    struct IsVector : std::false_type {};
    template <class E, class A>
    struct IsVector<std::vector<E, A>> : std::true_type {};
    template <class M>
    struct IsRef : std::false_type {};
    template <class T>
    struct IsRef<Ref<T>> : std::true_type {
        using Target = T;
    };
    template <class M>
    struct IsStringMap : std::false_type {};
    template <class V, class C, class A>
    struct IsStringMap<std::map<std::string, V, C, A>> : std::true_type {};

    // The keys of a JSON object, in file order (an error for anything else or an empty key).
    std::vector<std::string> ObjectKeys(const JsonValue& json) const;
    static const JsonValue& ObjectMember(const JsonValue& json, const std::string& key);

    void ReadBool(const JsonValue& json, bool& value) const;
    // An integer in [min, max].
    std::int64_t ReadInteger(const JsonValue& json, std::int64_t min, std::int64_t max) const;
    void ReadFloat(const JsonValue& json, float& value) const;
    void ReadString(const JsonValue& json, std::string& value) const;
    std::size_t ArraySize(const JsonValue& json) const;
    static const JsonValue& ArrayElement(const JsonValue& json, std::size_t index);
    // A value of a type with a converter, or of a registered record type.
    void ReadRegistered(std::type_index type, const JsonValue& json, void* value);
    // A reference to an instance of `type`, handed to `assign` when resolved; nothing for null.
    void ReadReference(std::type_index type, const JsonValue& json, std::function<void(Object*)> assign);

    const TypeRegistry& registry;
    std::string file;
    std::string path;
    ReferenceResolver* resolver = nullptr;
};

template <class M>
void FieldReader::Read(const JsonValue& json, M& value) {
    if constexpr (std::is_same_v<M, bool>) {
        ReadBool(json, value);
    } else if constexpr (std::is_same_v<M, std::int32_t> || std::is_same_v<M, std::int64_t>) {
        value = static_cast<M>(ReadInteger(json, std::numeric_limits<M>::min(), std::numeric_limits<M>::max()));
    } else if constexpr (std::is_same_v<M, float>) {
        ReadFloat(json, value);
    } else if constexpr (std::is_same_v<M, std::string>) {
        ReadString(json, value);
    } else if constexpr (std::is_enum_v<M>) {
        using U = std::underlying_type_t<M>;
        static_assert(std::is_signed_v<U> || sizeof(U) < sizeof(std::int64_t), "enumerations are read as int64");
        value = static_cast<M>(ReadInteger(json, std::numeric_limits<U>::min(), std::numeric_limits<U>::max()));
    } else if constexpr (IsVector<M>::value) {
        static_assert(!std::is_same_v<typename M::value_type, bool>, "std::vector<bool> is not a field type");
        const std::size_t count = ArraySize(json);
        M items(count);
        for (std::size_t i = 0; i < count; ++i) {
            PathScope scope(*this, i);
            Read(ArrayElement(json, i), items[i]);
        }
        value = std::move(items);
    } else if constexpr (IsStringMap<M>::value) {
        // Filled in place: a reference value keeps its node's address until the scene resolves it.
        value.clear();
        for (const std::string& key : ObjectKeys(json)) {
            PathScope scope(*this, key);
            Read(ObjectMember(json, key), value[key]);
        }
    } else if constexpr (IsRef<M>::value) {
        using Target = typename IsRef<M>::Target;
        value = nullptr;
        // `value` is a member of an object that outlives the scene's reading, or an element of a
        // vector whose buffer moves into one; either way its address stays valid.
        ReadReference(typeid(Target), json, [&value](Object* object) { value = dynamic_cast<Target*>(object); });
    } else {
        static_assert(!std::is_arithmetic_v<M>, "supported numbers are bool, int32, int64 and float");
        ReadRegistered(typeid(M), json, &value);
    }
}

} // namespace Engine
