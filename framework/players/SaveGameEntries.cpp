#include "framework/players/SaveGameEntries.h"

#include <algorithm>
#include <cstddef>

#include "engine/serialization/FormatError.h"
#include "engine/serialization/NrbfReader.h"
#include "framework/platform/StoredBytes.h"

namespace Korvo::Players {

using namespace Engine::Serialization;

namespace {

// A save takes a few kilobytes; these bounds keep what hostile bytes can make the reader and the
// binding allocate to a few megabytes.
ReadLimits SaveLimits() {
    ReadLimits limits;
    limits.maxInputBytes = StoredBytes::MaxBytes;
    limits.maxObjects = std::size_t{1} << 16;
    limits.maxArrayLength = std::size_t{1} << 16;
    limits.maxStringBytes = std::size_t{1} << 16;
    limits.maxValues = std::size_t{1} << 18;
    limits.maxTextBytes = StoredBytes::MaxBytes;
    return limits;
}

} // namespace

const ReadLimits SaveGameEntries::limits = SaveLimits();
const TypeBinder SaveGameEntries::noBinder{};

SaveGameEntries::SaveGameEntries(std::span<const std::uint8_t> bytes, const std::vector<TypeIdentity>& allowed,
                                 const TypeIdentity& rootType) {
    const TypeFilter filter = [&](std::string_view library, std::string_view typeName) {
        return std::find(allowed.begin(), allowed.end(), TypeIdentity{std::string(library), std::string(typeName)}) !=
               allowed.end();
    };
    // A newer version may add entries of classes and enums this one does not know: they are read
    // for their structure only, and an entry this version reads fails if it holds one.
    graph = ReadNrbf(bytes, filter, limits, RefusedTypes::Skip);
    const auto* ref = std::get_if<NodeRef>(&graph.root);
    if (ref == nullptr || ref->index >= graph.nodes.size()) {
        Fail("the root is not an object");
    }
    rootNode = ref->index;
    const auto* object = std::get_if<ClassObject>(&graph.nodes[rootNode]);
    if (object == nullptr || object->layout >= graph.layouts.size()) {
        Fail("the root is not an object of a class");
    }
    const ClassLayout& layout = graph.layouts[object->layout];
    if (layout.library != rootType.library || layout.typeName != rootType.typeName) {
        Fail("the root is of the class \"" + layout.typeName + "\", not \"" + rootType.typeName + "\"");
    }
    if (layout.memberNames.size() != layout.memberTypes.size() || layout.memberNames.size() != object->members.size()) {
        Fail("the root does not have one value per member");
    }
}

void SaveGameEntries::Fail(const std::string& what) {
    throw FormatError("The data does not hold a save game: " + what + ".");
}

const ClassObject& SaveGameEntries::Root() const { return std::get<ClassObject>(graph.nodes[rootNode]); }

const ClassLayout& SaveGameEntries::RootLayout() const { return graph.layouts[Root().layout]; }

std::vector<std::string> SaveGameEntries::Names() const { return RootLayout().memberNames; }

bool SaveGameEntries::HoldsText(std::string_view name) const {
    const std::optional<std::size_t> index = Find(name);
    return index && RootLayout().memberTypes[*index].binaryType == BinaryType::String;
}

std::optional<std::size_t> SaveGameEntries::Find(std::string_view name) const {
    const std::vector<std::string>& names = RootLayout().memberNames;
    const auto found = std::find(names.begin(), names.end(), name);
    if (found == names.end()) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(found - names.begin());
}

const Value& SaveGameEntries::ValueOf(std::size_t index, RemotingKind kind) const {
    const ClassLayout& layout = RootLayout();
    if (!IsOfKind(layout.memberTypes[index], kind)) {
        Fail("the entry " + layout.memberNames[index] + " is stored as another type");
    }
    return Root().members[index];
}

const std::string& SaveGameEntries::TextOf(const Value& value) const {
    const auto* ref = std::get_if<NodeRef>(&value);
    const std::string* text = ref != nullptr && ref->index < graph.nodes.size() ? std::get_if<std::string>(&graph.nodes[ref->index]) : nullptr;
    if (text == nullptr) {
        Fail("a text entry does not hold a string");
    }
    return *text;
}

const Value& SaveGameEntries::EnumValueOf(const Value& value, std::string_view typeName, PrimitiveType underlying) const {
    const auto* ref = std::get_if<NodeRef>(&value);
    const ClassObject* object =
        ref != nullptr && ref->index < graph.nodes.size() ? std::get_if<ClassObject>(&graph.nodes[ref->index]) : nullptr;
    if (object == nullptr || object->layout >= graph.layouts.size()) {
        Fail("an enumeration entry does not hold an object");
    }
    const ClassLayout& layout = graph.layouts[object->layout];
    if (layout.library != BytePacking::GameLibrary || layout.typeName != typeName || layout.memberNames.size() != 1 ||
        object->members.size() != 1 || layout.memberNames[0] != "value__" ||
        !IsOfKind(layout.memberTypes[0], {BinaryType::Primitive, underlying}) ||
        PrimitiveTypeOf(object->members[0]) != underlying) {
        Fail("an enumeration entry is not one value of " + std::string(typeName));
    }
    return object->members[0];
}

} // namespace Korvo::Players
