#include "engine/serialization/NrbfReader.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>

#include "engine/serialization/FormatError.h"
#include "engine/serialization/NrbfRecordType.h"
#include "engine/serialization/Utf8.h"

namespace Engine::Serialization {

namespace {

static_assert(std::endian::native == std::endian::little,
              "the stream is little-endian and is read with the host's byte order");

std::size_t MinimumSize(PrimitiveType type) {
    switch (type) {
    case PrimitiveType::Boolean:
    case PrimitiveType::Byte:
    case PrimitiveType::SByte:
    case PrimitiveType::Char:
        return 1;
    case PrimitiveType::Int16:
    case PrimitiveType::UInt16:
        return 2;
    case PrimitiveType::Int32:
    case PrimitiveType::UInt32:
    case PrimitiveType::Single:
        return 4;
    case PrimitiveType::Int64:
    case PrimitiveType::UInt64:
    case PrimitiveType::Double:
    case PrimitiveType::TimeSpan:
    case PrimitiveType::DateTime:
        return 8;
    }
    return 8;
}

// What one member or item record stands for: a value, or `count` nulls (ObjectNullMultiple).
struct SlotRead {
    Value value;
    std::size_t count = 1;
};

// A MemberReference to resolve once every record is read.
struct Fixup {
    std::uint32_t node;
    std::uint32_t slot;
    std::int32_t id;
};

class StreamReader {
public:
    StreamReader(std::span<const std::uint8_t> bytes, const TypeFilter& allow,
                 const ReadLimits& limits, RefusedTypes refused)
        : bytes(bytes), allow(allow), limits(limits), refused(refused),
          denseIdLimit(std::min<std::size_t>(bytes.size(), MaxDenseId)) {}

    ObjectGraph Read() {
        if (bytes.size() > limits.maxInputBytes) {
            Fail("it is larger than " + std::to_string(limits.maxInputBytes) + " bytes");
        }
        // Every object record takes at least five bytes.
        graph.nodes.reserve(std::min<std::size_t>(bytes.size() / 5, MaxDenseId));
        if (Remaining() == 0 || Byte() != Code(NrbfRecordType::SerializedStreamHeader)) {
            Fail("it does not start with a header record");
        }
        const std::int32_t rootId = Int32();
        Int32(); // header id: only method calls have headers
        if (Int32() != 1 || Int32() != 0) {
            Fail("the format version is not 1.0");
        }
        for (;;) {
            const std::uint8_t type = Byte();
            if (type == Code(NrbfRecordType::MessageEnd)) {
                break;
            }
            if (type == Code(NrbfRecordType::BinaryLibrary)) {
                ReadLibrary();
                continue;
            }
            if (!ReadReferenceable(type)) {
                Fail("record type " + std::to_string(type) + " cannot stand on its own");
            }
        }
        if (Remaining() != 0) {
            Fail("bytes follow the MessageEnd record");
        }
        ResolveReferences();
        const auto root = FindId(rootId);
        if (!root) {
            Fail("the root object " + std::to_string(rootId) + " is not in the stream");
        }
        graph.root = NodeRef{*root};
        return std::move(graph);
    }

private:
    // Ids up to this (and up to the input's size, which bounds how many records it can hold)
    // are looked up in a table, as writers number their records from 1; others in a map.
    static constexpr std::size_t MaxDenseId = std::size_t{1} << 16;

    static constexpr std::uint8_t Code(NrbfRecordType type) {
        return static_cast<std::uint8_t>(type);
    }

    [[noreturn]] void Fail(const std::string& what) const {
        throw FormatError("The data is not a valid NRBF stream (at byte " + std::to_string(pos) +
                          "): " + what + ".");
    }

    std::size_t Remaining() const { return bytes.size() - pos; }

    void Need(std::size_t count) const {
        if (Remaining() < count) {
            Fail("it ends early");
        }
    }

    std::uint8_t Byte() {
        Need(1);
        return bytes[pos++];
    }

