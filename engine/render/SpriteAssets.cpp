/*
 * Keeps named sprite sheets in one process-wide map and answers lookups from it, with a default
 * name standing in for an empty one. Load tries the map first, then the built-in resources, and
 * registers what it reads, so later lookups by that name hit the map.
 */
#include "engine/render/SpriteAssets.h"

#include <map>
#include <optional>

#include "engine/assets/Resources.h"

namespace Engine {

namespace {

struct Registry {
    std::map<std::string, std::shared_ptr<const SpriteSheet>, std::less<>> sheets;
    std::string defaultName;
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

} // namespace

void SpriteAssets::Register(std::string name, std::shared_ptr<const SpriteSheet> sheet) {
    TheRegistry().sheets.insert_or_assign(std::move(name), std::move(sheet));
}

void SpriteAssets::Unregister(std::string_view name) {
    auto& sheets = TheRegistry().sheets;
    if (const auto it = sheets.find(name); it != sheets.end()) {
        sheets.erase(it);
    }
}

void SpriteAssets::Clear() { TheRegistry() = {}; }

void SpriteAssets::SetDefault(std::string name) { TheRegistry().defaultName = std::move(name); }

std::shared_ptr<const SpriteSheet> SpriteAssets::Find(std::string_view name) {
    Registry& registry = TheRegistry();
    // The default name is resolved at each lookup, so SetDefault may come before the sheet of that
    // name is registered.
    const auto it = registry.sheets.find(name.empty() ? std::string_view(registry.defaultName) : name);
    return it == registry.sheets.end() ? nullptr : it->second;
}

std::shared_ptr<const SpriteSheet> SpriteAssets::Load(std::string_view name) {
    if (std::shared_ptr<const SpriteSheet> sheet = Find(name)) {
        return sheet;
    }
    // An empty name gets here when the default is not registered; it stops here rather than
    // becoming "SpriteSheets/.json".
    if (name.empty() || !Resources::IsContainedPath(name)) {
        return nullptr;
    }
    const std::optional<std::filesystem::path> path = Resources::Path("SpriteSheets/" + std::string(name) + ".json");
    if (!path) {
        return nullptr;
    }
    std::shared_ptr<const SpriteSheet> sheet = SpriteSheet::Load(*path);
    Register(std::string(name), sheet);
    return sheet;
}

} // namespace Engine
