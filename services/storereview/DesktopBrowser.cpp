#include "services/storereview/DesktopBrowser.h"

#include <spawn.h>
#include <sys/types.h>
#include <sys/wait.h>

#include <system_error>
#include <thread>

#include "services/storereview/WebAddress.h"

extern char** environ;

namespace Services {

bool OpenInDesktopBrowser(const std::string& url) {
    if (!IsWebAddress(url)) {
        return false;
    }
    std::string program = "xdg-open";
    std::string argument = url;
    char* arguments[] = {program.data(), argument.data(), nullptr};

    posix_spawnattr_t attributes;
    if (posix_spawnattr_init(&attributes) != 0) {
        return false;
    }
    // A group of its own: a Ctrl-C meant for the game does not reach the browser it starts.
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    posix_spawnattr_setpgroup(&attributes, 0);
    pid_t child = 0;
    const int error = posix_spawnp(&child, program.c_str(), nullptr, &attributes, arguments, environ);
    posix_spawnattr_destroy(&attributes);
    if (error != 0) {
        return false;
    }
    try {
        std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    } catch (const std::system_error&) {
        // Without a thread the child stays a zombie until the game exits; it was started all the same.
    }
    return true;
}

} // namespace Services
