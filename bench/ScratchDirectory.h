#pragma once
// ScratchDirectory: a fresh folder in the system's temporary directory for one benchmark's files,
// removed with everything in it when the object goes.

#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

class ScratchDirectory {
public:
    explicit ScratchDirectory(std::string_view prefix) {
        std::string pattern = (std::filesystem::temp_directory_path() / (std::string(prefix) + "-XXXXXX")).string();
        if (mkdtemp(pattern.data()) != nullptr) {
            path = pattern;
        }
    }
    ~ScratchDirectory() {
        std::error_code error;
        std::filesystem::remove_all(path, error);
    }
    ScratchDirectory(const ScratchDirectory&) = delete;
    ScratchDirectory& operator=(const ScratchDirectory&) = delete;

    const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
};
