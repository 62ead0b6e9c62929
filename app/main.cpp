// zemlo: starts the engine, runs the game's start-up sequence and drives the frame loop.

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/StartupSequence.h"
#include "framework/core/BuildVersion.h"
#include "game/ZemloApplication.h"

namespace {

constexpr const char* Usage =
    "Usage: zemlo [options]\n"
    "\n"
    "Options:\n"
    "  --headless       run without window or sound, on a virtual clock, as fast as possible\n"
    "  --frames N       stop after N frames\n"
    "  --content DIR    read the built-in files from DIR (default: 'content' next to the program)\n"
    "  --version        print the version and exit\n"
    "  --help           print this help and exit\n";

// A headless frame is one sixtieth of a second of virtual time.
constexpr float HeadlessFrameSeconds = 1.0f / 60.0f;

struct Options {
    bool headless = false;
    bool version = false;
    bool help = false;
    std::optional<long> frames;
    std::optional<std::filesystem::path> content;
};

// Parses the options; on a fault writes the reason to `error` and returns nothing.
std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error) {
    Options options;
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        auto value = [&]() -> const std::string* {
            if (i + 1 >= args.size()) {
                error = "the option " + std::string(arg) + " needs a value";
                return nullptr;
            }
            return &args[++i];
        };
        if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--version") {
            options.version = true;
        } else if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--frames") {
            const std::string* text = value();
            if (!text) {
                return std::nullopt;
            }
            std::size_t used = 0;
            long frames = -1;
            try {
                frames = std::stol(*text, &used);
            } catch (...) {
                used = 0;
            }
            if (used != text->size() || frames < 0) {
                error = "--frames takes a whole number of frames, not '" + *text + "'";
                return std::nullopt;
            }
            options.frames = frames;
        } else if (arg == "--content") {
            const std::string* text = value();
            if (!text) {
                return std::nullopt;
            }
            options.content = *text;
        } else {
            error = "unknown option '" + std::string(arg) + "'";
            return std::nullopt;
        }
    }
    return options;
}

std::filesystem::path DefaultContentRoot(const char* argv0) {
    std::error_code ec;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) {
        exe = std::filesystem::absolute(argv0, ec);
    }
    return exe.parent_path() / "content";
}

volatile std::sig_atomic_t stopRequested = 0;

void OnStopSignal(int) { stopRequested = 1; }

int RunHeadless(const Options& options) {
    Engine::Runtime runtime;
    Engine::StartupSequence startup;
    ZemloApplication::Prepare(startup);
    startup.Run(ZemloApplication::FirstScene);

    std::signal(SIGINT, OnStopSignal);
    std::signal(SIGTERM, OnStopSignal);
    for (long frame = 0; !options.frames || frame < *options.frames; ++frame) {
        if (stopRequested || runtime.IsQuitRequested()) {
            break;
        }
        runtime.Step(HeadlessFrameSeconds);
    }
    runtime.Shutdown();
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv, argv + argc);
    std::string error;
    const std::optional<Options> options = ParseOptions(args, error);
    if (!options) {
        std::fprintf(stderr, "zemlo: %s\n\n%s", error.c_str(), Usage);
        return 2;
    }
    if (options->help) {
        std::fputs(Usage, stdout);
        return 0;
    }
    Engine::Application::SetCommandLineArgs(args);
    Engine::Application::SetContentRoot(options->content ? *options->content : DefaultContentRoot(argv[0]));
    if (options->version) {
        const std::string version = Korvo::Automation::BuildVersion::GetBuildVersion();
        std::printf("Zemlo %s\n", version.empty() ? "(version unknown: no BuildVersion.txt in the content root)" : version.c_str());
        return 0;
    }
    if (!options->headless) {
        std::fputs("zemlo: the window backend is not built yet; run with --headless\n", stderr);
        return 2;
    }
    try {
        return RunHeadless(*options);
    } catch (...) {
        Engine::Log::Exception("the game", std::current_exception());
        return 1;
    }
}
