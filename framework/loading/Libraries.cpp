#include "framework/loading/Libraries.h"

#include <typeinfo>

namespace Korvo::Loading {

void Libraries::Awake() { instance = this; }

void Libraries::ResetForTests() {
    instance = nullptr;
    cachedLibraries.clear();
}

const Engine::DataAsset* Libraries::GetLibrary(std::type_index type) {
    if (const auto cached = cachedLibraries.find(type); cached != cachedLibraries.end()) {
        return cached->second.Get();
    }
    Libraries* libraries = instance.Get();
    if (!libraries) {
        return nullptr;
    }
    for (const Engine::Ref<Engine::DataAsset>& library : libraries->libraries) {
        if (const Engine::DataAsset* asset = library.Get(); asset && std::type_index(typeid(*asset)) == type) {
            cachedLibraries.emplace(type, library);
            return asset;
        }
    }
    return nullptr;
}

} // namespace Korvo::Loading
