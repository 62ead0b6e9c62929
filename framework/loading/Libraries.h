#pragma once
// Libraries: the one place through which code reaches the game's library assets (its authored
// tables). A component in a scene holds the list of them; any code asks for the asset of a given
// class. The assets belong to whoever loaded them (see Engine::DataAssetStore); the list and the
// cache only refer to them.

#include <typeindex>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/assets/DataAsset.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Korvo::Loading {

class Libraries : public Engine::Behaviour {
public:
    // Every library asset of the game.
    std::vector<Engine::Ref<Engine::DataAsset>> libraries;

    // The library asset whose run-time class is exactly T (a subclass does not match its base),
    // or null. A match is cached for good: later calls return it without looking at the list
    // (null once its owner has released it). Without a component, or without a match, the
    // result is null and nothing is cached.
    template <class T>
    static const T* GetLibrary() {
        static_assert(std::is_base_of_v<Engine::DataAsset, T>, "libraries are data assets");
        return static_cast<const T*>(GetLibrary(typeid(T)));
    }

    // Forgets the component and every cached lookup. For test fixtures only: the game keeps
    // both for the run.
    static void ResetForTests();

protected:
    // Records this component as the one GetLibrary asks.
    void Awake() override;

private:
    static const Engine::DataAsset* GetLibrary(std::type_index type);

    // The component, recorded when it is created; reads null once it is destroyed.
    static inline Engine::Ref<Libraries> instance;
    // Earlier matches by exact class.
    static inline std::unordered_map<std::type_index, Engine::Ref<Engine::DataAsset>> cachedLibraries;
};

} // namespace Korvo::Loading
