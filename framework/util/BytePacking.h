#pragma once
// BytePacking: packs a described object graph (see engine/serialization/TypeDescription.h) into
// bytes of the .NET Remoting Binary Format (MS-NRBF), the save data's byte format, and back.
// Bytes are std::uint8_t.

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "engine/serialization/GraphPacker.h"
#include "engine/serialization/GraphUnpacker.h"
#include "engine/serialization/ObjectGraph.h"
#include "engine/serialization/ReadLimits.h"
#include "engine/serialization/TypeCollector.h"
#include "engine/serialization/TypeDescription.h"
#include "engine/serialization/TypeIdentity.h"

namespace Korvo {

class BytePacking {
public:
    // Decides which described type each stored (library, type name) is read as; returning none
    // refuses the stored type.
    using CustomUnpackBinder = Engine::Serialization::TypeBinder;

    // The library of the game's types: described classes and enums that name no library.
    static constexpr std::string_view GameLibrary =
        "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

    // The stream of `data` and every object it holds. Raises Engine::ArgumentError for what the
    // stream cannot hold: text that is not UTF-8, a lone surrogate Char, a DateTime out of
    // range, a cycle of shared objects, nesting deeper than the read limits allow.
    template <Engine::Serialization::DescribedClass T>
    static std::vector<std::uint8_t> Pack(const T& data) {
        Engine::Serialization::GraphPacker packer(GameLibrary, Limits().maxDepth);
        return Write(packer.Pack(data));
    }

    // The T that `bytes` hold; the exact inverse of Pack. Only the classes and enums T can hold
    // are built: a stored type is read as what `binder` maps it to or, without a binder, only
    // as the type of the same library and name. Bytes that are malformed, exceed the read
    // limits, or hold other types raise Engine::Serialization::FormatError.
    template <Engine::Serialization::DescribedClass T>
    static T Unpack(std::span<const std::uint8_t> bytes, const CustomUnpackBinder& binder = {}) {
        const auto allowed = Engine::Serialization::TypeCollector(GameLibrary).Collect<T>();
        const Engine::Serialization::ObjectGraph graph = Read(bytes, allowed, binder);
        return Engine::Serialization::GraphUnpacker(graph, GameLibrary, binder, Limits())
            .Unpack<T>();
    }

private:
    static const Engine::Serialization::ReadLimits& Limits();
    static std::vector<std::uint8_t> Write(const Engine::Serialization::ObjectGraph& graph);
    static Engine::Serialization::ObjectGraph Read(
        std::span<const std::uint8_t> bytes,
        const std::vector<Engine::Serialization::TypeIdentity>& allowed,
        const CustomUnpackBinder& binder);
};

} // namespace Korvo