    template <class T>
    T Raw() {
        Need(sizeof(T));
        T value;
        std::memcpy(&value, bytes.data() + pos, sizeof(T));
        pos += sizeof(T);
        return value;
    }

    std::int32_t Int32() { return Raw<std::int32_t>(); }

    std::int32_t PositiveId() {
        const std::int32_t id = Int32();
        if (id <= 0) {
            Fail("an id is not positive");
        }
        return id;
    }

    std::size_t Count(std::size_t limit, const char* what) {
        const std::int32_t count = Int32();
        if (count < 0) {
            Fail(std::string("the ") + what + " is negative");
        }
        if (static_cast<std::size_t>(count) > limit) {
            Fail(std::string("the ") + what + " " + std::to_string(count) +
                 " exceeds the limit of " + std::to_string(limit));
        }
        return static_cast<std::size_t>(count);
    }

    // A LengthPrefixedString: a 7-bit variable-length byte count of one to five bytes, then the
    // UTF-8 bytes.
    std::string Text() {
        std::uint32_t length = 0;
        for (int i = 0; i < 5; ++i) {
            const std::uint8_t byte = Byte();
            if (i == 4 && (byte & 0xF8) != 0) {
                Fail("a string length does not fit in 31 bits");
            }
            length |= static_cast<std::uint32_t>(byte & 0x7F) << (7 * i);
            if ((byte & 0x80) == 0) {
                break;
            }
        }
        if (length > limits.maxStringBytes) {
            Fail("a string of " + std::to_string(length) + " bytes exceeds the limit of " +
                 std::to_string(limits.maxStringBytes));
        }
        Need(length);
        std::string text(reinterpret_cast<const char*>(bytes.data() + pos), length);
        if (!Utf8::IsValid(text)) {
            Fail("a string is not UTF-8");
        }
        pos += length;
        return text;
    }

    void CountObject() {
        if (++objectCount > limits.maxObjects) {
            Fail("it holds more than " + std::to_string(limits.maxObjects) + " records");
        }
    }

    void CountValues(std::size_t count) {
        values += count;
        if (values > limits.maxValues) {
            Fail("it holds more than " + std::to_string(limits.maxValues) + " values");
        }
    }

    std::uint32_t NewNode(std::int32_t id, Node node) {
        if (id == 0) {
            Fail("an object id is zero");
        }
        CountObject();
        const auto index = static_cast<std::uint32_t>(graph.nodes.size());
        if (!AddId(id, index)) {
            Fail("two objects have the id " + std::to_string(id));
        }
        graph.nodes.push_back(std::move(node));
        return index;
    }

    bool AddId(std::int32_t id, std::uint32_t index) {
        if (id > 0 && static_cast<std::size_t>(id) <= denseIdLimit) {
            const auto at = static_cast<std::size_t>(id);
            if (at >= denseIds.size()) {
                denseIds.resize(std::max(at + 1, std::min(denseIds.size() * 2, denseIdLimit + 1)));
            }
            if (denseIds[at] != 0) {
                return false;
            }
            denseIds[at] = index + 1;
            return true;
        }
        return sparseIds.emplace(id, index).second;
    }

    // The node of the object with `id`, if the stream has held one so far.
    std::optional<std::uint32_t> FindId(std::int32_t id) const {
        if (id > 0 && static_cast<std::size_t>(id) <= denseIdLimit) {
            const auto at = static_cast<std::size_t>(id);
            if (at < denseIds.size() && denseIds[at] != 0) {
                return denseIds[at] - 1;
            }
            return std::nullopt;
        }
        const auto found = sparseIds.find(id);
        if (found == sparseIds.end()) {
            return std::nullopt;
        }
        return found->second;
    }

    void ReadLibrary() {
        const std::int32_t id = PositiveId();
        std::string name = Text();
        CountObject();
        if (!libraries.emplace(id, std::move(name)).second) {
            Fail("two libraries have the id " + std::to_string(id));
        }
    }

