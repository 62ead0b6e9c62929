#include "framework/ui/LabelHelper.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteAssets.h"
#include "engine/render/SpriteSheet.h"
#include "engine/render/TextLabel.h"
#include "engine/text/ArabicShaping.h"
#include "engine/text/ReversedText.h"
#include "framework/language/Localisation.h"
#include "framework/ui/FontGroup.h"

namespace Korvo::UI {

namespace {

using Language::Localisation;

void ReplaceAll(std::string& text, const std::string& token, const std::string& replacement) {
    if (token.empty()) {
        return;
    }
    for (std::size_t at = text.find(token); at != std::string::npos; at = text.find(token, at + replacement.size())) {
        text.replace(at, token.size(), replacement);
    }
}

} // namespace

void LabelHelper::Settings::CopySettings(const Settings& settingsToCopy) {
    fontGroup = settingsToCopy.fontGroup;
    performLocalisation = settingsToCopy.performLocalisation;
    localisationKey = settingsToCopy.localisationKey;
    forceSpecificLanguage = settingsToCopy.forceSpecificLanguage;
    languageToForce = settingsToCopy.languageToForce;
    performButtonPromptReplacement = settingsToCopy.performButtonPromptReplacement;
    performSpriteSheetIconReplacement = settingsToCopy.performSpriteSheetIconReplacement;
    spriteSheetIconStringToReplace = settingsToCopy.spriteSheetIconStringToReplace;
    spriteSheetName = settingsToCopy.spriteSheetName;
    spriteSheetIconIndex = settingsToCopy.spriteSheetIconIndex;
    controlType = settingsToCopy.controlType;
    buttonPromptStringToReplace = settingsToCopy.buttonPromptStringToReplace;
    onlyShowButtonPromptWhenSelected = settingsToCopy.onlyShowButtonPromptWhenSelected;
}

void LabelHelper::Awake() { Label(); }

Engine::TextLabel* LabelHelper::Label() {
    if (!label) {
        label = GetComponent<Engine::TextLabel>();
    }
    return label.Get();
}

void LabelHelper::SetLocalisationKey(Language::LocalisationKey key) {
    settings.localisationKey = std::move(key);
    settings.performLocalisation = true;
    Refresh();
}

void LabelHelper::SetLabelOriginalText(std::string newText) {
    settings.unprocessedText = std::move(newText);
    settings.performLocalisation = false;
    Refresh();
}

Language::Language LabelHelper::GetDisplayLanguage() const {
    if (Localisation::IsEnabled && settings.forceSpecificLanguage) {
        return settings.languageToForce;
    }
    return Localisation::CurrentSystemLanguage();
}

void LabelHelper::Refresh() {
    Engine::TextLabel* target = Label();
    const Language::Language language = GetDisplayLanguage();
    std::string text;
    if (Localisation::IsEnabled) {
        if (const FontGroup* group = settings.fontGroup.Get(); group && target) {
            if (std::optional<Engine::Font> font = group->GetFontForLanguage(language); font && *font != target->GetFont()) {
                target->SetFont(*font);
            }
        }
        if (settings.performLocalisation) {
            text = Localisation::GetLocalisedString(settings.localisationKey, language).value_or("");
        }
    }
    if (text.empty()) {
        text = settings.unprocessedText;
    }

    const bool rightToLeft = Localisation::IsLanguageValid(language) && Localisation::IsLanguageRightToLeftReadingOrder(language);
    const bool arabic = language == Language::Language::Arabic;
    if (rightToLeft) {
        // Joined in reading order, then stored reversed as the label expects right-to-left text.
        text = Engine::ReverseCodeUnits(arabic ? Engine::ArabicShaping::ToPresentationForms(text) : text);
    }

    if (settings.performSpriteSheetIconReplacement) {
        const std::string& token = settings.spriteSheetIconStringToReplace;
        const std::string spriteToken = arabic ? Engine::ReverseCodeUnits(token) : token;
        int index = settings.spriteSheetIconIndex;
        if (std::shared_ptr<const Engine::SpriteSheet> sheet = Engine::SpriteAssets::Find(settings.spriteSheetName)) {
            index = std::clamp(index, 0, sheet->Count());
        }
        const std::string tag = "<sprite=\"" + settings.spriteSheetName + "\" index=" + std::to_string(index) +
                                " tint=" + (settings.tintIconToTextColour ? "1" : "0") + ">";
        ReplaceAll(text, spriteToken, tag);
    }

    if (target && target->Text() != text) {
        target->SetRightToLeft(rightToLeft);
        target->SetText(text);
    }
    onLabelDidRefresh.Invoke(*this);
}

void LabelHelper::OnScreenVisibilityDidChange(VisibilityState visibility) {
    if (visibility == VisibilityState::AnimatingIn) {
        Refresh();
    }
}

void LabelHelper::OnLoaded() { Label(); }

} // namespace Korvo::UI
