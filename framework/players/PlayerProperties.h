#pragma once
// PlayerProperties: a player's display name, a placeholder in the display language until the
// platform names the account.

#include <string>

#include "engine/core/Event.h"
#include "framework/language/Language.h"
#include "framework/players/PlayerModule.h"

namespace Korvo::Players {

class PlayerProperties : public PlayerModule {
public:
    using PlayerModule::PlayerModule;

    // Fired when this player's properties change.
    Engine::Event<> onPlayerPropertiesChanged;
    // Fired when any player's properties change, after that player's own event.
    static inline Engine::Event<> OnAnyPlayerPropertiesChanged;

    // The stored name while the player system holds exactly one local player; otherwise the
    // name followed by the player's position from 1 in brackets: "Ada (2)".
    std::string DisplayName() const;
    // Stores a name that differs from the stored one and fires the change events.
    void SetDisplayName(std::string value);

    // Names the player with the placeholder of the display language (EnglishGB while
    // localisation is disabled), then with the platform's display name of the account when it
    // has one.
    void Setup() override;

    // "Player" in `language` ("Player" for the English languages, Filipino and non-languages).
    static std::string GetLocalisedPlaceholderPlayerName(Language::Language language);

private:
    std::string displayName;
};

} // namespace Korvo::Players
