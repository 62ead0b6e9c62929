#pragma once
// Web addresses: the only pages the services hand to a browser.

#include <string_view>

namespace Services {

// True when `url` starts with "http://" or "https://" (the scheme in any case) and has more after it.
bool IsWebAddress(std::string_view url);

} // namespace Services
