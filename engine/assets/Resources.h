#pragma once
// Built-in resources: files and folders found by name under the content root's "Resources"
// folder, read as they are (not packed into bundles).

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

class Resources {
public:
    // The folder of built-in resources: Application::ContentRoot() / "Resources".
    static std::filesystem::path Root();

    // The file or folder called `name` (a path relative to Root(), "/" between folders), or
    // nullopt when there is none.
    static std::optional<std::filesystem::path> Path(std::string_view name);

    // True when `path` is relative and stays where it starts: "/" between non-empty parts, none
    // of them "." or "..", no backslash or NUL. Paths from data are checked with it.
    static bool IsContainedPath(std::string_view path);

    // The whole content of the file at `relativePath` under Root(). A file that is missing or
    // cannot be read raises Engine::Exception naming the file.
    static std::string ReadText(std::string_view relativePath);
};

} // namespace Engine
