#include "engine/assets/DataAssets.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/reflect/FieldError.h"
#include "engine/reflect/FieldReader.h"
#include "engine/reflect/TypeRegistry.h"

namespace Engine {

namespace {

constexpr const char* TypeMember = "type";

std::string ReadFile(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
        throw FieldError(file.string(), "", std::filesystem::exists(file, error) ? "not a file" : "no such file");
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        throw FieldError(file.string(), "", std::string("could not be opened: ") + std::strerror(errno));
    }
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) {
        throw FieldError(file.string(), "", "could not be read");
    }
    return text;
}

} // namespace

std::unique_ptr<DataAsset> DataAssets::Load(std::string_view name) {
    const std::string fileName = std::string(name) + ".json";
    if (const std::optional<std::filesystem::path> path = Resources::Path(fileName)) {
        std::unique_ptr<DataAsset> asset = LoadFile(*path);
        asset->SetSource({}, std::string(name));
        return asset;
    }
    throw FieldError((Resources::Root() / fileName).string(), "", "no such file");
}

std::unique_ptr<DataAsset> DataAssets::LoadFile(const std::filesystem::path& file) {
    return LoadText(file.string(), ReadFile(file), file.stem().string());
}

std::unique_ptr<DataAsset> DataAssets::LoadText(const std::string& fileName, std::string_view text, std::string name) {
    JsonValue json;
    try {
        json = JsonValue::parse(text);
    } catch (const JsonValue::parse_error& error) {
        throw FieldError(fileName, "", std::string("malformed JSON: ") + error.what());
    }
    if (!json.is_object()) {
        throw FieldError(fileName, "", "expected a JSON object");
    }
    const auto typeMember = json.find(TypeMember);
    if (typeMember == json.end()) {
        throw FieldError(fileName, TypeMember, "missing: it names the asset's type");
    }
    if (!typeMember->is_string()) {
        throw FieldError(fileName, TypeMember, "expected a string naming the asset's type");
    }
    const std::string typeName = typeMember->get<std::string>();
    const TypeRegistry& types = Runtime::Current().Types();
    const TypeInfo* type = types.Find(typeName);
    const TypeInfo* dataAsset = types.Find<DataAsset>();
    if (!type) {
        throw FieldError(fileName, TypeMember, "\"" + typeName + "\" is not a registered type");
    }
    if (!dataAsset || !type->IsOrDerivesFrom(*dataAsset)) {
        throw FieldError(fileName, TypeMember, "\"" + typeName + "\" is not a data asset type");
    }
    if (!type->IsCreatable()) {
        throw FieldError(fileName, TypeMember, "\"" + typeName + "\" cannot be created");
    }
    json.erase(typeMember);
    FieldReader reader(types, fileName);
    std::unique_ptr<DataAsset> asset = type->Create<DataAsset>(reader, json);
    asset->AfterRead(reader);
    asset->SetName(std::move(name));
    return asset;
}

} // namespace Engine
