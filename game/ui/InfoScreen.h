#pragma once
// InfoScreen: the build version, the privacy notice with the web address, and the two contact
// addresses (support, business) with a button each that opens an e-mail to it; where the device
// cannot open addresses the two addresses are shown as text instead of the buttons. An empty
// address is one the game does not have: its button and text stay hidden, and without a web
// address the privacy label shows privacyWithoutWebsiteLocKey instead of privacyLocKey.

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "framework/language/LocalisationKey.h"
#include "framework/ui/KorvoButton.h"
#include "framework/ui/LabelHelper.h"
#include "game/ui/ZemloScreen.h"

namespace Zemlo::UI {

class InfoScreen : public ZemloScreen {
public:
    // Configuration values: the web address in the privacy notice and the two e-mail addresses.
    std::string websiteUrl;
    std::string supportEmail;
    std::string bizDevEmail;
    Korvo::Language::LocalisationKey supportEmailSubjectLocKey;
    Korvo::Language::LocalisationKey bizDevEmailSubjectLocKey;
    // The privacy notice naming the web address ("%s"), and the one for a game without one.
    Korvo::Language::LocalisationKey privacyLocKey;
    Korvo::Language::LocalisationKey privacyWithoutWebsiteLocKey;

    Engine::Ref<Korvo::UI::LabelHelper> appVersionLabel;
    Engine::Ref<Korvo::UI::LabelHelper> privacyLabel;
    Engine::Ref<Korvo::UI::LabelHelper> supportLabel;
    Engine::Ref<Korvo::UI::LabelHelper> bizDevLabel;
    // Holds the two e-mail buttons.
    Engine::Ref<Engine::Transform> buttonContainer;
    Engine::Ref<Korvo::UI::KorvoButton> supportButton;
    Engine::Ref<Korvo::UI::KorvoButton> bizDevButton;
    Engine::Ref<Korvo::UI::KorvoButton> backButton;

    // The address the support and business buttons open, with the subject in the current language.
    std::string SupportMailtoLink() const;
    std::string BizDevMailtoLink() const;

    // The first shown e-mail button, else Back.
    Engine::Selectable* GetFirstSelectedButton() const override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnScreenVisibilityStateDidChange(VisibilityState visibilityState) override;

private:
    void ListenToLabels(bool listen);
    void OnLabelRefreshed(Korvo::UI::LabelHelper& label);
    // Opens the address; Engine::Exception where the device cannot open addresses.
    void Open(const std::string& link) const;
    void OnSupportPressed();
    void OnBizDevPressed();
    void OnBackPressed();

    bool isListening = false;
};

} // namespace Zemlo::UI
