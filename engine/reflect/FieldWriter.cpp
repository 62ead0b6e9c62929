#include "engine/reflect/FieldWriter.h"

#include <charconv>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Exceptions.h"
#include "engine/reflect/ReferenceWriter.h"
#include "engine/reflect/TypeRegistry.h"

namespace Engine {

FieldWriter::PathScope::PathScope(FieldWriter& writer, std::string_view member) : writer(writer), mark(writer.path.size()) {
    if (!writer.path.empty()) {
        writer.path += '.';
    }
    writer.path += member;
}

FieldWriter::PathScope::PathScope(FieldWriter& writer, std::size_t index) : writer(writer), mark(writer.path.size()) {
    writer.path += '[' + std::to_string(index) + ']';
}

FieldWriter::FieldWriter(const TypeRegistry& registry, ReferenceWriter* references) : registry(registry), references(references) {}

void FieldWriter::Fail(const std::string& problem) const {
    throw InvalidOperationError((path.empty() ? std::string() : path + ": ") + problem);
}

JsonValue FieldWriter::WriteFields(const TypeInfo& type, const void* instance) {
    return WriteFieldsOver(type, instance, true);
}

JsonValue FieldWriter::WriteAllFields(const TypeInfo& type, const void* instance) {
    return WriteFieldsOver(type, instance, false);
}

JsonValue FieldWriter::WriteFieldsOver(const TypeInfo& type, const void* instance, bool leaveOutDefaults) {
    // A fresh instance gives each field's default.
    using Owned = std::unique_ptr<void, void (*)(void*)>;
    Owned defaults(leaveOutDefaults && type.factory ? type.factory() : nullptr, type.destroy ? type.destroy : +[](void*) {});

    // The types from the root down, each with the instance (and the default) as that type.
    std::vector<const TypeInfo*> chain;
    std::vector<const void*> owners;
    std::vector<const void*> defaultOwners;
    void* owner = const_cast<void*>(instance);
    void* defaultOwner = defaults.get();
    for (const TypeInfo* t = &type; t; t = t->base) {
        chain.push_back(t);
        owners.push_back(owner);
        defaultOwners.push_back(defaultOwner);
        if (t->base) {
            owner = t->upcastToBase(owner);
            defaultOwner = defaultOwner ? t->upcastToBase(defaultOwner) : nullptr;
        }
    }

    JsonValue fields = JsonValue::object();
    for (std::size_t level = chain.size(); level-- > 0;) {
        for (const SerialisedField& field : chain[level]->fields) {
            PathScope scope(*this, field.name);
            JsonValue value;
            field.write(*this, owners[level], value);
            if (defaultOwners[level]) {
                JsonValue defaultValue;
                field.write(*this, defaultOwners[level], defaultValue);
                if (defaultValue == value) {
                    continue;
                }
                const bool isRecord = !registry.FindConverter(field.valueType) && registry.Find(field.valueType);
                if (isRecord && value.is_object() && defaultValue.is_object()) {
                    for (const auto& [member, memberDefault] : defaultValue.items()) {
                        if (value.contains(member) && value[member] == memberDefault) {
                            value.erase(member);
                        }
                    }
                }
            }
            fields[field.name] = std::move(value);
        }
    }
    return fields;
}

JsonValue& FieldWriter::Append(JsonValue& array) {
    array.push_back(nullptr);
    return array.back();
}

void FieldWriter::MakeArray(JsonValue& out) { out = JsonValue::array(); }

void FieldWriter::MakeObject(JsonValue& out) { out = JsonValue::object(); }

JsonValue& FieldWriter::Member(JsonValue& object, const std::string& key) {
    JsonValue& member = object[key];
    member = nullptr;
    return member;
}

void FieldWriter::WriteBool(bool value, JsonValue& out) { out = value; }

void FieldWriter::WriteInteger(std::int64_t value, JsonValue& out) { out = value; }

void FieldWriter::WriteString(const std::string& value, JsonValue& out) { out = value; }

void FieldWriter::WriteFloat(float value, JsonValue& out) const {
    if (!std::isfinite(value)) {
        Fail("the number " + std::to_string(value) + " cannot be written as JSON");
    }
    if (value == std::trunc(value) && std::abs(value) < 1e9f) {
        out = static_cast<std::int64_t>(value);
        return;
    }
    // The shortest decimal form that reads back as the same float ("0.35", not 0.3499999940395355).
    char text[32];
    const auto end = std::to_chars(std::begin(text), std::end(text), value).ptr;
    double decimal = 0;
    std::from_chars(text, end, decimal);
    out = decimal;
}

void FieldWriter::WriteRegistered(std::type_index type, const void* value, JsonValue& out) {
    if (const TypeRegistry::ConverterWriter* converter = registry.FindConverterWriter(type)) {
        (*converter)(*this, value, out);
        return;
    }
    if (registry.FindConverter(type)) {
        Fail(std::string("the field's type ") + type.name() + " is read by a converter that cannot write it");
    }
    const TypeInfo* info = registry.Find(type);
    if (!info) {
        Fail(std::string("the field's type ") + type.name() + " has no converter and is not registered");
    }
    out = WriteAllFields(*info, value);
}

void FieldWriter::WriteReference(std::type_index type, const Object* target, JsonValue& out) {
    if (!target) {
        out = nullptr;
        return;
    }
    const TypeInfo* info = registry.Find(type);
    if (!info) {
        Fail(std::string("the referenced type ") + type.name() + " is not registered");
    }
    if (!references) {
        Fail("references to objects and assets are only written in scenes");
    }
    out = references->Describe(*this, *target, *info);
}

} // namespace Engine
