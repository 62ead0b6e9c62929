/*
 * Builds the final string for a text label and keeps it current. Refresh does the work in a fixed
 * order: font, localised or literal text, right-to-left conversion, then the prompt glyph and the
 * sprite tag in place of their tokens. The setters, activation, the screen's appearance, selection
 * changes and the primary player's device changes lead to Refresh, which rebuilds the text from
 * the settings each time. The event subscriptions start when the screen begins to animate in and
 * end when it is hidden or the label is destroyed.
 */
#include "framework/ui/LabelHelper.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteAssets.h"
#include "engine/render/SpriteSheet.h"
#include "engine/render/TextLabel.h"
#include "engine/text/ArabicShaping.h"
#include "engine/text/ReversedText.h"
#include "framework/core/Systems.h"
#include "framework/input/InputDeviceIconSetLibrary.h"
#include "framework/input/KorvoEventSystem.h"
#include "framework/language/Localisation.h"
#include "framework/loading/Libraries.h"
#include "framework/players/Player.h"
#include "framework/players/PlayerInput.h"
#include "framework/players/PlayerSystem.h"
#include "framework/ui/FontGroup.h"
#include "framework/ui/KorvoButton.h"

namespace Korvo::UI {

namespace {

using Language::Localisation;

void ReplaceAll(std::string& text, const std::string& token, const std::string& replacement) {
    // An empty token is found at every position, so the loop below would keep inserting the
    // replacement.
    if (token.empty()) {
        return;
    }
    // The search resumes behind the inserted text, so a replacement that contains the token is not
    // expanded again: "a" replaced by "aa" in "ab" gives "aab" and ends.
    for (std::size_t at = text.find(token); at != std::string::npos; at = text.find(token, at + replacement.size())) {
        text.replace(at, token.size(), replacement);
    }
}

} // namespace

// Only the settings change here; the label shows them after its next Refresh.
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

void LabelHelper::OnEnable() { Refresh(); }

void LabelHelper::OnDestroy() { StopFollowingPromptChanges(); }

// The component is looked up again on each call while the cached reference is empty, so a null
// result is not remembered.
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
            // No font for the language leaves the label's present font in place, and an equal font
            // is not set again.
            if (std::optional<Engine::Font> font = group->GetFontForLanguage(language); font && *font != target->GetFont()) {
                target->SetFont(*font);
            }
        }
        if (settings.performLocalisation) {
            text = Localisation::GetLocalisedString(settings.localisationKey, language).value_or("");
        }
    }
    // The literal text is also the fallback for a key that has no translation or an empty one, and
    // for the case where localisation is switched off.
    if (text.empty()) {
        text = settings.unprocessedText;
    }

    const bool rightToLeft = Localisation::IsLanguageValid(language) && Localisation::IsLanguageRightToLeftReadingOrder(language);
    const bool arabic = language == Language::Language::Arabic;
    if (rightToLeft) {
        // Joined in reading order, then stored reversed as the label expects right-to-left text.
        text = Engine::ReverseCodeUnits(arabic ? Engine::ArabicShaping::ToPresentationForms(text) : text);
    }

    // Both replacements come after the reversal, so the inserted glyph code and sprite tag keep
    // their normal character order.
    if (settings.performButtonPromptReplacement && !text.empty()) {
        const std::string& token = settings.buttonPromptStringToReplace;
        // Arabic text is already reversed here, so the token "{0}" stands in it as "}0{" and has
        // to be searched for in that form. An empty glyph simply removes the token.
        ReplaceAll(text, arabic ? Engine::ReverseCodeUnits(token) : token, ButtonPromptIcon(target));
    }

    if (settings.performSpriteSheetIconReplacement) {
        const std::string& token = settings.spriteSheetIconStringToReplace;
        const std::string spriteToken = arabic ? Engine::ReverseCodeUnits(token) : token;
        int index = settings.spriteSheetIconIndex;
        if (std::shared_ptr<const Engine::SpriteSheet> sheet = Engine::SpriteAssets::Load(settings.spriteSheetName)) {
            index = std::clamp(index, 0, sheet->Count());
        }
        // For a sheet named "icons", index 3 and no tint, the tag holds sprite="icons" index=3
        // tint=0 between angle brackets.
        const std::string tag = "<sprite=\"" + settings.spriteSheetName + "\" index=" + std::to_string(index) +
                                " tint=" + (settings.tintIconToTextColour ? "1" : "0") + ">";
        ReplaceAll(text, spriteToken, tag);
    }

    // An unchanged string is not set again, which matters because every selection change leads
    // here. The direction is set before the text that depends on it.
    if (target && target->Text() != text) {
        target->SetRightToLeft(rightToLeft);
        target->SetText(text);
    }
    onLabelDidRefresh.Invoke(*this);
}

bool LabelHelper::isParentButtonSelected() const {
    const KorvoButton* button = settings.parentButton.Get();
    if (button == nullptr) {
        return false;
    }
    for (const Input::KorvoEventSystem* eventSystem : Input::KorvoEventSystem::AllEventSystems()) {
        if (eventSystem->CurrentSelectedGameObject() == &button->GetGameObject()) {
            return true;
        }
    }
    return false;
}

