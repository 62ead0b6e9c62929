#include "framework/util/BytePacking.h"

#include <algorithm>

#include "engine/serialization/NrbfReader.h"
#include "engine/serialization/NrbfWriter.h"

namespace Korvo {

using namespace Engine::Serialization;

const ReadLimits& BytePacking::Limits() {
    static const ReadLimits limits;
    return limits;
}

std::vector<std::uint8_t> BytePacking::Write(const ObjectGraph& graph) { return WriteNrbf(graph); }

ObjectGraph BytePacking::Read(std::span<const std::uint8_t> bytes,
                              const std::vector<TypeIdentity>& allowed,
                              const CustomUnpackBinder& binder) {
    const TypeFilter filter = [&](std::string_view library, std::string_view typeName) {
        TypeIdentity identity{std::string(library), std::string(typeName)};
        if (binder) {
            std::optional<TypeIdentity> bound = binder(identity);
            if (!bound) {
                return false;
            }
            identity = std::move(*bound);
        }
        return std::find(allowed.begin(), allowed.end(), identity) != allowed.end();
    };
    return ReadNrbf(bytes, filter, Limits());
}

} // namespace Korvo
