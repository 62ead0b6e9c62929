#include "framework/platform/OsUserName.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

namespace Korvo {

std::string OsUserName() {
    const uid_t uid = getuid();
    const long suggested = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(suggested > 0 ? static_cast<std::size_t>(suggested) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    const bool hasEntry = getpwuid_r(uid, &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr;
    const char* user = std::getenv("USER");
    std::string name = OsUserNameFrom(hasEntry && entry.pw_gecos != nullptr ? entry.pw_gecos : "",
                                      hasEntry && entry.pw_name != nullptr ? entry.pw_name : "",
                                      user != nullptr ? user : "");
    return name.empty() ? std::to_string(uid) : name;
}

std::string OsUserNameFrom(std::string_view gecos, std::string_view loginName, std::string_view userVariable) {
    const std::string_view fullName = gecos.substr(0, gecos.find(','));
    if (!fullName.empty()) {
        return std::string(fullName);
    }
    return std::string(!loginName.empty() ? loginName : userVariable);
}

} // namespace Korvo
