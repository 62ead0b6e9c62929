/*
 * Turns a JSON text into the three contact addresses; Load supplies the built-in file's text and
 * name, and Parse does the checking.
 */
#include "game/ui/ContactAddresses.h"

#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/core/Exceptions.h"

namespace Zemlo::UI {

ContactAddresses ContactAddresses::Load() { return Parse(Engine::Resources::ReadText(File), File); }

ContactAddresses ContactAddresses::Parse(std::string_view json, std::string_view fileName) {
    // With exceptions off, malformed text gives a discarded value, which is no object and so fails
    // the next check.
    const nlohmann::json document = nlohmann::json::parse(json, nullptr, false);
    if (!document.is_object()) {
        throw Engine::Exception("The contact addresses '" + std::string(fileName) + "' are not a JSON object");
    }
    const auto text = [&](const char* key) -> std::string {
        const auto found = document.find(key);
        if (found == document.end()) {
            return {};
        }
        // An explicit null counts as present, so it throws instead of reading as empty.
        if (!found->is_string()) {
            throw Engine::Exception("The contact address \"" + std::string(key) + "\" in '" + std::string(fileName) + "' is not a text");
        }
        return found->get<std::string>();
    };
    return ContactAddresses{.website = text("website"), .supportEmail = text("supportEmail"), .businessEmail = text("businessEmail")};
}

} // namespace Zemlo::UI
