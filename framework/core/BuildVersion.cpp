#include "framework/core/BuildVersion.h"

#include <fstream>
#include <string_view>

#include "engine/core/Application.h"

namespace Korvo::Automation {

namespace {

std::string Trimmed(std::string_view text) {
    constexpr std::string_view space = " \t\n\r\f\v";
    const auto first = text.find_first_not_of(space);
    if (first == std::string_view::npos) {
        return {};
    }
    return std::string(text.substr(first, text.find_last_not_of(space) - first + 1));
}

} // namespace

std::optional<std::string> BuildVersion::ReadBuildFile(const std::filesystem::path& relativePath) {
    const std::filesystem::path path = Engine::Application::ContentRoot() / relativePath;
    std::error_code error;
    if (!std::filesystem::exists(path, error)) {
        return error ? std::nullopt : std::optional<std::string>(std::string());
    }
    std::ifstream file(path, std::ios::binary);
    if (!file.is_open()) {
        return std::nullopt;
    }
    std::string text;
    char buffer[4096];
    while (file.read(buffer, sizeof buffer) || file.gcount() > 0) {
        text.append(buffer, static_cast<std::size_t>(file.gcount()));
    }
    if (file.bad()) {
        return std::nullopt;
    }
    return Trimmed(text);
}

std::string BuildVersion::GetBuildVersion() {
    if (!cachedVersion.empty()) {
        return cachedVersion;
    }
    const std::optional<std::string> build = ReadBuildFile("BuildVersion.txt");
    if (!build.has_value() || build->empty()) {
        return {};
    }
    std::string version = *build;
    const std::optional<std::string> bundle = ReadBuildFile(std::filesystem::path("AssetBundles") / "BundleVersion.txt");
    if (!bundle.has_value()) {
        return {};
    }
    if (!bundle->empty()) {
        version += '.';
        version += *bundle;
    }
    cachedVersion = version;
    return cachedVersion;
}

} // namespace Korvo::Automation
