/*
 * Reads a refreshed label's text, deletes the tokens of each replacement that its settings have
 * switched off, and writes the text back only if something changed. Tokens of active replacements
 * are left alone.
 */
#include "game/ui/LabelPlaceholders.h"

#include <string>

#include "engine/render/TextLabel.h"
#include "engine/text/ReversedText.h"
#include "framework/ui/LabelHelper.h"

namespace Zemlo::UI {

namespace {

// The empty check is needed because an empty token is found at every position and erases nothing,
// so the loop would never end. The search resumes at the same index, since the following text has
// moved into the gap.
void RemoveAll(std::string& text, const std::string& token) {
    if (token.empty()) {
        return;
    }
    for (std::size_t at = text.find(token); at != std::string::npos; at = text.find(token, at)) {
        text.erase(at, token.size());
    }
}

} // namespace

void RemoveSwitchedOffPlaceholders(Korvo::UI::LabelHelper& label) {
    Engine::TextLabel* text = label.Label();
    if (text == nullptr) {
        return;
    }
    std::string value = text->Text();
    const bool reversed = text->RightToLeft();
    auto token = [reversed](const std::string& written) { return reversed ? Engine::ReverseCodeUnits(written) : written; };
    if (!label.settings.performButtonPromptReplacement) {
        RemoveAll(value, token(label.settings.buttonPromptStringToReplace));
    }
    if (!label.settings.performSpriteSheetIconReplacement) {
        RemoveAll(value, token(label.settings.spriteSheetIconStringToReplace));
    }
    if (value != text->Text()) {
        text->SetText(std::move(value));
    }
}

} // namespace Zemlo::UI
