#include "framework/players/PlayerProperties.h"

#include <utility>

#include "framework/core/Systems.h"
#include "framework/language/Localisation.h"
#include "framework/platform/PlatformSystem.h"
#include "framework/platform/PlayerInfo.h"
#include "framework/players/Player.h"
#include "framework/players/PlayerSystem.h"

namespace Korvo::Players {

std::string PlayerProperties::DisplayName() const {
    const PlayerSystem* players = Systems::Get<PlayerSystem>();
    if (players != nullptr && players->LocalPlayers().size() == 1) {
        return displayName;
    }
    return displayName + " (" + std::to_string(parent.localPlayerIndex + 1) + ")";
}

void PlayerProperties::SetDisplayName(std::string value) {
    if (value == displayName) {
        return;
    }
    displayName = std::move(value);
    onPlayerPropertiesChanged.Invoke();
    OnAnyPlayerPropertiesChanged.Invoke();
}

void PlayerProperties::Setup() {
    using Language::Localisation;
    SetDisplayName(GetLocalisedPlaceholderPlayerName(Localisation::IsEnabled ? Localisation::CurrentSystemLanguage()
                                                                              : Language::Language::EnglishGB));
    const PlatformSystem* platform = Systems::Get<PlatformSystem>();
    if (platform != nullptr && platform->playerInfo) {
        // The module answers before it returns.
        platform->playerInfo->GetPlatformDisplayName(parent.platformAccountId,
                                                     [this](const std::string& name, const PlatformAccountId&) {
                                                         if (!name.empty()) {
                                                             SetDisplayName(name);
                                                         }
                                                     });
    }
}

std::string PlayerProperties::GetLocalisedPlaceholderPlayerName(Language::Language language) {
    using enum Language::Language;
    switch (language) {
    case FrenchFR:
    case FrenchCA: return "Joueur";
    case Italian: return "Giocatore";
    case German: return "Spieler";
    case SpanishSP:
    case SpanishLatin: return "Jugador";
    case PortugueseBR:
    case PortuguesePT: return "Jogador";
    case Japanese: return "プレイヤー";
    case ChineseSimplified:
    case ChineseTraditional: return "玩家";
    case Korean: return "플레이어";
    case Arabic: return "لاعب";
    case Russian: return "Игрок";
    case Turkish: return "Oyuncu";
    case Dutch: return "Speler";
    case Hindi: return "प्लेयर";
    default: return "Player";
    }
}

} // namespace Korvo::Players
