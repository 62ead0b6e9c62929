#pragma once
// ModeChoiceScreen: a screen of cards, each naming a game mode (or the regions group) by its
// identifier, and a back button. A card's press hands its identifier to Choose; back calls
// GoBack. The game selection and the region selection are its two kinds.

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "framework/ui/KorvoButton.h"
#include "game/ui/ZemloScreen.h"

namespace Zemlo::UI {

class ModeChoiceScreen : public ZemloScreen {
public:
    struct Card {
        Engine::Ref<Korvo::UI::KorvoButton> button;
        std::string gameModeGUID;
    };

    std::vector<Card> cards;
    Engine::Ref<Korvo::UI::KorvoButton> backButton;

protected:
    virtual void Choose(const std::string& gameModeGUID) = 0;
    virtual void GoBack() = 0;

    void Start() override;
    void OnDestroy() override;

private:
    std::vector<std::pair<Engine::Ref<Korvo::UI::KorvoButton>, Engine::EventToken>> subscriptions;
};

} // namespace Zemlo::UI