    const std::string& Library(std::int32_t id) const {
        const auto found = libraries.find(id);
        if (found == libraries.end()) {
            Fail("library " + std::to_string(id) + " is not defined before its use");
        }
        return found->second;
    }

    PrimitiveType ReadPrimitiveType() {
        const std::uint8_t code = Byte();
        const auto type = PrimitiveTypeFromCode(code);
        if (!type) {
            Fail("primitive type " + std::to_string(code) + " is not supported");
        }
        return *type;
    }

    BinaryType ReadBinaryType() {
        const std::uint8_t code = Byte();
        if (code > static_cast<std::uint8_t>(BinaryType::PrimitiveArray)) {
            Fail("binary type " + std::to_string(code) + " does not exist");
        }
        return static_cast<BinaryType>(code);
    }

    // The additional type information that follows a BinaryTypeEnumeration.
    void ReadAdditionalInfo(RemotingType& type) {
        switch (type.binaryType) {
        case BinaryType::Primitive:
        case BinaryType::PrimitiveArray:
            type.primitive = ReadPrimitiveType();
            break;
        case BinaryType::SystemClass:
            type.className = Text();
            break;
        case BinaryType::Class:
            type.className = Text();
            type.library = Library(Int32());
            break;
        case BinaryType::String:
        case BinaryType::Object:
        case BinaryType::ObjectArray:
        case BinaryType::StringArray:
            break;
        }
    }

    // Whether objects of the type are read; false when they are to be skipped.
    bool Admits(std::string_view library, std::string_view typeName) const {
        if (allow(library, typeName)) {
            return true;
        }
        if (refused == RefusedTypes::Fail) {
            Fail("the type \"" + std::string(typeName) + "\" of library \"" +
                 std::string(library) + "\" is not allowed");
        }
        return false;
    }

    // The ClassInfo and MemberTypeInfo of a class record with member types, and its library.
    std::uint32_t ReadLayout(bool system) {
        ClassLayout layout;
        layout.typeName = Text();
        const std::size_t count = Count(limits.maxMembers, "member count");
        Need(count * 2); // each member takes at least a name length and a type
        layout.memberNames.reserve(count);
        for (std::size_t i = 0; i < count; ++i) {
            layout.memberNames.push_back(Text());
        }
        layout.memberTypes.resize(count);
        for (RemotingType& type : layout.memberTypes) {
            type.binaryType = ReadBinaryType();
        }
        for (RemotingType& type : layout.memberTypes) {
            ReadAdditionalInfo(type);
        }
        if (!system) {
            layout.library = Library(Int32());
        }
        skippedLayouts.push_back(!Admits(layout.library, layout.typeName));
        graph.layouts.push_back(std::move(layout));
        return static_cast<std::uint32_t>(graph.layouts.size() - 1);
    }

    bool ReadReferenceable(std::uint8_t type) {
        switch (static_cast<NrbfRecordType>(type)) {
        case NrbfRecordType::ClassWithId:
        case NrbfRecordType::SystemClassWithMembers:
        case NrbfRecordType::ClassWithMembers:
        case NrbfRecordType::SystemClassWithMembersAndTypes:
        case NrbfRecordType::ClassWithMembersAndTypes:
            ReadClass(type, 0, false);
            return true;
        case NrbfRecordType::BinaryObjectString:
            ReadString();
            return true;
        case NrbfRecordType::BinaryArray:
        case NrbfRecordType::ArraySinglePrimitive:
        case NrbfRecordType::ArraySingleObject:
        case NrbfRecordType::ArraySingleString:
            ReadArray(type);
            return true;
        default:
            return false;
        }
    }

    std::uint32_t ReadString() {
        const std::int32_t id = PositiveId();
        return NewNode(id, Node{std::in_place_type<std::string>, Text()});
    }

