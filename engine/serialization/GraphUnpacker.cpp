#include "engine/serialization/GraphUnpacker.h"

#include "engine/serialization/FormatError.h"

namespace Engine::Serialization {

GraphUnpacker::GraphUnpacker(const ObjectGraph& graph, std::string_view defaultLibrary,
                             const TypeBinder& binder, const ReadLimits& limits,
                             StoredMembers members)
    : graph(graph), defaultLibrary(defaultLibrary), binder(binder), limits(limits), members(members),
      building(graph.nodes.size(), false), boundLayouts(graph.layouts.size()) {}

void GraphUnpacker::Fail(const std::string& what) {
    throw FormatError("The data does not hold the expected objects: " + what + ".");
}

std::uint32_t GraphUnpacker::RootNode() const { return NodeOf(graph.root); }

std::uint32_t GraphUnpacker::NodeOf(const Value& value) const {
    const auto* ref = std::get_if<NodeRef>(&value);
    if (ref == nullptr) {
        Fail(std::holds_alternative<std::monostate>(value)
                 ? "a null is stored where the type holds no null"
                 : "a primitive value is stored where the type holds an object");
    }
    if (ref->index >= graph.nodes.size()) {
        Fail("a reference points past the last object");
    }
    return ref->index;
}

const ClassObject& GraphUnpacker::ClassAt(std::uint32_t node, std::string_view library,
                                          std::string_view typeName) {
    if (std::holds_alternative<SkippedObject>(graph.nodes[node])) {
        Fail("an object of a type that is not read is stored where " + std::string(typeName) +
             " is expected");
    }
    const auto* object = std::get_if<ClassObject>(&graph.nodes[node]);
    if (object == nullptr || object->layout >= graph.layouts.size()) {
        Fail("an object of " + std::string(typeName) + " is stored as something else");
    }
    const ClassLayout& layout = graph.layouts[object->layout];
    bool matches = false;
    if (binder) {
        auto& bound = boundLayouts[object->layout];
        if (!bound) {
            bound = binder(TypeIdentity{layout.library, layout.typeName});
        }
        matches = *bound && (*bound)->library == library && (*bound)->typeName == typeName;
    } else {
        matches = layout.library == library && layout.typeName == typeName;
    }
    if (!matches) {
        Fail("the stored type \"" + layout.typeName + "\" of library \"" + layout.library +
             "\" is not read as \"" + std::string(typeName) + "\"");
    }
    if (layout.memberNames.size() != layout.memberTypes.size() ||
        layout.memberNames.size() != object->members.size()) {
        Fail("an object of " + layout.typeName + " does not have one value per member");
    }
    return *object;
}

const std::string& GraphUnpacker::StringAt(const Value& value) {
    const auto* text = std::get_if<std::string>(&graph.nodes[NodeOf(value)]);
    if (text == nullptr) {
        Fail("an object is stored where the type holds a string");
    }
    textBytes += text->size();
    if (textBytes > limits.maxTextBytes) {
        Fail("the objects hold more than " + std::to_string(limits.maxTextBytes) +
             " bytes of text");
    }
    return *text;
}

const ArrayObject& GraphUnpacker::ArrayAt(std::uint32_t node, RemotingKind itemKind) const {
    if (std::holds_alternative<SkippedObject>(graph.nodes[node])) {
        Fail("an array of a type that is not read is stored where an array is expected");
    }
    const auto* array = std::get_if<ArrayObject>(&graph.nodes[node]);
    if (array == nullptr || !IsOfKind(array->itemType, itemKind)) {
        Fail("an array is stored as something else or with items of another type");
    }
    return *array;
}

const Value& GraphUnpacker::EnumValue(std::uint32_t node, std::string_view typeName,
                                      PrimitiveType underlying) {
    const ClassObject& object = ClassAt(node, defaultLibrary, typeName);
    const ClassLayout& layout = graph.layouts[object.layout];
    if (layout.memberNames.size() != 1 || layout.memberNames[0] != "value__" ||
        !IsOfKind(layout.memberTypes[0], {BinaryType::Primitive, underlying}) ||
        PrimitiveTypeOf(object.members[0]) != underlying) {
        Fail("the stored enum " + layout.typeName + " is not one value of its underlying type");
    }
    return object.members[0];
}

std::optional<std::size_t> GraphUnpacker::MemberIndex(const ClassLayout& layout,
                                                      std::size_t position, std::string_view name,
                                                      RemotingKind kind) const {
    std::size_t index = position;
    if (index >= layout.memberNames.size() || layout.memberNames[index] != name) {
        index = 0;
        while (index < layout.memberNames.size() && layout.memberNames[index] != name) {
            ++index;
        }
        if (index == layout.memberNames.size()) {
            if (members == StoredMembers::ByName) {
                return std::nullopt;
            }
            Fail("the stored " + layout.typeName + " has no member " + std::string(name));
        }
    }
    if (!IsOfKind(layout.memberTypes[index], kind)) {
        Fail("the member " + std::string(name) + " of the stored " + layout.typeName +
             " is declared as another type");
    }
    return index;
}

void GraphUnpacker::CountSlots(std::size_t count) {
    slots += count;
    if (slots > limits.maxValues) {
        Fail("the objects hold more than " + std::to_string(limits.maxValues) + " values");
    }
}

void GraphUnpacker::Enter(std::uint32_t node) {
    if (building[node]) {
        Fail("the objects refer to each other in a cycle");
    }
    if (++depth > limits.maxDepth) {
        Fail("objects are nested more than " + std::to_string(limits.maxDepth) + " deep");
    }
    building[node] = true;
}

void GraphUnpacker::Leave(std::uint32_t node) {
    building[node] = false;
    --depth;
}

const std::shared_ptr<void>* GraphUnpacker::FindShared(std::uint32_t node,
                                                       const void* typeKey) const {
    const auto found = shared.find(node);
    if (found == shared.end()) {
        return nullptr;
    }
    if (found->second.typeKey != typeKey) {
        Fail("one stored object is held as two different types");
    }
    return &found->second.object;
}

void GraphUnpacker::AddShared(std::uint32_t node, const void* typeKey,
                              std::shared_ptr<void> object) {
    shared.emplace(node, SharedObject{typeKey, std::move(object)});
}

} // namespace Engine::Serialization
