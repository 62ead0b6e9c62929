/*
 * Turns JSON sheet descriptions and their PNGs into sprite sheets, in stages. LoadAll reads and
 * checks each description, then finds or decodes the textures, then cuts each sheet's sprites with
 * BuildSheet and ParseSprite. A weak map from texture path to texture carries over between calls,
 * so pictures still in use are shared. Faults inside a sprite travel as a private type until
 * BuildSheet adds the file name, and reach the caller as Exception. Once built, a sheet answers
 * lookups by index or by name.
 */
#include "engine/render/SpriteSheet.h"

#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Exceptions.h"
#include "engine/render/PngFile.h"

namespace Engine {

namespace {

using nlohmann::json;

// Raised while parsing a sprite; the sheet's loader adds the file's name.
struct Fault {
    std::string what;
};

// Reads an array of exactly `count` numbers. The field must exist: at() raises a json exception
// for a missing one, so ParseSprite checks contains() first.
std::vector<float> Numbers(const json& entry, const char* field, std::size_t count, const std::string& where) {
    const json& value = entry.at(field);
    if (!value.is_array() || value.size() != count) {
        throw Fault{where + ": \"" + field + "\" must be an array of " + std::to_string(count) + " numbers"};
    }
    std::vector<float> numbers;
    for (const json& n : value) {
        if (!n.is_number()) {
            throw Fault{where + ": \"" + field + "\" must be an array of " + std::to_string(count) + " numbers"};
        }
        numbers.push_back(n.get<float>());
    }
    return numbers;
}

std::shared_ptr<const Sprite> ParseSprite(const json& entry, int index, const std::shared_ptr<Texture2D>& texture,
                                          float pixelsPerUnit, std::set<std::string>& names) {
    const std::string where = "sprite " + std::to_string(index);
    if (!entry.is_object()) {
        throw Fault{where + " must be an object"};
    }
    std::string name;
    if (entry.contains("name")) {
        if (!entry["name"].is_string()) {
            throw Fault{where + ": \"name\" must be a string"};
        }
        name = entry["name"].get<std::string>();
        // Sprites without a name stay out of the set, so several may be unnamed; a name given as
        // "" does count and may appear once.
        if (!names.insert(name).second) {
            throw Fault{where + ": the name \"" + name + "\" is used twice"};
        }
    }
    // Requires an integer in the JSON: 64 passes, while 64.0 parses as a floating-point number and
    // is refused.
    auto pixels = [&](const char* field) {
        if (!entry.contains(field) || !entry[field].is_number_integer()) {
            throw Fault{where + " needs a whole number \"" + field + "\""};
        }
        return entry[field].get<int>();
    };
    const PixelRect rect{pixels("x"), pixels("y"), pixels("width"), pixels("height")};
    // The far edges may touch the texture's. In a texture 64 wide, x 32 with width 32 ends at 64
    // and passes; x 33 ends at 65 and is refused.
    if (rect.width < 1 || rect.height < 1 || rect.x < 0 || rect.y < 0 || rect.x + rect.width > texture->Width() ||
        rect.y + rect.height > texture->Height()) {
        throw Fault{where + ": the rect [" + std::to_string(rect.x) + ", " + std::to_string(rect.y) + ", " +
                    std::to_string(rect.width) + ", " + std::to_string(rect.height) + "] is not inside the " +
                    std::to_string(texture->Width()) + "x" + std::to_string(texture->Height()) + " texture"};
    }
    Vector2 pivot{0.5f, 0.5f};
    if (entry.contains("pivot")) {
        const std::vector<float> p = Numbers(entry, "pivot", 2, where);
        pivot = {p[0], p[1]};
    }
    SpriteBorder border;
    if (entry.contains("border")) {
        const std::vector<float> b = Numbers(entry, "border", 4, where);
        border = {b[0], b[1], b[2], b[3]};
    }
    // The border is checked by Sprite's constructor; turning its ArgumentError into a Fault adds
    // the sprite's number here and the file's name in BuildSheet.
    try {
        return std::make_shared<const Sprite>(texture, rect, pivot, border, name, pixelsPerUnit);
    } catch (const ArgumentError& e) {
        throw Fault{where + ": " + e.what()};
    }
}

} // namespace

SpriteSheet::SpriteSheet(std::shared_ptr<Texture2D> texture, std::vector<std::shared_ptr<const Sprite>> sprites)
    : texture(std::move(texture)), sprites(std::move(sprites)) {}

namespace {

// A sheet's description, read before its texture.
struct SheetFile {
    std::string file;
    json document;
    std::filesystem::path texturePath;
    float pixelsPerUnit = 1.0f;
};

[[noreturn]] void Malformed(const std::string& file, const std::string& fault) {
    throw Exception("The sprite sheet '" + file + "' is malformed: " + fault);
}

// Checks the sheet's top-level fields; the entries of "sprites" wait for BuildSheet, as their
// rects are checked against the texture's size.
SheetFile ReadSheetFile(const std::filesystem::path& jsonPath) {
    SheetFile sheet;
    sheet.file = jsonPath.string();
    std::ifstream in(jsonPath, std::ios::binary);
    if (!in) {
        throw Exception("Can't read the sprite sheet '" + sheet.file + "': there is no such file");
    }
    std::stringstream text;
    text << in.rdbuf();
    try {
        sheet.document = json::parse(text.str());
    } catch (const json::exception& e) {
        throw Exception("The sprite sheet '" + sheet.file + "' is not valid JSON: " + e.what());
    }
    const json& document = sheet.document;
    if (!document.is_object()) {
        Malformed(sheet.file, "the sheet must be a JSON object");
    }
    // Without "texture", Flags.json uses Flags.png in the same folder; a relative name given there
    // is taken from the JSON's folder.
    sheet.texturePath = jsonPath;
    sheet.texturePath.replace_extension(".png");
    if (document.contains("texture")) {
        if (!document["texture"].is_string()) {
            Malformed(sheet.file, "\"texture\" must be a string");
        }
        sheet.texturePath = jsonPath.parent_path() / document["texture"].get<std::string>();
    }
    if (document.contains("pixelsPerUnit")) {
        // The test is on the float, so a positive number too small for one, such as 1e-60, becomes
        // 0 and is refused.
        if (!document["pixelsPerUnit"].is_number() || !(document["pixelsPerUnit"].get<float>() > 0)) {
            Malformed(sheet.file, "\"pixelsPerUnit\" must be a positive number");
        }
        sheet.pixelsPerUnit = document["pixelsPerUnit"].get<float>();
    }
    if (!document.contains("sprites") || !document["sprites"].is_array()) {
        Malformed(sheet.file, "the sheet needs a \"sprites\" array");
    }
    return sheet;
}

// The sheets' textures by file, shared while anything holds them: a sheet loaded again (the back
// end's screens after the front end's) does not decode its picture a second time.
std::map<std::filesystem::path, std::weak_ptr<Texture2D>>& LoadedTextures() {
    static std::map<std::filesystem::path, std::weak_ptr<Texture2D>> textures;
    return textures;
}

std::shared_ptr<SpriteSheet> BuildSheet(const SheetFile& sheet, std::shared_ptr<Texture2D> texture, const std::string& error) {
    if (!texture) {
        Malformed(sheet.file, "its texture can't be read: " + error);
    }
    std::vector<std::shared_ptr<const Sprite>> sprites;
    std::set<std::string> names;
    try {
        for (const json& entry : sheet.document["sprites"]) {
            sprites.push_back(ParseSprite(entry, static_cast<int>(sprites.size()), texture, sheet.pixelsPerUnit, names));
        }
    } catch (const json::exception& e) {
        throw Exception("The sprite sheet '" + sheet.file + "' is not valid JSON: " + e.what());
    } catch (const Fault& fault) {
        Malformed(sheet.file, fault.what);
    }
    return std::make_shared<SpriteSheet>(std::move(texture), std::move(sprites));
}

} // namespace

// One path yields one sheet or an exception, so front() has an element.
std::shared_ptr<SpriteSheet> SpriteSheet::Load(const std::filesystem::path& jsonPath) { return LoadAll({jsonPath}).front(); }

std::vector<std::shared_ptr<SpriteSheet>> SpriteSheet::LoadAll(const std::vector<std::filesystem::path>& jsonPaths) {
    std::vector<SheetFile> files;
    std::vector<std::filesystem::path> textures;
    // All descriptions are read before any picture, so a faulty one raises before any decoding is
    // done.
    for (const std::filesystem::path& jsonPath : jsonPaths) {
        files.push_back(ReadSheetFile(jsonPath));
        textures.push_back(files.back().texturePath);
    }
    // Each texture not held already is decoded once, the missing ones in parallel.
    std::map<std::filesystem::path, std::shared_ptr<Texture2D>> held;
    std::map<std::filesystem::path, std::string> errors;
    std::vector<std::filesystem::path> toRead;
    for (std::filesystem::path& texture : textures) {
        std::error_code ignored;
        // Rewritten in place so that different spellings of a path share one key; `textures` stays
        // parallel to `files` for the last loop.
        texture = std::filesystem::weakly_canonical(texture, ignored);
        if (held.contains(texture)) {
            continue;
        }
        std::shared_ptr<Texture2D> loaded = LoadedTextures()[texture].lock();
        if (!loaded) {
            toRead.push_back(texture);
        }
        // A null is stored too: it marks the path as seen, so two sheets naming the same unloaded
        // PNG queue it once. The loop after ReadAll fills it in, or leaves it null with an entry
        // in `errors`.
        held[texture] = std::move(loaded);
    }
    std::vector<PngFile::ReadResult> pictures = PngFile::ReadAll(toRead);
    for (std::size_t i = 0; i < toRead.size(); ++i) {
        if (!pictures[i].error.empty()) {
            errors[toRead[i]] = std::move(pictures[i].error);
            continue;
        }
        held[toRead[i]] = Texture2D::FromFile(toRead[i], std::move(pictures[i].image));
        // The map holds a weak reference, so it does not keep the texture loaded; `held` keeps it
        // alive until the sheets are built.
        LoadedTextures()[toRead[i]] = held[toRead[i]];
    }
    std::vector<std::shared_ptr<SpriteSheet>> sheets;
    for (std::size_t i = 0; i < files.size(); ++i) {
        sheets.push_back(BuildSheet(files[i], held[textures[i]], errors[textures[i]]));
    }
    return sheets;
}

const std::shared_ptr<const Sprite>& SpriteSheet::Get(int index) const {
    if (index < 0 || index >= Count()) {
        throw ArgumentError("The sprite sheet has no sprite " + std::to_string(index) + " (it has " +
                            std::to_string(Count()) + ")");
    }
    return sprites[static_cast<std::size_t>(index)];
}

// Scans in index order. An empty name matches the first unnamed sprite, if there is one.
std::shared_ptr<const Sprite> SpriteSheet::Find(std::string_view name) const {
    for (const auto& sprite : sprites) {
        if (sprite->Name() == name) {
            return sprite;
        }
    }
    return nullptr;
}

} // namespace Engine
