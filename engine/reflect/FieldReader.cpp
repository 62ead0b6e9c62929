#include "engine/reflect/FieldReader.h"

#include <cmath>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/reflect/FieldError.h"
#include "engine/reflect/ReferenceResolver.h"
#include "engine/reflect/TypeRegistry.h"

namespace Engine {

namespace {

std::string Found(const JsonValue& json) {
    switch (json.type()) {
    case JsonValue::value_t::null:
        return "found null";
    case JsonValue::value_t::boolean:
        return "found a boolean";
    case JsonValue::value_t::string:
        return "found a string";
    case JsonValue::value_t::number_integer:
    case JsonValue::value_t::number_unsigned:
        return "found an integer";
    case JsonValue::value_t::number_float:
        return "found a number with a fraction or exponent";
    case JsonValue::value_t::array:
        return "found an array";
    case JsonValue::value_t::object:
        return "found an object";
    default:
        return "found a value of no JSON type";
    }
}

} // namespace

FieldReader::PathScope::PathScope(FieldReader& reader, std::string_view member)
    : reader(reader), mark(reader.path.size()) {
    if (!reader.path.empty()) {
        reader.path += '.';
    }
    reader.path += member;
}

FieldReader::PathScope::PathScope(FieldReader& reader, std::size_t index) : reader(reader), mark(reader.path.size()) {
    reader.path += '[' + std::to_string(index) + ']';
}

FieldReader::PathReplacement::PathReplacement(FieldReader& reader, std::string replacement)
    : reader(reader), saved(std::exchange(reader.path, std::move(replacement))) {}

FieldReader::FieldReader(const TypeRegistry& registry, std::string file) : registry(registry), file(std::move(file)) {}

void FieldReader::Fail(std::string problem) const { throw FieldError(file, path, std::move(problem)); }

void FieldReader::ReadFields(const TypeInfo& type, const JsonValue& json, void* instance) {
    if (!json.is_object()) {
        Fail("expected an object of the fields of " + type.FullName() + ", " + Found(json));
    }
    for (const auto& [name, value] : json.items()) {
        PathScope scope(*this, name);
        void* owner = instance;
        const SerialisedField* field = nullptr;
        for (const TypeInfo* t = &type; t && !field; t = t->base) {
            for (const SerialisedField& candidate : t->fields) {
                if (candidate.name == name) {
                    field = &candidate;
                    break;
                }
            }
            if (!field && t->base) {
                owner = t->upcastToBase(owner);
            }
        }
        if (!field) {
            Fail("unknown field of " + type.FullName());
        }
        field->read(*this, value, owner);
    }
}

void FieldReader::ReadBool(const JsonValue& json, bool& value) const {
    if (!json.is_boolean()) {
        Fail("expected a boolean, " + Found(json));
    }
    value = json.get<bool>();
}

std::int64_t FieldReader::ReadInteger(const JsonValue& json, std::int64_t min, std::int64_t max) const {
    if (!json.is_number_integer()) {
        Fail("expected an integer, " + Found(json));
    }
    const bool inRange = json.is_number_unsigned() ? json.get<std::uint64_t>() <= static_cast<std::uint64_t>(max)
                                                   : json.get<std::int64_t>() >= min && json.get<std::int64_t>() <= max;
    if (!inRange) {
        Fail(json.dump() + " is outside the range " + std::to_string(min) + " to " + std::to_string(max));
    }
    return json.get<std::int64_t>();
}

void FieldReader::ReadFloat(const JsonValue& json, float& value) const {
    if (!json.is_number()) {
        Fail("expected a number, " + Found(json));
    }
    const auto number = json.get<double>();
    if (std::abs(number) > std::numeric_limits<float>::max()) {
        Fail(json.dump() + " is out of the range of a float");
    }
    value = static_cast<float>(number);
}

void FieldReader::ReadString(const JsonValue& json, std::string& value) const {
    if (!json.is_string()) {
        Fail("expected a string, " + Found(json));
    }
    value = json.get<std::string>();
}

std::size_t FieldReader::ArraySize(const JsonValue& json) const {
    if (!json.is_array()) {
        Fail("expected an array, " + Found(json));
    }
    return json.size();
}

std::vector<std::string> FieldReader::ObjectKeys(const JsonValue& json) const {
    if (!json.is_object()) {
        Fail("expected an object of keys and their values, " + Found(json));
    }
    std::vector<std::string> keys;
    for (const auto& [key, value] : json.items()) {
        if (key.empty()) {
            Fail("a key is empty");
        }
        keys.push_back(key);
    }
    return keys;
}

const JsonValue& FieldReader::ObjectMember(const JsonValue& json, const std::string& key) { return json.at(key); }

const JsonValue& FieldReader::ArrayElement(const JsonValue& json, std::size_t index) { return json[index]; }

void FieldReader::ReadRegistered(std::type_index type, const JsonValue& json, void* value) {
    if (const TypeRegistry::Converter* converter = registry.FindConverter(type)) {
        (*converter)(*this, json, value);
        return;
    }
    const TypeInfo* info = registry.Find(type);
    if (!info) {
        Fail(std::string("the field's type ") + type.name() + " has no converter and is not registered");
    }
    ReadFields(*info, json, value);
}

void FieldReader::ReadReference(std::type_index type, const JsonValue& json, std::function<void(Object*)> assign) {
    if (json.is_null()) {
        return;
    }
    const TypeInfo* info = registry.Find(type);
    if (!info) {
        Fail(std::string("the referenced type ") + type.name() + " is not registered");
    }
    if (!json.is_object()) {
        Fail("expected a reference (an object with \"object\", \"bundle\" and \"asset\", or \"path\"), " +
             Found(json));
    }
    if (!resolver) {
        Fail("references to objects and assets are only read in scenes");
    }
    resolver->Resolve(*this, json, *info, std::move(assign));
}

} // namespace Engine
