#include "engine/serialization/NrbfWriter.h"

#include <bit>
#include <cstring>
#include <limits>
#include <string_view>
#include <utility>

#include "engine/core/Exceptions.h"
#include "engine/serialization/NrbfRecordType.h"
#include "engine/serialization/Utf8.h"

namespace Engine::Serialization {

namespace {

static_assert(std::endian::native == std::endian::little,
              "the stream is little-endian and is written with the host's byte order");

// Value-type objects nested deeper than this are written as later records instead of in place,
// so that writing never recurses without bound.
constexpr std::size_t MaxInlineDepth = 32;

[[noreturn]] void Invalid(const std::string& what) {
    throw ArgumentError("The object graph cannot be written: " + what + ".");
}

class StreamWriter {
public:
    explicit StreamWriter(const ObjectGraph& graph)
        : graph(graph), ids(graph.nodes.size(), 0), written(graph.nodes.size(), false),
          metadataIds(graph.layouts.size(), 0) {
        out.reserve(64 + graph.nodes.size() * 32);
        pending.reserve(graph.nodes.size());
    }

    std::vector<std::uint8_t> Write() {
        const auto* root = std::get_if<NodeRef>(&graph.root);
        if (root == nullptr) {
            Invalid("the root is not a node");
        }
        CheckIndex(*root);
        const std::int32_t rootId = IdOf(root->index);
        Record(NrbfRecordType::SerializedStreamHeader);
        Int32(rootId);
        Int32(-1); // no header array
        Int32(1);  // major version
        Int32(0);  // minor version
        pending.push_back(root->index);
        for (std::size_t next = 0; next < pending.size(); ++next) {
            const std::uint32_t node = pending[next];
            if (!written[node]) {
                WriteNode(node, 0);
            }
        }
        Record(NrbfRecordType::MessageEnd);
        return std::move(out);
    }

private:
    void Byte(std::uint8_t value) { out.push_back(value); }

    void Record(NrbfRecordType type) { Byte(static_cast<std::uint8_t>(type)); }

    template <class T>
    void Raw(T value) {
        const std::size_t at = out.size();
        out.resize(at + sizeof(T));
        std::memcpy(out.data() + at, &value, sizeof(T));
    }

    void Int32(std::int32_t value) { Raw(value); }

    void Length(std::size_t length, const char* what) {
        if (length > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
            Invalid(std::string(what) + " is too long");
        }
        Int32(static_cast<std::int32_t>(length));
    }

    void Text(std::string_view text) {
        if (text.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
            Invalid("a string is too long");
        }
        if (!Utf8::IsValid(text)) {
            Invalid("a string is not UTF-8");
        }
        auto length = static_cast<std::uint32_t>(text.size());
        while (length >= 0x80) {
            Byte(static_cast<std::uint8_t>(length | 0x80));
            length >>= 7;
        }
        Byte(static_cast<std::uint8_t>(length));
        out.insert(out.end(), text.begin(), text.end());
    }

    void CheckIndex(NodeRef ref) const {
        if (ref.index >= graph.nodes.size()) {
            Invalid("a reference points past the last node");
        }
    }

    std::int32_t NextId() {
        if (nextId == std::numeric_limits<std::int32_t>::max()) {
            Invalid("it has too many objects");
        }
        return nextId++;
    }

    std::int32_t IdOf(std::uint32_t node) {
        if (ids[node] == 0) {
            ids[node] = NextId();
        }
        return ids[node];
    }

    // Writes a BinaryLibrary record for `library` unless one was written already.
    void NeedLibrary(std::string_view library) {
        if (library.empty() || LibraryId(library) != 0) {
            return;
        }
        const std::int32_t id = NextId();
        Record(NrbfRecordType::BinaryLibrary);
        Int32(id);
        Text(library);
        libraries.emplace_back(std::string(library), id);
    }

    std::int32_t LibraryId(std::string_view library) const {
        for (const auto& [name, id] : libraries) {
            if (name == library) {
                return id;
            }
        }
        return 0;
    }

    void NeedLibraries(const RemotingType& type) {
        if (type.binaryType == BinaryType::Class) {
            if (type.library.empty()) {
                Invalid("a class type names no library");
            }
            NeedLibrary(type.library);
        }
    }

    // The additional type information that follows a BinaryTypeEnumeration.
    void AdditionalInfo(const RemotingType& type) {
        switch (type.binaryType) {
        case BinaryType::Primitive:
        case BinaryType::PrimitiveArray:
            Byte(static_cast<std::uint8_t>(type.primitive));
            break;
        case BinaryType::SystemClass:
            Text(type.className);
            break;
        case BinaryType::Class:
            Text(type.className);
            Int32(LibraryId(type.library));
            break;
        case BinaryType::String:
        case BinaryType::Object:
        case BinaryType::ObjectArray:
        case BinaryType::StringArray:
            break;
        }
    }