    std::uint32_t ReadClass(std::uint8_t type, std::size_t depth, bool isValueType) {
        std::int32_t id = 0;
        std::uint32_t layout = 0;
        switch (static_cast<NrbfRecordType>(type)) {
        case NrbfRecordType::ClassWithId: {
            id = Int32();
            const std::int32_t metadataId = Int32();
            const auto found = FindId(metadataId);
            const auto source = found ? LayoutOf(graph.nodes[*found]) : std::nullopt;
            if (!source) {
                Fail("ClassWithId refers to metadata " + std::to_string(metadataId) +
                     " that no earlier class record holds");
            }
            layout = *source;
            break;
        }
        case NrbfRecordType::SystemClassWithMembersAndTypes:
            id = Int32();
            layout = ReadLayout(true);
            break;
        case NrbfRecordType::ClassWithMembersAndTypes:
            id = Int32();
            layout = ReadLayout(false);
            break;
        default:
            Fail("a class record without member types cannot be read");
        }
        const bool skipped = skippedLayouts[layout];
        const std::uint32_t node = skipped ? NewNode(id, SkippedObject{layout})
                                           : NewNode(id, ClassObject{layout, {}, isValueType});
        const std::size_t count = graph.layouts[layout].memberTypes.size();
        CountValues(count);
        Need(count); // every member takes at least one byte
        std::vector<Value> members;
        members.reserve(skipped ? 0 : count);
        for (std::size_t i = 0; i < count; ++i) {
            const RemotingType& declared = graph.layouts[layout].memberTypes[i];
            const BinaryType binaryType = declared.binaryType;
            const PrimitiveType primitive = declared.primitive;
            Value member = ReadSlot(binaryType, primitive, node, i, depth, false).value;
            if (!skipped) {
                members.push_back(std::move(member));
            }
        }
        if (!skipped) {
            std::get<ClassObject>(graph.nodes[node]).members = std::move(members);
        }
        return node;
    }

    void ReadArray(std::uint8_t type) {
        RemotingType itemType;
        bool skipped = false;
        std::int32_t id = 0;
        std::size_t length = 0;
        switch (static_cast<NrbfRecordType>(type)) {
        case NrbfRecordType::ArraySinglePrimitive:
            id = PositiveId();
            length = Count(limits.maxArrayLength, "array length");
            itemType.binaryType = BinaryType::Primitive;
            itemType.primitive = ReadPrimitiveType();
            break;
        case NrbfRecordType::ArraySingleObject:
            id = PositiveId();
            length = Count(limits.maxArrayLength, "array length");
            itemType.binaryType = BinaryType::Object;
            break;
        case NrbfRecordType::ArraySingleString:
            id = PositiveId();
            length = Count(limits.maxArrayLength, "array length");
            itemType.binaryType = BinaryType::String;
            break;
        default: {
            id = PositiveId();
            const std::uint8_t shape = Byte();
            if (shape != 0 && shape != 1) {
                Fail("arrays with more than one dimension or a lower bound are not supported");
            }
            if (Int32() != 1) {
                Fail("arrays with more than one dimension are not supported");
            }
            length = Count(limits.maxArrayLength, "array length");
            itemType.binaryType = ReadBinaryType();
            ReadAdditionalInfo(itemType);
            if (itemType.binaryType == BinaryType::Class ||
                itemType.binaryType == BinaryType::SystemClass) {
                skipped = !Admits(itemType.library, itemType.className);
            }
            break;
        }
        }
        CountValues(length);
        const BinaryType binaryType = itemType.binaryType;
        const PrimitiveType primitive = itemType.primitive;
        const std::uint32_t node = skipped ? NewNode(id, SkippedObject{})
                                           : NewNode(id, ArrayObject{std::move(itemType), {}});
        std::vector<Value> items;
        if (binaryType == BinaryType::Primitive) {
            Need(length * MinimumSize(primitive));
            items.reserve(length);
            for (std::size_t i = 0; i < length; ++i) {
                items.push_back(ReadPrimitive(primitive));
            }
        } else {
            // Runs of nulls take a few bytes for any number of items, so the length alone does
            // not justify the allocation.
            items.reserve(skipped ? 0 : std::min(length, Remaining()));
            std::size_t filled = 0;
            while (filled < length) {
                const auto slot = static_cast<std::uint32_t>(filled);
                SlotRead read = ReadSlot(binaryType, primitive, node, slot, 0, true);
                if (read.count > length - filled) {
                    Fail("an array holds more items than its length");
                }
                filled += read.count;
                if (skipped) {
                    continue;
                }
                if (read.count == 1) {
                    items.push_back(std::move(read.value));
                } else {
                    items.resize(filled);
                }
            }
        }
        if (!skipped) {
            std::get<ArrayObject>(graph.nodes[node]).items = std::move(items);
        }
    }

