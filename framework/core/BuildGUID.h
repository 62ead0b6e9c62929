#pragma once
// The build's unique identity: its version followed by the build identifier in the content
// root's "BuildId.txt".

#include <optional>
#include <string>

namespace Korvo::Automation {

class BuildGUID {
public:
    // The build version immediately followed by the trimmed build identifier (empty when
    // "BuildId.txt" is missing or unreadable); worked out once per process.
    static std::string GetBuildGUID();

    // Forgets the worked-out identity; for test fixtures.
    static void ClearCache();

private:
    static inline std::optional<std::string> buildIdentifier;
    static inline std::optional<std::string> buildVersion;
    static inline std::optional<std::string> buildGUID;
};

} // namespace Korvo::Automation
