/*
 * Turns script text into a list of checked steps. Load reads a whole file and passes it to Parse,
 * which cuts off one line at a time, strips comment and blanks, splits the rest into a word and
 * its argument, and checks the argument by the rules of that word. The first fault throws, so a
 * caller gets either a complete script or none.
 */
#include "framework/input/InputScript.h"

#include <charconv>
#include <fstream>
#include <sstream>

#include "engine/core/Exceptions.h"

namespace Korvo::Input {

namespace {

constexpr int MaxWaitFrames = 1000000;

// Carriage returns count as blanks, so files with Windows line ends parse the same even though
// Load reads them in binary mode.
std::string_view Trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) {
        return {};
    }
    const std::size_t last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

} // namespace

InputScript InputScript::Parse(std::string_view text, const std::string& sourceName) {
    InputScript script;
    script.sourceName = sourceName;
    int lineNumber = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // A last line without a line break takes all the remaining text, and the empty view then
        // ends the loop.
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        ++lineNumber;
        // The cut applies anywhere in the line, so an argument, even a screenshot's file name,
        // cannot contain '#'.
        if (const std::size_t hash = line.find('#'); hash != std::string_view::npos) {
            line = line.substr(0, hash);
        }
        line = Trim(line);
        if (line.empty()) {
            continue;
        }
        const std::size_t space = line.find_first_of(" \t");
        const std::string_view word = line.substr(0, space);
        const std::string_view argument = space == std::string_view::npos ? std::string_view{} : Trim(line.substr(space));
        // Only builds the error, with the source and line in front; the callers throw it.
        auto fault = [&](const std::string& what) {
            return Engine::ArgumentError(sourceName + ":" + std::to_string(lineNumber) + ": " + what);
        };

        Step step;
        step.line = lineNumber;
        step.argument = std::string(argument);
        if (word == "wait") {
            step.action = Action::Wait;
            const auto [rest, error] = std::from_chars(argument.data(), argument.data() + argument.size(), step.frames);
            // The number must use up the whole argument: "30x" stops at the x and is refused. An
            // empty argument or one too large for an int sets the error code.
            if (error != std::errc() || rest != argument.data() + argument.size() || step.frames < 1 || step.frames > MaxWaitFrames) {
                throw fault("'wait' takes a number of frames from 1 to " + std::to_string(MaxWaitFrames) + ", not '" + step.argument + "'");
            }
        } else if (word == "tap" || word == "key" || word == "pad" || word == "screenshot") {
            step.action = word == "tap" ? Action::Tap : word == "key" ? Action::Key : word == "pad" ? Action::Pad : Action::Screenshot;
            if (argument.empty()) {
                throw fault("'" + std::string(word) + "' needs " + (word == "screenshot" ? "a file name" : "a name"));
            }
            // A screenshot's file name may contain spaces; the other names may not.
            if (word != "screenshot" && argument.find_first_of(" \t") != std::string_view::npos) {
                throw fault("'" + std::string(word) + "' takes one name, not '" + step.argument + "'");
            }
        } else if (word == "quit") {
            step.action = Action::Quit;
            if (!argument.empty()) {
                throw fault("'quit' takes nothing, not '" + step.argument + "'");
            }
        } else {
            throw fault("unknown step '" + std::string(word) + "' (wait, tap, key, pad, screenshot or quit)");
        }
        script.steps.push_back(std::move(step));
    }
    return script;
}

InputScript InputScript::Load(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        throw Engine::ArgumentError("can't read the input script " + path.string());
    }
    std::ostringstream text;
    text << file.rdbuf();
    return Parse(text.str(), path.string());
}

} // namespace Korvo::Input
