/*
 * Subscribes to the card and back buttons in Start, keeping a token for each, and unsubscribes
 * with those tokens in OnDestroy.
 */
#include "game/ui/ModeChoiceScreen.h"

namespace Zemlo::UI {

void ModeChoiceScreen::Start() {
    for (const Card& card : cards) {
        if (Korvo::UI::KorvoButton* button = card.button.Get()) {
            // The identifier is captured by copy, so the handler does not depend on the cards
            // vector afterwards.
            subscriptions.emplace_back(button, button->onClick.Add([this, guid = card.gameModeGUID] { Choose(guid); }));
        }
    }
    if (Korvo::UI::KorvoButton* back = backButton.Get()) {
        subscriptions.emplace_back(back, back->onClick.Add([this] { GoBack(); }));
    }
}

void ModeChoiceScreen::OnDestroy() {
    Screen::OnDestroy();
    for (auto& [button, token] : subscriptions) {
        if (Korvo::UI::KorvoButton* live = button.Get()) {
            live->onClick.Remove(token);
        }
    }
    subscriptions.clear();
}

} // namespace Zemlo::UI
