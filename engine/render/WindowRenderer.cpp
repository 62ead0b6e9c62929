/*
 * Settles how a window is drawn from three sources in falling rank: the caller's choice, an
 * environment value, a look at the machine. The decision itself takes all three as arguments, and
 * the one-argument overload fetches the last two from the process.
 */
#include "engine/render/WindowRenderer.h"

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/Exceptions.h"

namespace Engine {

std::optional<WindowRenderer> ParseWindowRenderer(std::string_view name) {
    if (name == "accelerated") {
        return WindowRenderer::Accelerated;
    }
    if (name == "software") {
        return WindowRenderer::Software;
    }
    return std::nullopt;
}

WindowRenderer ChooseWindowRenderer(std::optional<WindowRenderer> forced, const char* environment, bool machineHasGpu) {
    if (forced) {
        return *forced;
    }
    // "auto" is sifted out before parsing, since the parser knows only two names and "auto" would
    // throw. Matching is exact: "Software" throws too.
    if (environment && *environment && std::string_view(environment) != "auto") {
        if (const std::optional<WindowRenderer> named = ParseWindowRenderer(environment)) {
            return *named;
        }
        throw ArgumentError(std::string("ZEMLO_RENDERER takes accelerated, software or auto, not '") + environment + "'");
    }
    return machineHasGpu ? WindowRenderer::Accelerated : WindowRenderer::Software;
}

WindowRenderer ChooseWindowRenderer(std::optional<WindowRenderer> forced) {
    return ChooseWindowRenderer(forced, std::getenv("ZEMLO_RENDERER"), MachineHasGpu());
}

bool MachineHasGpu() {
    if (const char* software = std::getenv("LIBGL_ALWAYS_SOFTWARE"); software && *software && std::string_view(software) != "0") {
        return false;
    }
    // With an error_code a missing or unreadable directory ends the loop, giving false, instead of
    // throwing.
    std::error_code ec;
    for (std::filesystem::directory_iterator it("/dev/dri", ec), end; !ec && it != end; it.increment(ec)) {
        if (it->path().filename().string().starts_with("renderD")) {
            return true;
        }
    }
    return false;
}

} // namespace Engine
