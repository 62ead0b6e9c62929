#include "framework/util/SerialisableText.h"

#include <charconv>

namespace Korvo::Detail {

std::string SerialisableText(std::initializer_list<float> components) {
    std::string text;
    for (const float component : components) {
        if (!text.empty()) {
            text += ", ";
        }
        char buffer[32];
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, component);
        text.append(buffer, result.ptr);
    }
    return text;
}

} // namespace Korvo::Detail
