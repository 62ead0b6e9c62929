#pragma once
// FieldWriter: the inverse of FieldReader. Writes serialised fields as JSON in the form the
// reader takes (enumerations as integers, records as objects of their fields, references
// through a ReferenceWriter), keeping the path of the value being written so that a value that
// cannot be written is named in the error.
//
// WriteFields writes an object's fields only where they differ from those of a default-constructed
// instance of its type (when the type is creatable), and of a record field only the members that
// differ from the default instance's: reading the result onto a fresh instance gives the same
// values, and files keep only what was set. Records inside lists are written whole.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/reflect/JsonValue.h"

namespace Engine {

class Object;
class ReferenceWriter;
class TypeInfo;
class TypeRegistry;

class FieldWriter {
public:
    // Writes with the converters and record types of `registry`; references go to `references`
    // (none: a reference that is not null is an error).
    explicit FieldWriter(const TypeRegistry& registry, ReferenceWriter* references = nullptr);

    // The fields of `instance`, an object of exactly the registered `type`, and of its registered
    // bases (bases first, each in registration order) that differ from a default instance's.
    JsonValue WriteFields(const TypeInfo& type, const void* instance);
    // Every field, defaults included (as above otherwise).
    JsonValue WriteAllFields(const TypeInfo& type, const void* instance);

    // One value of a field type, into `out`.
    template <class M>
    void Write(const M& value, JsonValue& out);

    // Raises an invalid-operation error naming the value being written and `problem`.
    [[noreturn]] void Fail(const std::string& problem) const;

    const TypeRegistry& Registry() const { return registry; }
    const std::string& Path() const { return path; }

    // Extends the path for the lifetime of the scope (as FieldReader::PathScope).
    class PathScope {
    public:
        PathScope(FieldWriter& writer, std::string_view member);
        PathScope(FieldWriter& writer, std::size_t index);
        ~PathScope() { writer.path.resize(mark); }
        PathScope(const PathScope&) = delete;
        PathScope& operator=(const PathScope&) = delete;

    private:
        FieldWriter& writer;
        std::size_t mark;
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

    JsonValue WriteFieldsOver(const TypeInfo& type, const void* instance, bool leaveOutDefaults);
    void WriteFloat(float value, JsonValue& out) const;
    static void WriteInteger(std::int64_t value, JsonValue& out);
    static void WriteBool(bool value, JsonValue& out);
    static void WriteString(const std::string& value, JsonValue& out);
    static void MakeArray(JsonValue& out);
    static void MakeObject(JsonValue& out);
    // The member `key` of the object `object`, made null.
    static JsonValue& Member(JsonValue& object, const std::string& key);
    // A new null element at the end of the array `array`.
    static JsonValue& Append(JsonValue& array);
    void WriteRegistered(std::type_index type, const void* value, JsonValue& out);
    void WriteReference(std::type_index type, const Object* target, JsonValue& out);

    const TypeRegistry& registry;
    ReferenceWriter* references;
    std::string path;
};

template <class M>
void FieldWriter::Write(const M& value, JsonValue& out) {
    if constexpr (std::is_same_v<M, bool>) {
        WriteBool(value, out);
    } else if constexpr (std::is_same_v<M, std::int32_t> || std::is_same_v<M, std::int64_t>) {
        WriteInteger(value, out);
    } else if constexpr (std::is_same_v<M, float>) {
        WriteFloat(value, out);
    } else if constexpr (std::is_same_v<M, std::string>) {
        WriteString(value, out);
    } else if constexpr (std::is_enum_v<M>) {
        WriteInteger(static_cast<std::int64_t>(value), out);
    } else if constexpr (IsVector<M>::value) {
        MakeArray(out);
        for (std::size_t i = 0; i < value.size(); ++i) {
            PathScope scope(*this, i);
            Write(value[i], Append(out));
        }
    } else if constexpr (IsStringMap<M>::value) {
        MakeObject(out);
        for (const auto& [key, item] : value) {
            PathScope scope(*this, key);
            Write(item, Member(out, key));
        }
    } else if constexpr (IsRef<M>::value) {
        using Target = typename IsRef<M>::Target;
        WriteReference(typeid(Target), value.Get(), out);
    } else {
        static_assert(!std::is_arithmetic_v<M>, "supported numbers are bool, int32, int64 and float");
        WriteRegistered(typeid(M), &value, out);
    }
}

} // namespace Engine
