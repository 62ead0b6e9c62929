#pragma once
// GameSelectScreen: a card per game mode and one for the regions group.

#include "game/ui/ModeChoiceScreen.h"

namespace Zemlo::UI {

class GameSelectScreen : public ModeChoiceScreen {
protected:
    void Choose(const std::string& gameModeGUID) override;
    void GoBack() override;
};

} // namespace Zemlo::UI
