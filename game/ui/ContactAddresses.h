#pragma once
// ContactAddresses: the game's own web address (named in the privacy notice) and its support
// and business e-mail addresses, read from the built-in resource File:
//   { "website": "", "supportEmail": "", "businessEmail": "" }
// An empty value means the game has none, and the information screen leaves it out. A file
// that is missing, is not a JSON object, or holds a value that is not a text raises an
// Engine::Exception naming the file; absent keys are empty.

#include <string>
#include <string_view>

namespace Zemlo::UI {

struct ContactAddresses {
    static constexpr std::string_view File = "Configuration/Contact.json";

    std::string website;
    std::string supportEmail;
    std::string businessEmail;

    // The addresses of the built-in resource File.
    static ContactAddresses Load();
    // The addresses in `json`, the text of a file called `fileName` (for its errors).
    static ContactAddresses Parse(std::string_view json, std::string_view fileName);
};

} // namespace Zemlo::UI
