/*
 * Fills the header's icon and two labels from a game mode, skipping whichever of them is not set.
 */
#include "game/ui/GameHeader.h"

#include "game/quiz/GameMode.h"

namespace Zemlo::UI {

void GameHeader::SetToGameMode(const GameMode& gameMode) {
    if (Engine::Image* image = icon.Get()) {
        const auto found = icons.find(gameMode.GUID().GUID);
        // An unknown identifier clears the sprite, so the previous mode's icon does not linger.
        image->SetSprite(found != icons.end() ? found->second : nullptr);
    }
    if (Korvo::UI::LabelHelper* title = titleLabel.Get()) {
        title->SetLocalisationKey(gameMode.Name());
    }
    if (Korvo::UI::LabelHelper* info = infoLabel.Get()) {
        info->SetLocalisationKey(gameMode.Description());
    }
}

} // namespace Zemlo::UI
