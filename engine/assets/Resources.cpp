#include "engine/assets/Resources.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <system_error>

#include "engine/core/Application.h"
#include "engine/core/Exceptions.h"

namespace Engine {

namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

[[noreturn]] void FailToRead(std::string_view relativePath, const std::filesystem::path& path, int error) {
    throw Exception("Could not read built-in resource \"" + std::string(relativePath) + "\" (" + path.string() +
                    "): " + std::strerror(error));
}

} // namespace

bool Resources::IsContainedPath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos ||
        path.find('\0') != std::string_view::npos) {
        return false;
    }
    std::size_t start = 0;
    while (start <= path.size()) {
        const std::size_t slash = std::min(path.find('/', start), path.size());
        const std::string_view part = path.substr(start, slash - start);
        if (part.empty() || part == "." || part == "..") {
            return false;
        }
        start = slash + 1;
    }
    return true;
}

std::filesystem::path Resources::Root() { return Application::ContentRoot() / "Resources"; }

std::optional<std::filesystem::path> Resources::Path(std::string_view name) {
    if (name.empty()) {
        return std::nullopt;
    }
    std::filesystem::path path = Root() / std::filesystem::path(name);
    std::error_code error;
    if (!std::filesystem::exists(path, error)) {
        return std::nullopt;
    }
    return path;
}

std::string Resources::ReadText(std::string_view relativePath) {
    const std::filesystem::path path = Root() / std::filesystem::path(relativePath);
    std::error_code error;
    if (std::filesystem::is_directory(path, error)) {
        FailToRead(relativePath, path, EISDIR);
    }
    const std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
    if (!file) {
        FailToRead(relativePath, path, errno);
    }
    std::string text;
    if (const auto size = std::filesystem::file_size(path, error); !error) {
        text.reserve(static_cast<std::size_t>(size));
    }
    char chunk[64 * 1024];
    std::size_t read = 0;
    while ((read = std::fread(chunk, 1, sizeof chunk, file.get())) > 0) {
        text.append(chunk, read);
    }
    if (std::ferror(file.get())) {
        FailToRead(relativePath, path, EIO);
    }
    return text;
}

} // namespace Engine
