#pragma once
// Process-wide facts and requests: the command line, the content root (the built-in files
// folder the game reads, found next to the executable or given with --content), quitting.

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Event.h"

namespace Engine {

class Application {
public:
    // The process's arguments, the program name first.
    static const std::vector<std::string>& CommandLineArgs();
    static void SetCommandLineArgs(std::vector<std::string> args);

    // The folder of built-in files: BuildVersion.txt, AssetBundles/ and the rest.
    static const std::filesystem::path& ContentRoot();
    static void SetContentRoot(std::filesystem::path root);

    // Asks the running loop to stop after the current frame.
    static void Quit();
    static bool IsQuitRequested();

    // The quitting notice, raised once when the running loop ends, before the scenes are
    // torn down. Belongs to the current runtime.
    static Event<>& Quitting();
    // Raised when the game's window gains (true) or loses (false) the keyboard focus. Belongs to
    // the current runtime.
    static Event<bool>& FocusChanged();
};

} // namespace Engine
