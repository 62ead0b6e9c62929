#pragma once
// MailtoLink: the "mailto:" address of an e-mail with a subject, for the system's mail program.

#include <string>
#include <string_view>

namespace Zemlo::UI {

// "mailto:" + address + "?subject=" + the subject form-encoded (letters, digits and "-_.!*()"
// kept, a space as "+", every other byte of its UTF-8 as "%XX"), each "+" then written "%20".
std::string MailtoLink(std::string_view address, std::string_view subject);

} // namespace Zemlo::UI
