#include "engine/core/Application.h"

namespace Engine {

namespace {
std::vector<std::string>& Args() {
    static std::vector<std::string> args;
    return args;
}
std::filesystem::path& Root() {
    static std::filesystem::path root;
    return root;
}
} // namespace

const std::vector<std::string>& Application::CommandLineArgs() { return Args(); }
void Application::SetCommandLineArgs(std::vector<std::string> args) { Args() = std::move(args); }

const std::filesystem::path& Application::ContentRoot() { return Root(); }
void Application::SetContentRoot(std::filesystem::path root) { Root() = std::move(root); }

} // namespace Engine
