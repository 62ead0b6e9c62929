/*
 * Fills the contact screen each time it animates in and turns its buttons into mail links. Awake
 * loads the addresses, and the visibility handler then decides between buttons and plain text by
 * whether the device can open links and which addresses exist. The label texts hold a token that
 * OnLabelRefreshed replaces with the address after each refresh, so the screen listens to its
 * labels from AnimatingIn until NotVisible or destruction. Button presses go through the InfoState
 * input check before anything opens.
 */
#include "game/ui/InfoScreen.h"

#include <optional>
#include <tuple>

#include "engine/core/Exceptions.h"
#include "engine/core/Transform.h"
#include "engine/render/TextLabel.h"
#include "framework/core/BuildVersion.h"
#include "framework/core/Logging.h"
#include "framework/core/Systems.h"
#include "framework/language/Localisation.h"
#include "framework/platform/Hardware.h"
#include "framework/platform/PlatformSystem.h"
#include "game/states/InfoState.h"
#include "game/ui/ContactAddresses.h"
#include "game/ui/MailtoLink.h"
#include "game/ui/ScreenInput.h"
#include "game/ui/TextPlaceholder.h"

namespace Zemlo::UI {

namespace {

// Null when there is no platform system or it has no hardware object; CanOpenAddresses reads that
// as unable to open links.
Korvo::Hardware* CurrentHardware() {
    auto* platform = Korvo::Systems::Get<Korvo::PlatformSystem>();
    return platform != nullptr ? platform->hardware.get() : nullptr;
}

bool CanOpenAddresses() {
    const Korvo::Hardware* hardware = CurrentHardware();
    return hardware != nullptr && hardware->IsOpeningURLsInBrowserSupported();
}

// A key without a translation gives an empty string, so a mail link is still built, with an empty
// subject text.
std::string Localised(const Korvo::Language::LocalisationKey& key) {
    return Korvo::Language::Localisation::GetLocalisedString(key).value_or("");
}

} // namespace

std::string InfoScreen::SupportMailtoLink() const { return MailtoLink(supportEmail, Localised(supportEmailSubjectLocKey)); }

std::string InfoScreen::BizDevMailtoLink() const { return MailtoLink(bizDevEmail, Localised(bizDevEmailSubjectLocKey)); }

Engine::Selectable* InfoScreen::GetFirstSelectedButton() const {
    for (Korvo::UI::KorvoButton* button : {supportButton.Get(), bizDevButton.Get()}) {
        // ActiveInHierarchy also covers the container: where links cannot be opened, a button may
        // be active itself while its parent is off, and focus then has to go to Back.
        if (button != nullptr && button->GetGameObject().ActiveInHierarchy()) {
            return button;
        }
    }
    return backButton.Get();
}

void InfoScreen::Awake() {
    ZemloScreen::Awake();
    // Replaces whatever the three fields held before. The visibility handler reads them to choose
    // what to show, so they have to be loaded before the screen animates in.
    const ContactAddresses contact = ContactAddresses::Load();
    websiteUrl = contact.website;
    supportEmail = contact.supportEmail;
    bizDevEmail = contact.businessEmail;
}

void InfoScreen::Start() {
    if (Korvo::UI::KorvoButton* button = supportButton.Get()) {
        button->onClick.Add(this, &InfoScreen::OnSupportPressed);
    }
    if (Korvo::UI::KorvoButton* button = bizDevButton.Get()) {
        button->onClick.Add(this, &InfoScreen::OnBizDevPressed);
    }
    if (Korvo::UI::KorvoButton* button = backButton.Get()) {
        button->onClick.Add(this, &InfoScreen::OnBackPressed);
    }
}

void InfoScreen::OnDestroy() {
    Screen::OnDestroy();
    // Covers a screen destroyed while still shown, when NotVisible never came to end the
    // listening.
    ListenToLabels(false);
    if (Korvo::UI::KorvoButton* button = supportButton.Get()) {
        button->onClick.Remove(this, &InfoScreen::OnSupportPressed);
    }
    if (Korvo::UI::KorvoButton* button = bizDevButton.Get()) {
        button->onClick.Remove(this, &InfoScreen::OnBizDevPressed);
    }
    if (Korvo::UI::KorvoButton* button = backButton.Get()) {
        button->onClick.Remove(this, &InfoScreen::OnBackPressed);
    }
}

void InfoScreen::OnScreenVisibilityStateDidChange(VisibilityState visibilityState) {
    ZemloScreen::OnScreenVisibilityStateDidChange(visibilityState);
    if (visibilityState == VisibilityState::AnimatingIn) {
        const bool canOpen = CanOpenAddresses();
        const bool hasSupport = !supportEmail.empty();
        const bool hasBizDev = !bizDevEmail.empty();
        if (Engine::Transform* container = buttonContainer.Get()) {
            container->GetGameObject().SetActive(canOpen && (hasSupport || hasBizDev));
        }
        // Each address shows as a button or as text, never both. On a device that cannot open
        // links, with only a support address, the container is off, the support label is on and
        // both business controls are off. The support button is set active even then, but stays
        // hidden inside its container.
        for (const auto& [button, label, has] : {std::tuple{supportButton.Get(), supportLabel.Get(), hasSupport},
                                                 std::tuple{bizDevButton.Get(), bizDevLabel.Get(), hasBizDev}}) {
            if (button != nullptr) {
                button->GetGameObject().SetActive(has);
            }
            if (label != nullptr) {
                label->GetGameObject().SetActive(!canOpen && has);
            }
        }
        // Listening starts before the privacy key is set below, so that a refresh caused by the
        // new key already reaches OnLabelRefreshed and gets its address filled in.
        ListenToLabels(true);
        if (Korvo::UI::LabelHelper* privacy = privacyLabel.Get()) {
            privacy->SetLocalisationKey(websiteUrl.empty() ? privacyWithoutWebsiteLocKey : privacyLocKey);
        }
        if (Korvo::UI::LabelHelper* version = appVersionLabel.Get()) {
            version->SetLabelOriginalText(Korvo::Automation::BuildVersion::GetBuildVersion());
        }
    } else if (visibilityState == VisibilityState::NotVisible) {
        ListenToLabels(false);
    }
}

// Asking for the state already in force does nothing, so a repeated AnimatingIn does not add the
// handler twice, and OnDestroy may call this after NotVisible has.
void InfoScreen::ListenToLabels(bool listen) {
    if (listen == isListening) {
        return;
    }
    isListening = listen;
    for (Korvo::UI::LabelHelper* label : {privacyLabel.Get(), supportLabel.Get(), bizDevLabel.Get()}) {
        if (label == nullptr) {
            continue;
        }
        if (listen) {
            label->onLabelDidRefresh.Add(this, &InfoScreen::OnLabelRefreshed);
        } else {
            label->onLabelDidRefresh.Remove(this, &InfoScreen::OnLabelRefreshed);
        }
    }
}

void InfoScreen::OnLabelRefreshed(Korvo::UI::LabelHelper& label) {
    Engine::TextLabel* text = label.Label();
    if (text == nullptr) {
        return;
    }
    // One handler serves three labels, so the sender's identity picks the address; a label that is
    // neither privacy nor support is taken as the business one.
    const std::string& value = &label == privacyLabel.Get() ? websiteUrl : &label == supportLabel.Get() ? supportEmail : bizDevEmail;
    if (value.empty()) {
        return; // an address the game does not have: its text names none
    }
    constexpr std::string_view Token = "%s";
    // The reading direction goes along because right-to-left text is stored reversed, which
    // affects how the token and the address appear in it.
    std::optional<std::string> replaced = ReplaceTextPlaceholder(text->Text(), Token, value, text->RightToLeft());
    if (!replaced) {
        // A translation without the token (the content check rejects it) shows as it stands.
        KORVO_LOG_ERROR("Could not find search token " + std::string(Token) + " in label text: " + text->Text(), &label);
        return;
    }
    text->SetText(std::move(*replaced));
}

// The visibility handler hides the button container on devices where this would throw, so the
// exception marks a call that did not come from a visible button.
void InfoScreen::Open(const std::string& link) const {
    Korvo::Hardware* hardware = CurrentHardware();
    if (hardware == nullptr || !hardware->IsOpeningURLsInBrowserSupported()) {
        throw Engine::Exception("Cannot open web browser - not supported on this platform!");
    }
    hardware->OpenURLInBrowser(link);
}

void InfoScreen::OnSupportPressed() {
    // Null when input is not allowed or InfoState is not current, so a press during a transition
    // opens nothing.
    if (CurrentStateIfInputAllowed<GameStates::InfoState>(*this) != nullptr) {
        Open(SupportMailtoLink());
    }
}

void InfoScreen::OnBizDevPressed() {
    if (CurrentStateIfInputAllowed<GameStates::InfoState>(*this) != nullptr) {
        Open(BizDevMailtoLink());
    }
}

void InfoScreen::OnBackPressed() {
    if (auto* state = CurrentStateIfInputAllowed<GameStates::InfoState>(*this)) {
        state->GoBackToPreviousState();
    }
}

} // namespace Zemlo::UI
