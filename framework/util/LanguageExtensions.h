#pragma once
// LanguageExtensions: queries over registered types.

#include "engine/reflect/TypeRegistry.h"

namespace Korvo {

class LanguageExtensions {
public:
    // Whether potentialDescendant is potentialBase or derives from it.
    static bool IsSameOrSubclass(const Engine::TypeInfo& potentialBase, const Engine::TypeInfo& potentialDescendant) {
        return potentialDescendant.IsOrDerivesFrom(potentialBase);
    }
};

} // namespace Korvo