    void WriteNode(std::uint32_t node, std::size_t depth) {
        written[node] = true;
        const std::int32_t id = IdOf(node);
        const Node& value = graph.nodes[node];
        if (const auto* text = std::get_if<std::string>(&value)) {
            Record(NrbfRecordType::BinaryObjectString);
            Int32(id);
            Text(*text);
        } else if (const auto* object = std::get_if<ClassObject>(&value)) {
            WriteClass(id, *object, depth);
        } else if (const auto* array = std::get_if<ArrayObject>(&value)) {
            WriteArray(id, *array, depth);
        } else {
            Invalid("it holds an object the reader skipped, whose values it did not keep");
        }
    }

    void WriteClass(std::int32_t id, const ClassObject& object, std::size_t depth) {
        if (object.layout >= graph.layouts.size()) {
            Invalid("an object's layout index is past the last layout");
        }
        const ClassLayout& layout = graph.layouts[object.layout];
        if (layout.memberNames.size() != layout.memberTypes.size() ||
            object.members.size() != layout.memberNames.size()) {
            Invalid("an object of " + layout.typeName + " does not have one value per member");
        }
        std::int32_t& metadataId = metadataIds[object.layout];
        if (metadataId != 0) {
            Record(NrbfRecordType::ClassWithId);
            Int32(id);
            Int32(metadataId);
        } else {
            NeedLibrary(layout.library);
            for (const RemotingType& type : layout.memberTypes) {
                NeedLibraries(type);
            }
            const bool system = layout.library.empty();
            Record(system ? NrbfRecordType::SystemClassWithMembersAndTypes
                          : NrbfRecordType::ClassWithMembersAndTypes);
            Int32(id);
            Text(layout.typeName);
            Length(layout.memberNames.size(), "a member list");
            for (const std::string& name : layout.memberNames) {
                Text(name);
            }
            for (const RemotingType& type : layout.memberTypes) {
                Byte(static_cast<std::uint8_t>(type.binaryType));
            }
            for (const RemotingType& type : layout.memberTypes) {
                AdditionalInfo(type);
            }
            if (!system) {
                Int32(LibraryId(layout.library));
            }
            metadataId = id;
        }
        for (std::size_t i = 0; i < object.members.size(); ++i) {
            WriteSlot(layout.memberTypes[i], object.members[i], depth);
        }
    }

    void WriteArray(std::int32_t id, const ArrayObject& array, std::size_t depth) {
        const RemotingType& itemType = array.itemType;
        switch (itemType.binaryType) {
        case BinaryType::Primitive:
            Record(NrbfRecordType::ArraySinglePrimitive);
            Int32(id);
            Length(array.items.size(), "an array");
            Byte(static_cast<std::uint8_t>(itemType.primitive));
            for (const Value& item : array.items) {
                WritePrimitive(itemType.primitive, item);
            }
            return;
        case BinaryType::String:
            Record(NrbfRecordType::ArraySingleString);
            Int32(id);
            Length(array.items.size(), "an array");
            break;
        case BinaryType::Object:
            Record(NrbfRecordType::ArraySingleObject);
            Int32(id);
            Length(array.items.size(), "an array");
            break;
        case BinaryType::SystemClass:
        case BinaryType::Class:
        case BinaryType::ObjectArray:
        case BinaryType::StringArray:
        case BinaryType::PrimitiveArray:
            NeedLibraries(itemType);
            Record(NrbfRecordType::BinaryArray);
            Int32(id);
            Byte(0); // BinaryArrayTypeEnumeration Single
            Int32(1);
            Length(array.items.size(), "an array");
            Byte(static_cast<std::uint8_t>(itemType.binaryType));
            AdditionalInfo(itemType);
            break;
        }
        WriteItems(itemType, array.items, depth);
    }

    // Items of a record array; runs of nulls become one ObjectNull, ObjectNullMultiple256 or
    // ObjectNullMultiple record.
    void WriteItems(const RemotingType& itemType, const std::vector<Value>& items,
                    std::size_t depth) {
        std::size_t i = 0;
        while (i < items.size()) {
            std::size_t nulls = 0;
            while (i + nulls < items.size() &&
                   std::holds_alternative<std::monostate>(items[i + nulls])) {
                ++nulls;
            }
            if (nulls == 0) {
                WriteSlot(itemType, items[i], depth);
                ++i;
                continue;
            }
            if (nulls == 1) {
                Record(NrbfRecordType::ObjectNull);
            } else if (nulls < 256) {
                Record(NrbfRecordType::ObjectNullMultiple256);
                Byte(static_cast<std::uint8_t>(nulls));
            } else {
                Record(NrbfRecordType::ObjectNullMultiple);
                Int32(static_cast<std::int32_t>(nulls));
            }
            i += nulls;
        }
    }

