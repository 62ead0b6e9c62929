#pragma once
// PreGameScreen: the chosen mode's header (its picture, name and description), the player's high score in
// it, the practice toggle, Review mistakes (shown while questions of the mode missed in earlier
// games are kept), Play and Back. It keeps the identifier of the mode it last showed,
// never the mode itself, which the front end replaces whenever another one is chosen.

#include <map>
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Toggle.h"
#include "framework/audio/MusicConfig.h"
#include "framework/ui/KorvoButton.h"
#include "framework/ui/LabelHelper.h"
#include "game/ui/GameHeader.h"
#include "game/ui/ZemloScreen.h"

namespace Zemlo::UI {

class PreGameScreen : public ZemloScreen {
public:
    Engine::Ref<GameHeader> gameHeader;
    Engine::Ref<Korvo::UI::LabelHelper> highScore;
    Engine::Ref<Engine::Toggle> practiceToggle;
    Engine::Ref<Korvo::UI::KorvoButton> reviewButton;
    Engine::Ref<Korvo::UI::KorvoButton> playButton;
    Engine::Ref<Korvo::UI::KorvoButton> backButton;
    // The music for each mode's identifier; "regions" for every regional mode.
    std::map<std::string, Engine::Ref<Korvo::Audio::MusicConfig>> gameModeMusics;

    // The identifier of the mode shown last; empty before the first.
    const std::string& PreviousGameModeGUID() const { return previousGameModeGUID; }

protected:
    void Start() override;
    void OnDestroy() override;
    void OnScreenVisibilityStateDidChange(VisibilityState visibilityState) override;

private:
    void ShowActiveGameMode();
    void OnHighScoreRefreshed(Korvo::UI::LabelHelper& label);
    void OnReviewPressed();
    void OnPlayPressed();
    void OnBackPressed();

    std::string previousGameModeGUID;
    std::uint32_t shownHighScore = 0;
};

} // namespace Zemlo::UI
