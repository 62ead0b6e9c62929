#pragma once
// NotificationScreen: the one-button notice after a failure, shown for every notification state:
// the message and the button label are the key pair configured for the current state's class,
// and the button calls its OK.

#include "engine/core/Ref.h"
#include "framework/language/LocalisationKey.h"
#include "framework/ui/KorvoButton.h"
#include "framework/ui/LabelHelper.h"
#include "game/ui/ZemloScreen.h"

namespace Zemlo::UI {

class NotificationScreen : public ZemloScreen {
public:
    struct NotificationLocalisationKeys {
        Korvo::Language::LocalisationKey titleKey;
        Korvo::Language::LocalisationKey okKey;
    };

    Engine::Ref<Korvo::UI::LabelHelper> titleLabelHelper;
    Engine::Ref<Korvo::UI::LabelHelper> okLabelHelper;
    Engine::Ref<Korvo::UI::KorvoButton> okButton;
    NotificationLocalisationKeys loadingErrorKeys;
    NotificationLocalisationKeys addNewPlayerErrorKeys;

protected:
    void Start() override;
    void OnDestroy() override;
    void OnScreenVisibilityStateDidChange(VisibilityState visibilityState) override;

private:
    void OnOkPressed();
};

} // namespace Zemlo::UI
