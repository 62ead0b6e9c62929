#pragma once
// RegionSelectScreen: the nine countries of the regional modes, each by its flag.

#include "game/ui/ModeChoiceScreen.h"

namespace Zemlo::UI {

class RegionSelectScreen : public ModeChoiceScreen {
protected:
    void Choose(const std::string& gameModeGUID) override;
    void GoBack() override;
};

} // namespace Zemlo::UI
