/*
 * Caches built-in sprite sheets by resource name through weak references, and maps sprites and
 * sheets back to those names. Load and Find go through LoadAll, which reuses what is still held
 * and passes the rest to SpriteSheet in one batch. The map owns nothing, so a sheet lives as long
 * as callers hold it or a sprite from Find.
 */
#include "engine/render/SpriteSheets.h"

#include <filesystem>
#include <map>

#include "engine/assets/Resources.h"
#include "engine/core/Exceptions.h"

namespace Engine {

namespace {

std::map<std::string, std::weak_ptr<SpriteSheet>, std::less<>>& Held() {
    static std::map<std::string, std::weak_ptr<SpriteSheet>, std::less<>> held;
    return held;
}

// Null both for a file not loaded yet and for one whose sheet has expired; LoadAll treats the two
// alike and replaces the stale entry.
std::shared_ptr<SpriteSheet> FindHeld(std::string_view file) {
    const auto found = Held().find(file);
    return found == Held().end() ? nullptr : found->second.lock();
}

std::filesystem::path PathOf(std::string_view file) {
    if (!Resources::IsContainedPath(file)) {
        throw Exception("The sprite sheet \"" + std::string(file) + "\" leaves the built-in resources");
    }
    const std::optional<std::filesystem::path> path = Resources::Path(file);
    if (!path) {
        throw Exception("There is no sprite sheet " + std::string(file) + " in " + Resources::Root().string());
    }
    return *path;
}

} // namespace

std::shared_ptr<SpriteSheet> SpriteSheets::Load(std::string_view file) { return LoadAll({std::string(file)}).front(); }

std::vector<std::shared_ptr<SpriteSheet>> SpriteSheets::LoadAll(const std::vector<std::string>& files) {
    std::vector<std::shared_ptr<SpriteSheet>> sheets(files.size());
    std::vector<std::filesystem::path> missing;
    std::vector<std::size_t> missingIndices;
    for (std::size_t i = 0; i < files.size(); ++i) {
        sheets[i] = FindHeld(files[i]);
        if (!sheets[i]) {
            missing.push_back(PathOf(files[i]));
            missingIndices.push_back(i);
        }
    }
    if (!missing.empty()) {
        std::vector<std::shared_ptr<SpriteSheet>> loaded = SpriteSheet::LoadAll(missing);
        // missingIndices leads each result back to its request: for A, B, C with B held, `missing`
        // is A, C and the indices are 0, 2, so loaded[1] goes to sheets[2].
        for (std::size_t k = 0; k < loaded.size(); ++k) {
            sheets[missingIndices[k]] = loaded[k];
            Held().insert_or_assign(files[missingIndices[k]], loaded[k]);
        }
    }
    return sheets;
}

std::shared_ptr<const Sprite> SpriteSheets::Find(std::string_view file, std::string_view name) {
    std::shared_ptr<SpriteSheet> sheet = Load(file);
    std::shared_ptr<const Sprite> sprite = sheet->Find(name);
    if (!sprite) {
        throw Exception("The sprite sheet " + std::string(file) + " has no sprite \"" + std::string(name) + "\"");
    }
    // The sprite shares the sheet's ownership, so the sheet stays loaded (and Locate finds it).
    auto holder = std::make_shared<std::pair<std::shared_ptr<SpriteSheet>, std::shared_ptr<const Sprite>>>(sheet, sprite);
    // The aliasing constructor: the pointer shares ownership of the holder but points at the
    // sheet's own sprite, so Locate's address test matches it.
    return {holder, sprite.get()};
}

std::optional<SpriteSheets::Location> SpriteSheets::Locate(const Sprite& sprite) {
    if (sprite.Name().empty()) {
        return std::nullopt;
    }
    for (const auto& [file, held] : Held()) {
        const std::shared_ptr<SpriteSheet> sheet = held.lock();
        if (!sheet) {
            continue;
        }
        // Compares addresses, so a sprite of the same name from another sheet is not taken for
        // this one.
        if (const std::shared_ptr<const Sprite> found = sheet->Find(sprite.Name()); found.get() == &sprite) {
            return Location{file, sprite.Name()};
        }
    }
    return std::nullopt;
}

std::optional<std::string> SpriteSheets::Locate(const SpriteSheet& sheet) {
    for (const auto& [file, held] : Held()) {
        if (held.lock().get() == &sheet) {
            return file;
        }
    }
    return std::nullopt;
}

} // namespace Engine
