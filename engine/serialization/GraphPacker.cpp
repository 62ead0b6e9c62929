#include "engine/serialization/GraphPacker.h"

#include <functional>

#include "engine/core/Exceptions.h"

namespace Engine::Serialization {

GraphPacker::GraphPacker(std::string_view defaultLibrary, std::size_t maxDepth)
    : defaultLibrary(defaultLibrary), maxDepth(maxDepth) {}

void GraphPacker::Reset() {
    depth = 0;
    graph = {};
    graph.nodes.reserve(64);
    layoutKeys.clear();
    sharedNodes.clear();
}

std::optional<std::uint32_t> GraphPacker::FindLayout(const void* typeKey) const {
    for (const auto& [key, layout] : layoutKeys) {
        if (key == typeKey) {
            return layout;
        }
    }
    return std::nullopt;
}

std::uint32_t GraphPacker::AddLayout(const void* typeKey, std::string_view typeName,
                                     std::string_view library) {
    const auto index = static_cast<std::uint32_t>(graph.layouts.size());
    ClassLayout& layout = graph.layouts.emplace_back();
    layout.typeName = typeName;
    layout.library = library;
    layoutKeys.emplace_back(typeKey, index);
    return index;
}

void GraphPacker::AddMember(std::uint32_t layout, std::string_view name, RemotingType type) {
    ClassLayout& target = graph.layouts[layout];
    target.memberNames.emplace_back(name);
    target.memberTypes.push_back(std::move(type));
}

std::uint32_t GraphPacker::AddNode(Node node) {
    graph.nodes.push_back(std::move(node));
    return static_cast<std::uint32_t>(graph.nodes.size() - 1);
}

void GraphPacker::SetMembers(std::uint32_t node, std::vector<Value> members) {
    std::get<ClassObject>(graph.nodes[node]).members = std::move(members);
}

Value GraphPacker::AddString(const std::string& text) {
    return NodeRef{AddNode(Node{std::in_place_type<std::string>, text})};
}

void GraphPacker::Enter() {
    if (++depth > maxDepth) {
        throw ArgumentError("The object graph is nested more than " + std::to_string(maxDepth) +
                            " objects deep.");
    }
}

void GraphPacker::Leave() { --depth; }

std::optional<std::uint32_t> GraphPacker::FindShared(const void* address,
                                                     const void* typeKey) const {
    const auto found = sharedNodes.find({address, typeKey});
    if (found == sharedNodes.end()) {
        return std::nullopt;
    }
    if (!found->second.complete) {
        throw ArgumentError("The object graph has a cycle of shared objects.");
    }
    return found->second.node;
}

void GraphPacker::BeginShared(const void* address, const void* typeKey, std::uint32_t node) {
    sharedNodes.emplace(SharedKey{address, typeKey}, SharedNode{node, false});
}

void GraphPacker::EndShared(const void* address, const void* typeKey) {
    sharedNodes.at({address, typeKey}).complete = true;
}

std::size_t GraphPacker::SharedKeyHash::operator()(const SharedKey& key) const {
    const std::size_t a = std::hash<const void*>{}(key.address);
    const std::size_t b = std::hash<const void*>{}(key.typeKey);
    return a ^ (b + 0x9e3779b97f4a7c15ULL + (a << 6) + (a >> 2));
}

} // namespace Engine::Serialization
