#pragma once
// DataAssets: reads data assets from JSON files with the current runtime's type registry.
//
// A file is one JSON object: "type" holds the registered full name of a creatable type derived
// from DataAsset (game types have no namespace: "CountryDataLibrary"); every other member is a
// serialised field of that type (see FieldReader). The asset's name is the file's name without
// its extension.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/DataAsset.h"

namespace Engine {

class DataAssets {
public:
    // The data asset of the built-in resource `name`: the file Resources::Root() / name + ".json"
    // ("Libraries/CountryDataLibrary"). Errors as LoadFile.
    static std::unique_ptr<DataAsset> Load(std::string_view name);

    // The data asset stored in `file`. A missing or unreadable file, malformed JSON, a missing or
    // unknown "type", a type that is no creatable data asset, and every field that cannot be read
    // raise FieldError naming the file and the value at fault ("countryData[3].population").
    static std::unique_ptr<DataAsset> LoadFile(const std::filesystem::path& file);

    // The data asset stored as `text`, read from `file` (named in errors) and named `name`.
    // Errors as LoadFile.
    static std::unique_ptr<DataAsset> LoadText(const std::string& file, std::string_view text, std::string name);
};

} // namespace Engine
