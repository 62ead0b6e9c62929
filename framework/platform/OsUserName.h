#pragma once
// The name of the operating system's user that runs the process.

#include <string>
#include <string_view>

namespace Korvo {

// The first field of the user's full-name (GECOS) entry in the user database; else the login
// name from that entry; else $USER; else the numeric user id. Never empty.
std::string OsUserName();

// The same choice among the given values, an absent one passed as empty; empty when all are.
std::string OsUserNameFrom(std::string_view gecos, std::string_view loginName, std::string_view userVariable);

} // namespace Korvo
