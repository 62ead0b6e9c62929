#pragma once
// Reads a text-keyed SerializableDictionary field from scene data: a JSON object of key to value
// ({"France": {"object": "Highlights/France"}, ...}), each value read as its field type, and
// writes one back in that form. Register them as the field type's converter. The table is sized for every key before the values are read,
// so a reference value keeps its place until the scene resolves it.

#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/reflect/FieldReader.h"
#include "engine/reflect/FieldWriter.h"
#include "game/util/SerializableDictionary.h"

template <class TValue>
void ReadTextKeyedDictionary(Engine::FieldReader& reader, const Engine::JsonValue& json,
                             SerializableDictionary<std::string, TValue>& dictionary) {
    if (!json.is_object()) {
        reader.Fail("expected an object of keys and their values");
    }
    dictionary = SerializableDictionary<std::string, TValue>(static_cast<std::int32_t>(json.size()));
    std::int32_t entry = 0;
    for (const auto& [key, value] : json.items()) {
        Engine::FieldReader::PathScope scope(reader, key);
        if (key.empty()) {
            reader.Fail("a key is empty");
        }
        // A fresh table fills its entries in order of addition.
        dictionary.Add(key, TValue{});
        reader.Read(value, dictionary._Values[static_cast<std::size_t>(entry++)]);
    }
}

template <class TValue>
void WriteTextKeyedDictionary(Engine::FieldWriter& writer, const SerializableDictionary<std::string, TValue>& dictionary,
                              Engine::JsonValue& out) {
    out = Engine::JsonValue::object();
    typename SerializableDictionary<std::string, TValue>::Enumerator pairs(dictionary);
    while (pairs.MoveNext()) {
        const auto& [key, value] = pairs.Current();
        Engine::FieldWriter::PathScope scope(writer, key);
        writer.Write(value, out[key]);
    }
}
