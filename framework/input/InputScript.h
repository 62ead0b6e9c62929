#pragma once
// InputScript: a player's actions written down, for automation (screenshots, demonstrations, the
// game playing itself). One step per line; '#' starts a comment; blank lines are skipped.
//
//   wait N            let N frames pass (N from 1 to 1000000)
//   tap NAME          tap the middle of the control called NAME on a shown screen that takes
//                     input, waiting for one to be shown (at most TapWaitFrames frames)
//   key NAME          press and release a keyboard key (return, escape, upArrow, a, 1, ...)
//   pad NAME          press and release a controller button (buttonSouth, buttonEast, start, ...)
//   screenshot FILE   write the next frame drawn to FILE as a PNG
//   quit              end the run
//
// A fault in the text raises an ArgumentError naming the source and line.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Korvo::Input {

class InputScript {
public:
    enum class Action { Wait, Tap, Key, Pad, Screenshot, Quit };

    struct Step {
        Action action = Action::Wait;
        // The control, key, button or file the step names.
        std::string argument;
        int frames = 0;
        int line = 0;
    };

    static constexpr int TapWaitFrames = 600;

    static InputScript Parse(std::string_view text, const std::string& sourceName);
    // Reads and parses a script file; a file that cannot be read is an ArgumentError too.
    static InputScript Load(const std::filesystem::path& path);

    const std::vector<Step>& Steps() const { return steps; }
    const std::string& SourceName() const { return sourceName; }

private:
    std::vector<Step> steps;
    std::string sourceName;
};

} // namespace Korvo::Input
