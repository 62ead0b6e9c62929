#pragma once
// The desktop's web browser, reached through xdg-open.

#include <string>

namespace Services {

// Starts `xdg-open url` (found on PATH, without a shell, in a process group of its own) and returns
// without waiting for it; a thread reaps it when it ends. False, with nothing started, when `url` is
// not a web address (IsWebAddress) or xdg-open cannot be started.
bool OpenInDesktopBrowser(const std::string& url);

} // namespace Services
