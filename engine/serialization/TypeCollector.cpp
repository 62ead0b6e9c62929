#include "engine/serialization/TypeCollector.h"

#include <algorithm>

namespace Engine::Serialization {

TypeCollector::TypeCollector(std::string_view defaultLibrary) : defaultLibrary(defaultLibrary) {}

bool TypeCollector::Visit(const void* typeKey, std::string_view library,
                          std::string_view typeName) {
    if (std::find(seen.begin(), seen.end(), typeKey) != seen.end()) {
        return false;
    }
    seen.push_back(typeKey);
    identities.push_back({std::string(library), std::string(typeName)});
    return true;
}

} // namespace Engine::Serialization