    // The record for one member or item declared as `binaryType`.
    SlotRead ReadSlot(BinaryType binaryType, PrimitiveType primitive, std::uint32_t node,
                      std::uint32_t slot, std::size_t depth, bool inArray) {
        if (binaryType == BinaryType::Primitive) {
            return {ReadPrimitive(primitive)};
        }
        for (;;) {
            const std::uint8_t type = Byte();
            switch (static_cast<NrbfRecordType>(type)) {
            case NrbfRecordType::BinaryLibrary:
                ReadLibrary();
                continue;
            case NrbfRecordType::ObjectNull:
                return {std::monostate{}};
            case NrbfRecordType::ObjectNullMultiple256:
                if (inArray) {
                    return {std::monostate{}, Byte()};
                }
                break;
            case NrbfRecordType::ObjectNullMultiple:
                if (inArray) {
                    const std::size_t count = Count(limits.maxArrayLength, "null count");
                    if (count == 0) {
                        Fail("ObjectNullMultiple counts no nulls");
                    }
                    return {std::monostate{}, count};
                }
                break;
            case NrbfRecordType::MemberReference: {
                const std::int32_t id = PositiveId();
                // A skipped object keeps no slot to resolve the reference into.
                if (!std::holds_alternative<SkippedObject>(graph.nodes[node])) {
                    fixups.push_back({node, slot, id});
                }
                return {NodeRef{}};
            }
            case NrbfRecordType::MemberPrimitiveTyped:
                if (binaryType == BinaryType::Object) {
                    return {ReadPrimitive(ReadPrimitiveType())};
                }
                break;
            case NrbfRecordType::BinaryObjectString:
                if (binaryType == BinaryType::String || binaryType == BinaryType::Object) {
                    return {NodeRef{ReadString()}};
                }
                break;
            case NrbfRecordType::ClassWithId:
            case NrbfRecordType::SystemClassWithMembers:
            case NrbfRecordType::ClassWithMembers:
            case NrbfRecordType::SystemClassWithMembersAndTypes:
            case NrbfRecordType::ClassWithMembersAndTypes:
                if (binaryType == BinaryType::Object || binaryType == BinaryType::SystemClass ||
                    binaryType == BinaryType::Class) {
                    if (depth >= limits.maxDepth) {
                        Fail("objects are nested more than " + std::to_string(limits.maxDepth) +
                             " deep");
                    }
                    return {NodeRef{ReadClass(type, depth + 1, true)}};
                }
                break;
            default:
                break;
            }
            Fail("record type " + std::to_string(type) + " cannot stand for " +
                 (inArray ? "an item" : "a member") + " of binary type " +
                 std::to_string(static_cast<int>(binaryType)));
        }
    }

    // The layout of a class record's node: an object read or skipped.
    static std::optional<std::uint32_t> LayoutOf(const Node& node) {
        if (const auto* object = std::get_if<ClassObject>(&node)) {
            return object->layout;
        }
        if (const auto* skipped = std::get_if<SkippedObject>(&node)) {
            return skipped->layout;
        }
        return std::nullopt;
    }