std::string LabelHelper::ButtonPromptIcon(Engine::TextLabel* target) const {
    const KorvoButton* button = settings.parentButton.Get();
    // A button that is not interactable hides its prompt, whatever is selected. A label with no
    // parent button passes this first test, but fails the second if the prompt is tied to
    // selection.
    if ((button != nullptr && !button->InteractableSelf()) ||
        (settings.onlyShowButtonPromptWhenSelected && !isParentButtonSelected())) {
        return {};
    }
    const auto* players = Systems::Get<Players::PlayerSystem>();
    const Players::Player* player = players != nullptr ? players->PrimaryPlayer().get() : nullptr;
    if (player == nullptr) {
        return {};
    }
    Engine::InputDevicePtr device = player->input->GetInputDevice();
    // A primary player without a device of their own gets the glyphs of the active controller. If
    // that is missing too, the null device still goes through GetDeviceType, and an Unknown style
    // gives no glyph.
    if (!device) {
        if (const auto* input = Systems::Get<Input::InputSystem>()) {
            device = input->GetActiveController();
        }
    }
    const Input::InputSystem::DeviceType style = Input::InputSystem::GetDeviceType(device.get());
    const auto* library = Loading::Libraries::GetLibrary<Input::InputDeviceIconSetLibrary>();
    if (style == Input::InputSystem::DeviceType::Unknown || library == nullptr) {
        return {};
    }
    const Input::InputDeviceIconSet* icons = library->GetDisplayIconsForDeviceType(style);
    if (icons == nullptr) {
        return {};
    }
    // The returned code refers to a glyph of this icon set, so the label is given the set's sprite
    // asset before the code reaches its text.
    if (target != nullptr) {
        Engine::SpriteAssets::Load(icons->spriteAsset);
        target->SetSpriteAsset(icons->spriteAsset);
    }
    return icons->GetStringCode(settings.controlType);
}

void LabelHelper::OnScreenVisibilityDidChange(VisibilityState visibility) {
    if (visibility == VisibilityState::AnimatingIn) {
        Refresh();
        StartFollowingPromptChanges();
        if (const auto* players = Systems::Get<Players::PlayerSystem>(); players && players->PrimaryPlayer()) {
            Players::Player& primary = *players->PrimaryPlayer();
            OnAnyPlayerInputDeviceChanged(primary, primary.input->GetInputDevice());
        }
    } else if (visibility == VisibilityState::NotVisible) {
        // The Visible and AnimatingOut states leave the subscriptions alone, so prompts stay
        // current while the screen animates out.
        StopFollowingPromptChanges();
    }
}

void LabelHelper::StartFollowingPromptChanges() {
    // A screen that turns back from AnimatingOut to AnimatingIn reports AnimatingIn twice with no
    // NotVisible between; dropping the old subscriptions first prevents double ones.
    StopFollowingPromptChanges();
    for (Input::KorvoEventSystem* eventSystem : Input::KorvoEventSystem::AllEventSystems()) {
        followedEventSystems.emplace_back(eventSystem, eventSystem->onSelectedObjectDidChange.Add(
                                                           [this](Engine::GameObject* selected) { OnSelectedObjectDidChange(selected); }));
    }
    Players::PlayerInput::OnAnyPlayerInputDeviceChanged.Add(this, &LabelHelper::OnAnyPlayerInputDeviceChanged);
    followsDeviceChanges = true;
}

// Can be called at any time, also when nothing is followed. The handlers hold this label's
// pointer, so OnDestroy has to come through here before the label goes away.
void LabelHelper::StopFollowingPromptChanges() {
    for (auto& [eventSystem, token] : followedEventSystems) {
        // An event system that no longer exists gives null, and its token is dropped with the
        // list.
        if (Input::KorvoEventSystem* live = eventSystem.Get()) {
            live->onSelectedObjectDidChange.Remove(token);
        }
    }
    followedEventSystems.clear();
    // The flag keeps Remove from being called for a handler that was not added.
    if (followsDeviceChanges) {
        Players::PlayerInput::OnAnyPlayerInputDeviceChanged.Remove(this, &LabelHelper::OnAnyPlayerInputDeviceChanged);
        followsDeviceChanges = false;
    }
}

void LabelHelper::OnSelectedObjectDidChange(Engine::GameObject* selected) {
    (void)selected;
    Refresh();
}

void LabelHelper::OnAnyPlayerInputDeviceChanged(Players::Player& player, const Engine::InputDevicePtr& device) {
    (void)device;
    const auto* players = Systems::Get<Players::PlayerSystem>();
    // The event is raised for any player, but prompts show only the primary player's device. With
    // no primary player the comparison fails and nothing is refreshed.
    if (players != nullptr && players->PrimaryPlayer().get() == &player) {
        Refresh();
    }
}

void LabelHelper::OnLoaded() { Label(); }

} // namespace Korvo::UI
