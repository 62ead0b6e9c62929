#include "framework/core/CommandLine.h"

#include <algorithm>
#include <cctype>
#include <span>

#include "engine/core/Application.h"

namespace Korvo::Automation {

namespace {

// The arguments after the program name.
std::span<const std::string> Arguments() {
    std::span<const std::string> all = Engine::Application::CommandLineArgs();
    return all.empty() ? all : all.subspan(1);
}

bool IsName(std::string_view argument) { return argument.starts_with('-'); }

bool EqualsIgnoringCase(std::string_view text, std::string_view lower) {
    return std::ranges::equal(text, lower, [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == b;
    });
}

// The arguments after the first one equal to name, up to the next name.
std::span<const std::string> ValuesOf(std::string_view name) {
    const std::span<const std::string> arguments = Arguments();
    const auto found = std::ranges::find(arguments, name);
    if (found == arguments.end()) {
        return {};
    }
    const auto first = found + 1;
    const auto last = std::find_if(first, arguments.end(), [](const std::string& a) { return IsName(a); });
    return {first, last};
}

} // namespace

bool CommandLine::HasArg(std::string_view name) {
    const std::span<const std::string> arguments = Arguments();
    return std::ranges::find(arguments, name) != arguments.end();
}

std::optional<std::string> CommandLine::GetArg(std::string_view name) {
    const std::span<const std::string> values = ValuesOf(name);
    if (values.empty()) {
        return std::nullopt;
    }
    return values.front();
}

std::optional<std::vector<std::string>> CommandLine::GetArgs(std::string_view name) {
    const std::span<const std::string> values = ValuesOf(name);
    if (values.empty()) {
        return std::nullopt;
    }
    return std::vector<std::string>(values.begin(), values.end());
}

bool CommandLine::Convert(std::string_view text, bool& value) {
    if (EqualsIgnoringCase(text, "true")) {
        value = true;
        return true;
    }
    if (EqualsIgnoringCase(text, "false")) {
        value = false;
        return true;
    }
    return false;
}

} // namespace Korvo::Automation