    void WriteSlot(const RemotingType& type, const Value& value, std::size_t depth) {
        if (type.binaryType == BinaryType::Primitive) {
            WritePrimitive(type.primitive, value);
            return;
        }
        if (std::holds_alternative<std::monostate>(value)) {
            Record(NrbfRecordType::ObjectNull);
            return;
        }
        const auto* ref = std::get_if<NodeRef>(&value);
        if (ref == nullptr) {
            if (type.binaryType != BinaryType::Object) {
                Invalid("a primitive value is held by a slot that is not of type Object");
            }
            const PrimitiveType primitive = *PrimitiveTypeOf(value);
            Record(NrbfRecordType::MemberPrimitiveTyped);
            Byte(static_cast<std::uint8_t>(primitive));
            WritePrimitive(primitive, value);
            return;
        }
        CheckIndex(*ref);
        const Node& node = graph.nodes[ref->index];
        if (!SlotAccepts(type, node)) {
            Invalid("a slot refers to a node its declared type does not accept");
        }
        if (!written[ref->index] && ids[ref->index] == 0) {
            const auto* object = std::get_if<ClassObject>(&node);
            const bool inPlace = std::holds_alternative<std::string>(node) ||
                                 (object != nullptr && object->isValueType &&
                                  depth < MaxInlineDepth);
            if (inPlace) {
                WriteNode(ref->index, depth + 1);
                return;
            }
            pending.push_back(ref->index);
        }
        Record(NrbfRecordType::MemberReference);
        Int32(IdOf(ref->index));
    }

    void WritePrimitive(PrimitiveType type, const Value& value) {
        if (PrimitiveTypeOf(value) != type) {
            Invalid("a primitive slot holds a value of another type");
        }
        switch (type) {
        case PrimitiveType::Boolean:
            Byte(std::get<bool>(value) ? 1 : 0);
            break;
        case PrimitiveType::Byte:
            Raw(std::get<std::uint8_t>(value));
            break;
        case PrimitiveType::SByte:
            Raw(std::get<std::int8_t>(value));
            break;
        case PrimitiveType::Char: {
            std::string bytes;
            if (!Utf8::AppendChar(bytes, std::get<char16_t>(value))) {
                Invalid("a Char is a lone surrogate");
            }
            out.insert(out.end(), bytes.begin(), bytes.end());
            break;
        }
        case PrimitiveType::Int16:
            Raw(std::get<std::int16_t>(value));
            break;
        case PrimitiveType::UInt16:
            Raw(std::get<std::uint16_t>(value));
            break;
        case PrimitiveType::Int32:
            Raw(std::get<std::int32_t>(value));
            break;
        case PrimitiveType::UInt32:
            Raw(std::get<std::uint32_t>(value));
            break;
        case PrimitiveType::Int64:
            Raw(std::get<std::int64_t>(value));
            break;
        case PrimitiveType::UInt64:
            Raw(std::get<std::uint64_t>(value));
            break;
        case PrimitiveType::Single:
            Raw(std::get<float>(value));
            break;
        case PrimitiveType::Double:
            Raw(std::get<double>(value));
            break;
        case PrimitiveType::TimeSpan:
            Raw(std::get<TimeSpan>(value).ticks);
            break;
        case PrimitiveType::DateTime: {
            const DateTime time = std::get<DateTime>(value);
            if (time.ticks < 0 || time.ticks > DateTime::MaxTicks ||
                static_cast<std::uint8_t>(time.kind) > 2) {
                Invalid("a DateTime is out of range");
            }
            Raw(static_cast<std::uint64_t>(time.ticks) |
                (std::uint64_t{static_cast<std::uint8_t>(time.kind)} << 62));
            break;
        }
        }
    }

    const ObjectGraph& graph;
    std::vector<std::uint8_t> out;
    std::vector<std::int32_t> ids; // stream id per node; 0 until assigned
    std::vector<bool> written;
    std::vector<std::int32_t> metadataIds; // id of the record that carries a layout's metadata
    std::vector<std::pair<std::string, std::int32_t>> libraries;
    std::vector<std::uint32_t> pending; // nodes given an id, to be written in this order
    std::int32_t nextId = 1;
};

} // namespace

std::vector<std::uint8_t> WriteNrbf(const ObjectGraph& graph) {
    return StreamWriter(graph).Write();
}

} // namespace Engine::Serialization
