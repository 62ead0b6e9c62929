#pragma once
// Queries over the process's command line. The program name is not an argument: only the
// arguments after it are searched. An argument beginning with "-" is a name; the
// arguments after a name, up to the next name, are its values.

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Korvo::Automation {

class CommandLine {
public:
    // Whether any argument equals name exactly.
    static bool HasArg(std::string_view name);

    // The first value of the first argument equal to name; nullopt when it has none.
    static std::optional<std::string> GetArg(std::string_view name);

    // The values of the first argument equal to name; nullopt when it has none.
    static std::optional<std::vector<std::string>> GetArgs(std::string_view name);

    // Stores the first value of name converted to T (an integer, a floating-point number,
    // bool as "true"/"false" in any case, or std::string) and returns true; when name has no
    // value or the whole value does not convert, leaves value unchanged and returns false.
    template <class T>
    static bool GetArg(std::string_view name, T& value) {
        const std::optional<std::string> text = GetArg(name);
        return text.has_value() && Convert(*text, value);
    }

private:
    static bool Convert(const std::string& text, std::string& value) {
        value = text;
        return true;
    }

    static bool Convert(std::string_view text, bool& value);

    template <class T>
        requires(std::is_arithmetic_v<T> && !std::is_same_v<T, bool>)
    static bool Convert(std::string_view text, T& value) {
        T parsed{};
        const char* end = text.data() + text.size();
        const auto [last, error] = std::from_chars(text.data(), end, parsed);
        if (error != std::errc{} || last != end) {
            return false;
        }
        value = parsed;
        return true;
    }
};

} // namespace Korvo::Automation
