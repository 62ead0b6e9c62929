#include "framework/core/BuildGUID.h"

#include "framework/core/BuildVersion.h"

namespace Korvo::Automation {

std::string BuildGUID::GetBuildGUID() {
    if (!buildGUID.has_value()) {
        buildIdentifier = BuildVersion::ReadBuildFile("BuildId.txt").value_or("");
        buildVersion = BuildVersion::GetBuildVersion();
        buildGUID = *buildVersion + *buildIdentifier;
    }
    return *buildGUID;
}

void BuildGUID::ClearCache() {
    buildIdentifier.reset();
    buildVersion.reset();
    buildGUID.reset();
}

} // namespace Korvo::Automation
