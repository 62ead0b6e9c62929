#pragma once
// GameHeader: a mode's icon, name and description, as headers show a chosen mode.

#include <map>
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "framework/ui/LabelHelper.h"

class GameMode;

namespace Zemlo::UI {

class GameHeader : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Image> icon;
    Engine::Ref<Korvo::UI::LabelHelper> titleLabel;
    Engine::Ref<Korvo::UI::LabelHelper> infoLabel;
    // The icon for each mode's identifier.
    std::map<std::string, std::shared_ptr<const Engine::Sprite>> icons;

    // The mode's icon (none when the table lacks it), its name and its description.
    void SetToGameMode(const GameMode& gameMode);
};

} // namespace Zemlo::UI
