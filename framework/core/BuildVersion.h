#pragma once
// The build's version, read from the build identity files in the content root:
// "BuildVersion.txt" and "AssetBundles/BundleVersion.txt".

#include <filesystem>
#include <optional>
#include <string>

namespace Korvo::Automation {

class BuildVersion {
public:
    // "<build version>.<bundle version>", or only the build version when the bundle version is
    // blank or missing; empty when the build version is blank, missing or unreadable, in which
    // case the files are read again on the next call. A non-empty version is kept for the process.
    static std::string GetBuildVersion();

    // Reads a build identity file under the content root whole, trimmed of surrounding white
    // space; empty text when it is missing, nullopt when it exists but cannot be read.
    static std::optional<std::string> ReadBuildFile(const std::filesystem::path& relativePath);

    // Forgets the kept version; for test fixtures.
    static void ClearCache() { cachedVersion.clear(); }

private:
    static inline std::string cachedVersion;
};

} // namespace Korvo::Automation
