/*
 * Form-encodes the subject byte by byte, then joins it to the address, which goes in exactly as
 * given.
 */
#include "game/ui/MailtoLink.h"

#include <cstring>

namespace Zemlo::UI {

namespace {

std::string FormEncode(std::string_view text) {
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string encoded;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        const bool isAlphanumeric = (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || (byte >= '0' && byte <= '9');
        // strchr also matches the zero that ends its string, so a zero byte is excluded first and
        // comes out as %00.
        if (isAlphanumeric || (byte != 0 && std::strchr("-_.!*()", c) != nullptr)) {
            encoded += c;
        } else if (byte == ' ') {
            encoded += '+';
        } else {
            encoded += '%';
            encoded += Hex[byte >> 4];
            encoded += Hex[byte & 0x0F];
        }
    }
    return encoded;
}

} // namespace

std::string MailtoLink(std::string_view address, std::string_view subject) {
    std::string link = "mailto:";
    link += address;
    link += "?subject=";
    // A plus in the subject has already become %2B, so a '+' found here can only stand for a
    // space.
    for (const char c : FormEncode(subject)) {
        if (c == '+') {
            link += "%20";
        } else {
            link += c;
        }
    }
    return link;
}

} // namespace Zemlo::UI