    Value ReadPrimitive(PrimitiveType type) {
        switch (type) {
        case PrimitiveType::Boolean: {
            const std::uint8_t value = Byte();
            if (value > 1) {
                Fail("a Boolean is neither 0 nor 1");
            }
            return value == 1;
        }
        case PrimitiveType::Byte:
            return Raw<std::uint8_t>();
        case PrimitiveType::SByte:
            return Raw<std::int8_t>();
        case PrimitiveType::Char: {
            const auto decoded = Utf8::DecodeChar(std::string_view(
                reinterpret_cast<const char*>(bytes.data() + pos), Remaining()));
            if (!decoded) {
                Fail("a Char is not one UTF-8 character of the Basic Multilingual Plane");
            }
            pos += decoded->length;
            return decoded->unit;
        }
        case PrimitiveType::Int16:
            return Raw<std::int16_t>();
        case PrimitiveType::UInt16:
            return Raw<std::uint16_t>();
        case PrimitiveType::Int32:
            return Raw<std::int32_t>();
        case PrimitiveType::UInt32:
            return Raw<std::uint32_t>();
        case PrimitiveType::Int64:
            return Raw<std::int64_t>();
        case PrimitiveType::UInt64:
            return Raw<std::uint64_t>();
        case PrimitiveType::Single:
            return Raw<float>();
        case PrimitiveType::Double:
            return Raw<double>();
        case PrimitiveType::TimeSpan:
            return TimeSpan{Raw<std::int64_t>()};
        case PrimitiveType::DateTime: {
            const auto raw = Raw<std::uint64_t>();
            const auto ticks = static_cast<std::int64_t>(raw & ((std::uint64_t{1} << 62) - 1));
            if (ticks > DateTime::MaxTicks) {
                Fail("a DateTime is past the year 9999");
            }
            // Kind 3 marks a local time in the repeated hour at the end of daylight saving.
            const auto kind = static_cast<std::uint8_t>(raw >> 62);
            return DateTime{ticks, kind == 3 ? DateTimeKind::Local : DateTimeKind{kind}};
        }
        }
        Fail("an unknown primitive type");
    }

    void ResolveReferences() {
        for (const Fixup& fixup : fixups) {
            const auto found = FindId(fixup.id);
            if (!found) {
                Fail("a reference to object " + std::to_string(fixup.id) +
                     ", which the stream does not hold");
            }
            Node& holder = graph.nodes[fixup.node];
            Value* slot = nullptr;
            const RemotingType* declared = nullptr;
            if (auto* object = std::get_if<ClassObject>(&holder)) {
                slot = &object->members[fixup.slot];
                declared = &graph.layouts[object->layout].memberTypes[fixup.slot];
            } else {
                auto& array = std::get<ArrayObject>(holder);
                slot = &array.items[fixup.slot];
                declared = &array.itemType;
            }
            if (!SlotAccepts(*declared, graph.nodes[*found])) {
                Fail("object " + std::to_string(fixup.id) +
                     " is not of the kind its reference is declared as");
            }
            *slot = NodeRef{*found};
        }
    }

    std::span<const std::uint8_t> bytes;
    std::size_t pos = 0;
    const TypeFilter& allow;
    const ReadLimits& limits;
    RefusedTypes refused;
    ObjectGraph graph;
    std::vector<bool> skippedLayouts; // per layout: its objects are skipped
    std::size_t denseIdLimit;
    std::vector<std::uint32_t> denseIds; // by stream id: node index + 1, or 0
    std::unordered_map<std::int32_t, std::uint32_t> sparseIds; // other stream ids → node index
    std::unordered_map<std::int32_t, std::string> libraries;
    std::vector<Fixup> fixups;
    std::size_t objectCount = 0;
    std::size_t values = 0;
};

} // namespace

ObjectGraph ReadNrbf(std::span<const std::uint8_t> bytes, const TypeFilter& allow,
                     const ReadLimits& limits, RefusedTypes refused) {
    if (!allow) {
        throw ArgumentNullError("ReadNrbf needs a type filter.");
    }
    return StreamReader(bytes, allow, limits, refused).Read();
}

} // namespace Engine::Serialization
