#include "game/services/PrimarySaveGame.h"

#include "framework/core/Systems.h"
#include "framework/players/Player.h"
#include "framework/players/PlayerSystem.h"
#include "game/services/ZemloSaveGame.h"

std::shared_ptr<Korvo::Players::Player> PrimarySaveGame::Player() {
    auto* players = Korvo::Systems::Get<Korvo::Players::PlayerSystem>();
    return players != nullptr ? players->PrimaryPlayer() : nullptr;
}

std::shared_ptr<ZemloSaveGame> PrimarySaveGame::Get() {
    const std::shared_ptr<Korvo::Players::Player> player = Player();
    return player ? std::dynamic_pointer_cast<ZemloSaveGame>(player->saveData->saveGame) : nullptr;
}

std::shared_ptr<ZemloSaveGame> PrimarySaveGame::GetValidated() {
    std::shared_ptr<ZemloSaveGame> saveGame = Get();
    if (saveGame) {
        saveGame->Validate();
    }
    return saveGame;
}

void PrimarySaveGame::WriteToDisk() {
    const std::shared_ptr<Korvo::Players::Player> player = Player();
    if (player && player->saveData->saveGame) {
        player->saveData->WriteToDisk(nullptr);
    }
}
